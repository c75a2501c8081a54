/*
 * Shows one hosted panel at a time by hiding every recorded panel and then activating the wanted
 * one. ShowView takes a panel from the map or finds and records it first, and Close walks that
 * same map, so a panel never recorded is out of its reach.
 */
#include "minigames/SmallGameView.h"

#include <string>

#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"

void SmallGameView::Awake() {
    wf::GameObject* backdrop = Owner().Find("ButtonBG");
    if (!backdrop) return;
    m_ButtonBG = backdrop->GetHandle();
    ToolsManager::OnClickAddListener(backdrop, [this] { Close(); }, AudioClipType::ButtonSoft);
}

void SmallGameView::ShowView(FunType type) {
    // Null means either that the type was never recorded or that its object is gone; both lead to
    // a new lookup.
    wf::GameObject* panel = GetSmallGameViewDic(type);
    if (!panel) {
        panel = ToolsUI::GetTransformFind(&Owner(), NameOf(type));
        // Leaving before Close keeps the panel now on display when the wanted one cannot be found.
        if (!panel) return;
        InitSmallGameView(type, panel);
    }
    // Closing first also switches off a panel already on display, so activating it again triggers
    // its OnEnable and redraws it.
    Close();
    panel->SetActive(true);
    if (type != FunType::GameOffLineView) {
        if (wf::GameObject* backdrop = m_ButtonBG.Get()) backdrop->SetActive(true);
    }
}

void SmallGameView::Close() {
    if (wf::GameObject* backdrop = m_ButtonBG.Get()) backdrop->SetActive(false);
    for (const auto& [type, handle] : m_SmallGameViewDic) {
        if (wf::GameObject* panel = handle.Get()) panel->SetActive(false);
    }
}

wf::GameObject* SmallGameView::GetSmallGameViewDic(FunType type) const {
    const wf::Handle<wf::GameObject>* found = m_SmallGameViewDic.Find(type);
    return found ? found->Get() : nullptr;
}

wf::GameObject* SmallGameView::InitSmallGameView(FunType type, wf::GameObject* panel) {
    m_SmallGameViewDic.Insert(type, panel->GetHandle());
    return panel;
}
