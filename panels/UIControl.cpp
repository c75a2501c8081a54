#include "panels/UIControl.h"

#include "engine/Log.h"

UIControl* UIControl::Instance = nullptr;

namespace {
// The registered panels, in registration order.
constexpr ViewType kRegistered[] = {
    ViewType::TopButtonBarView, ViewType::ButtonBarView, ViewType::BaseBarView,
    ViewType::ActivityView, ViewType::SmallGameView, ViewType::FloatingView,
    ViewType::TipsView, ViewType::FullView, ViewType::AchievementsView,
    ViewType::MonstersView, ViewType::ChallengeView, ViewType::BuildingsView,
    ViewType::BuffsView, ViewType::SettingsView, ViewType::StatisticsView,
    ViewType::TroublemakerView, ViewType::ChestView,
};
}  // namespace

void UIControl::Awake() {
    Instance = this;
    for (ViewType type : kRegistered) Init(type, NameOf(type));
}

void UIControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIControl::Init(ViewType type, const std::string& name) {
    wf::GameObject& self = Owner();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        wf::GameObject* child = self.Child(i);
        if (child->Name() == name) {
            m_ViewDic.Insert(type, child->GetHandle());
            return;
        }
    }
}

wf::GameObject* UIControl::GetViewObject(ViewType vt) const {
    const wf::Handle<wf::GameObject>* found = m_ViewDic.Find(vt);
    wf::GameObject* object = found ? found->Get() : nullptr;
    if (!object) wf::Log::Error("ViewType:" + NameOf(vt));
    return object;
}
