#include "minigames/SmallGameView.h"

#include <string>

#include "core/tools/ToolsManager.h"
#include "engine/Engine.h"
#include "engine/Template.h"

namespace {
const std::string kTemplateFolder = "UIPrefabs/SmallGameView/";
}  // namespace

void SmallGameView::Awake() {
    wf::GameObject* backdrop = Owner().Find("ButtonBG");
    if (!backdrop) return;
    m_ButtonBG = backdrop->GetHandle();
    ToolsManager::OnClickAddListener(backdrop, [this] { Close(); }, AudioClipType::ButtonSoft);
}

void SmallGameView::ShowView(FunType type) {
    wf::GameObject* panel = GetSmallGameViewDic(type);
    if (!panel) {
        panel = FindOrLoad(type);
        if (!panel) return;
        InitSmallGameView(type, panel);
    }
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

wf::GameObject* SmallGameView::FindOrLoad(FunType type) {
    const std::string name = NameOf(type);
    wf::GameObject& self = Owner();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        if (self.Child(i)->Name() == name) return self.Child(i);
    }
    const std::shared_ptr<const wf::Template> prefab = ToolsManager::ResourcesLoadPrefabs(kTemplateFolder + name);
    if (!prefab) return nullptr;
    wf::GameObject* copy = GetEngine()->Instantiate(prefab, &self);
    copy->SetName(name);
    return copy;
}
