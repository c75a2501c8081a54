// GestureDetector: reads one stroke from press to release, anywhere above the
// bottom tenth of the screen (where the bottom bar lies), draws its trail and,
// on release, names it with the point-cloud recognizer; a named stroke fires
// the gesture attack of the attacker row. Not a registered panel: a component
// of the main scene.
//
// Template fields: errorCap, minDistanceBetweenPoint (screen pixels),
// trainingData (resource paths of the stroke templates, each a JSON file
// {"name": ..., "points": [[x, y], ...]} with y up) and lineRendererTemplate
// (an object with a LineRenderer, cloned for the trail lines).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/gesture/PointCloudRecognizer.h"

namespace wf {
class EventSystem;
class LineRenderer;
struct PointerEvent;
enum class PointerPhase;
}  // namespace wf

class GestureDetector : public wf::Component {
public:
    float errorCap = 1.2f;
    float minDistanceBetweenPoint = 8;
    std::vector<std::string> trainingData;
    wf::Ref<wf::GameObject> lineRendererTemplate;

    static void Fields(wf::FieldList<GestureDetector>& f);

    std::unique_ptr<wf::PointCloudRecognizer> recognizer;
    std::vector<wf::LineRenderer*> lines;
    // The trail being drawn, in world units.
    std::vector<wf::Vec3> p;
    bool isRecording = false;

    // Reads a stroke template file; false (logged) when it is missing or malformed.
    static bool LoadTemplate(const std::string& path, std::string& name, std::vector<wf::GesturePoint>& points);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Listen();
    void OnPointer(wf::PointerPhase phase, const wf::PointerEvent& e);

    wf::EventSystem* m_Events = nullptr;
    uint64_t m_Listener = 0;
};
