/*
 * Builds the bottom bar from one table and connects each button to the panel it opens. Awake makes
 * two passes: the first labels the buttons and registers them with UserControl, the second
 * attaches the clicks. ShowRedDot later finds a button through that registration, so it has an
 * effect only after Awake has run with a UserControl present.
 */
#include "panels/ButtonBarView.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsGlide.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"
#include "panels/UIControl.h"

namespace {
struct BarButton {
    const char* path;
    FunType fun;
    TextType label;
    ViewType view;
};
// Paths are relative to "View", and the order here becomes the order of m_Buttons. A new button
// needs one entry here and a matching object in the template.
constexpr BarButton kBarButtons[] = {
    {"Buttons/ButtonBuildings", FunType::ButtonBuildings, TextType::ButtonBuildings, ViewType::BuildingsView},
    {"Buttons/ButtonSettings", FunType::ButtonSettings, TextType::ButtonSettings, ViewType::SettingsView},
    {"Buttons/ButtonBuffs", FunType::ButtonBuffs, TextType::ButtonBuffs, ViewType::BuffsView},
    {"Buttons/ButtonAchievements", FunType::ButtonAchievements, TextType::ButtonAchievements,
     ViewType::AchievementsView},
    {"Buttons/ButtonActivity", FunType::ButtonActivity, TextType::ButtonActivity, ViewType::ActivityView},
    {"Buttons/ButtonChest", FunType::ButtonChest, TextType::ButtonChest, ViewType::ChestView},
    {"Buttons/ButtonStatistics", FunType::ButtonStatistics, TextType::ButtonStatistics, ViewType::StatisticsView},
    {"Buttons/ButtonTroublemaker", FunType::ButtonTroublemaker, TextType::ButtonTroublemaker,
     ViewType::TroublemakerView},
};
}  // namespace

void ButtonBarView::Awake() {
    if (!m_Prefab.empty()) LoadPanelPrefab(Owner(), m_Prefab);
    wf::GameObject* view = Owner().Find("View");
    m_View = view;
    UserControl* control = UserControl::Instance;
    for (const BarButton& b : kBarButtons) {
        // The path is recorded even when the template lacks the button; both loops then skip the
        // missing object.
        m_Buttons.Insert(b.path, b.view);
        wf::GameObject* button = view ? view->Find(b.path) : nullptr;
        if (!button) continue;
        SetTextAt(button, "Text", PanelText(b.label));
        SetActiveAt(button, "AmountCircle", false);
        if (control) control->InitFunDic(b.fun, button, true);
    }
    for (const auto& [path, viewType] : m_Buttons) {
        wf::GameObject* button = view ? view->Find(path) : nullptr;
        if (!button) continue;
        // The click handler outlives this loop, so it keeps a handle that can tell when the button
        // is gone, and its own copy of the panel type.
        wf::Handle<wf::GameObject> handle = button->GetHandle();
        const ViewType target = viewType;
        ToolsManager::OnClickAddListener(
            button, TextType::Empty,
            [handle, target] {
                // A glide still running on the button is completed before the panels switch.
                if (wf::GameObject* b = handle.Get()) ToolsGlide::GlideComplete(b);
                if (UIControl::Instance) UIControl::Instance->ViewShow(target);
            },
            AudioClipType::ButtonClick);
    }
}

void ButtonBarView::ShowRedDot(FunType type, bool flag) {
    wf::Log::Info("ShowRedDot:" + NameOf(type) + "," + (flag ? "True" : "False"));
    UserControl* control = UserControl::Instance;
    // For a type that was not registered the call is logged and nothing else happens.
    FunInfo* info = control ? control->GetFunDic(type) : nullptr;
    if (info) SetActiveAt(info->Go.Get(), "AmountCircle", flag);
}
