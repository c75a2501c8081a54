// ToolsUI's placement of a system panel: between the main scene's pin point
// and the registry's bottom bar.
#include <cmath>

#include "core/scenes/GameControl.h"
#include "core/scenes/ToolsUI.h"
#include "core/tools/CTUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "panels/UIControl.h"

void ToolsUI::SetPost(wf::GameObject* tr) {
    if (!tr) return;
    if (!GameControl::Instance) {
        wf::Log::Error("SetPost: GameControl is null");
        return;
    }
    wf::GameObject* registry = UIControl::Instance ? &UIControl::Instance->Owner() : nullptr;
    wf::GameObject* bar = registry ? registry->Find(wf::ObjectPath("ButtonBarView")) : nullptr;
    if (!bar) {
        wf::Log::Error("SetPost: no UIControl/ButtonBarView");
        return;
    }
    const float pin = GameControl::Instance->m_PintPos.y;
    // The canvas is drawn in screen space: the bar's point converts without a UI camera.
    const wf::Vec2 a = CTUtils::World2UI(true, CTUtils::WorldPosition(*bar), registry, nullptr, nullptr);
    wf::RectTransform& t = tr->Transform();
    t.anchoredPosition.y = pin;
    t.sizeDelta = {0, pin + std::fabs(a.y) - 120};
}
