// GameControl: the main scene's controller, reached through Instance while the
// scene lives. It holds the world camera that world-to-UI conversions use and
// the pin point whose y anchors the fight and system panels.
#pragma once

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace wf {
class Camera;
}

class GameControl : public wf::Component {
public:
    static GameControl* Instance;

    // The world camera (template field "m_Camera").
    wf::Ref<wf::Camera> m_Camera;
    // The pin point, a point of the UI canvas's rectangle; its y anchors the fight and system panels.
    wf::Vec2 m_PintPos{};

    static void Fields(wf::FieldList<GameControl>& f);

protected:
    void Awake() override;
    void OnDestroy() override;
};
