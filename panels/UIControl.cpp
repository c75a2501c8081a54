/*
 * Maps each panel type to a child of this object and drives the exclusive panels through that map.
 * Awake publishes the shared instance and fills the map by child name, the first Update fits the
 * panels, and later switches walk a range of ViewType values. The map holds handles, so each
 * lookup checks that the object is still there.
 */
#include "panels/UIControl.h"

#include "core/scenes/ToolsUI.h"
#include "engine/Log.h"
#include "panels/SystemView.h"
#include "panels/TipsView.h"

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
    InstallViews(&m_Views);
    for (ViewType type : kRegistered) Init(type, NameOf(type));
}

void UIControl::Update() {
    if (!m_Fitted) SetPostViews();
}

void UIControl::SetPostViews() {
    // Set before the walk, so the fitting runs from Update once even when some panels are absent.
    m_Fitted = true;
    for (int i = static_cast<int>(ViewType::BuildingsView); i <= static_cast<int>(ViewType::ChestView); ++i) {
        // Reads the map directly, because GetViewObject would log an error for an absent panel.
        const wf::Handle<wf::GameObject>* found = m_ViewDic.Find(static_cast<ViewType>(i));
        if (found && found->Get()) ToolsUI::SetPost(found->Get());
    }
}

void UIControl::ViewClose(ViewType type) {
    for (int i = static_cast<int>(ViewType::BuildingsView); i <= static_cast<int>(ViewType::ChestView); ++i) {
        const auto vt = static_cast<ViewType>(i);
        // CurrencyView lies inside the range but is not in kRegistered, so looking it up would log
        // an error on every switch.
        if (vt == ViewType::CurrencyView) continue;
        if (SystemView* view = GetView<SystemView>(vt)) view->Show(vt == type);
    }
}

void UIControl::ViewShow(ViewType type) {
    ViewClose(type);
    if (TipsView* tips = GetView<TipsView>(ViewType::TipsView)) tips->Close();
}

void UIControl::ShowNoviceGame() {
    for (ViewType type : {ViewType::SettingsView, ViewType::ButtonBarView}) {
        if (wf::GameObject* object = GetViewObject(type)) object->SetActive(true);
    }
}

void UIControl::OnDestroy() {
    // A newer registry may already have taken over Instance in its own Awake; only the current
    // owner clears it.
    if (Instance == this) Instance = nullptr;
    UninstallViews(&m_Views);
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
