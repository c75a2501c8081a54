/*
 * Feeds pointer strokes to a point-cloud recognizer and turns a recognised name into a StunsSkill
 * call on the attacker row. Awake loads the templates, clones the trail lines and registers with
 * the event system; OnPointer then records between press and release and classifies on release.
 * Update redraws the trail from the recognizer's own points and keeps the listener attached to
 * whichever event system is current.
 */
#include "panels/GestureDetector.h"

#include <rapidjson/document.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/fx/LineRenderer.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "panels/MonstersView.h"
#include "panels/UIControl.h"

namespace {

constexpr int kLines = 10;
// The trail's sorting layer ("Line") and order.
constexpr int kLineLayer = 1;
constexpr int kLineOrder = 100;
constexpr float kTrailDepth = -5;

}  // namespace

void GestureDetector::Fields(wf::FieldList<GestureDetector>& f) {
    f.Add("errorCap", &GestureDetector::errorCap).Add("minDistanceBetweenPoint", &GestureDetector::minDistanceBetweenPoint);
    f.Add("trainingData", &GestureDetector::trainingData).Add("lineRendererTemplate", &GestureDetector::lineRendererTemplate);
}

bool GestureDetector::LoadTemplate(const std::string& path, std::string& name, std::vector<wf::GesturePoint>& points) {
    std::shared_ptr<const std::string> text = wf::Resources::LoadText(path);
    rapidjson::Document doc;
    // The order matters: each test guards the next, because RapidJSON asserts when a missing
    // member or a value of the wrong type is read.
    if (!text || doc.Parse(text->c_str()).HasParseError() || !doc.IsObject() || !doc.HasMember("name") ||
        !doc["name"].IsString() || !doc.HasMember("points") || !doc["points"].IsArray()) {
        wf::Log::Error("Gesture template:" + path);
        return false;
    }
    name = doc["name"].GetString();
    points.clear();
    for (const auto& point : doc["points"].GetArray()) {
        if (!point.IsArray() || point.Size() != 2 || !point[0].IsNumber() || !point[1].IsNumber()) {
            wf::Log::Error("Gesture template:" + path);
            // The name and some points may already be filled in here, so callers should use them
            // after a true result alone.
            return false;
        }
        points.push_back({point[0].GetFloat(), point[1].GetFloat()});
    }
    return true;
}

void GestureDetector::Awake() {
    recognizer = std::make_unique<wf::PointCloudRecognizer>(errorCap, minDistanceBetweenPoint);
    for (const std::string& path : trainingData) {
        std::string name;
        std::vector<wf::GesturePoint> points;
        // A template that fails to load is skipped and the rest still count.
        if (LoadTemplate(path, name, points)) recognizer->AddTemplate(name, points);
    }
    if (wf::GameObject* line = lineRendererTemplate.Get(); line && GetEngine()) {
        if (wf::LineRenderer* renderer = line->GetComponent<wf::LineRenderer>()) {
            // Set on the template before cloning, so the clones carry the same layer and order.
            renderer->sortingLayer = kLineLayer;
            renderer->sortingOrder = kLineOrder;
        }
        line->SetActive(false);
        for (int i = 0; i < kLines; ++i) {
            wf::GameObject* clone = GetEngine()->Instantiate(*line, &Owner());
            clone->SetActive(true);
            if (wf::LineRenderer* renderer = clone->GetComponent<wf::LineRenderer>()) lines.push_back(renderer);
        }
    }
    Listen();
}

void GestureDetector::OnDestroy() {
    // If another event system has taken over, the stored pointer may be stale, so it is compared
    // but not followed.
    if (m_Events == wf::EventSystem::Current() && m_Events) m_Events->pointerWatch.RemoveListener(m_Listener);
    m_Events = nullptr;
}

void GestureDetector::Listen() {
    wf::EventSystem* events = wf::EventSystem::Current();
    // Update calls this each frame; this test keeps it from registering twice with the same event
    // system and lets it register anew when the system changes.
    if (!events || events == m_Events) return;
    m_Events = events;
    // A handle rather than this, so a listener that outlives the component does nothing.
    wf::Handle<GestureDetector> self = this;
    m_Listener = events->pointerWatch.AddListener([self](wf::PointerPhase phase, const wf::PointerEvent& e) {
        if (GestureDetector* detector = self.Get()) detector->OnPointer(phase, e);
    });
}

void GestureDetector::OnPointer(wf::PointerPhase phase, const wf::PointerEvent& e) {
    if (!recognizer || !IsActiveAndEnabled()) return;
    const wf::GesturePoint at{e.position.x, e.position.y};
    switch (phase) {
        case wf::PointerPhase::Down: {
            isRecording = true;
            // The whole width, from a tenth of the height up: the bottom bar records nothing.
            const float width = static_cast<float>(wf::Screen::Width());
            const float height = static_cast<float>(wf::Screen::Height());
            // Set on each press, so a resized screen is picked up. At a height of 1920 the area
            // starts at 192 and is 1728 high.
            recognizer->SetRecordingRect({0, 0.1f * height, width, 0.9f * height});
            recognizer->Record(at);
            break;
        }
        case wf::PointerPhase::Move:
            if (isRecording) recognizer->Record(at);
            break;
        case wf::PointerPhase::Up: {
            if (!isRecording) break;
            isRecording = false;
            const std::string result = recognizer->ClassifyAndClear();
            if (result != wf::PointCloudRecognizer::kUnknown) {
                if (MonstersView* row = UIControl::Find<MonstersView>(ViewType::MonstersView)) row->StunsSkill(result);
            }
            break;
        }
    }
}

void GestureDetector::Update() {
    Listen();
    // Cleared before the early return, so the trail disappears once the stroke ends.
    for (wf::LineRenderer* line : lines) line->SetPositionCount(0);
    p.clear();
    if (!isRecording || !recognizer || lines.empty()) return;
    const wf::Camera* camera = wf::Camera::Main();
    for (const wf::GesturePoint& point : recognizer->Recorded()) {
        const wf::Vec2 world = camera ? camera->ScreenToWorld({point.x, point.y}) : wf::Screen::ScreenToCanvas({point.x, point.y});
        p.push_back({world.x, world.y, kTrailDepth});
    }
    lines.front()->SetPositions(p);
}
