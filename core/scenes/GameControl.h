// GameControl: the main scene's controller, reached through Instance while the
// scene lives. At its first frame it starts the game world in a fixed order:
// the pin point, the mini-games' start step, the effect table, the saved
// background music, the offline-earnings panel (which decides at once whether
// it shows or skips itself), then the production calculation. It holds the
// world camera that world-to-UI conversions use and the pin point whose y
// anchors the fight and system panels. Leaving the scene stops every tween.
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
    // The UI canvas the pin point is measured in ("m_Canvas").
    wf::Ref<wf::GameObject> m_Canvas;
    // The world object whose position marks the pin point ("m_SceneObject").
    wf::Ref<wf::GameObject> m_SceneObject;
    // The pin point, a point of m_Canvas's rectangle; its y anchors the fight and system panels.
    wf::Vec2 m_PintPos{};

    static void Fields(wf::FieldList<GameControl>& f);

    wf::Vec2 GetPintPos() const { return m_PintPos; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};
