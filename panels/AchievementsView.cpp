/*
 * Builds the achievement panel and keeps its totals and the bottom bar's red dot in step with the
 * player's records. Awake loads the template, binds the list's rows and gives the list one entry
 * per group. CheckRedDot, run at Start and by a row after a claim, rewrites the totals and then
 * looks through the groups for something to claim.
 */
#include "panels/AchievementsView.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/ui/ScrollList.h"
#include "panels/ButtonBarView.h"
#include "panels/FullView.h"
#include "panels/ListRow.h"
#include "panels/PanelPrefab.h"
#include "panels/RowWidgets.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

void AchievementsView::Fields(wf::FieldList<AchievementsView>& f) {
    AddSystemViewFields(f);
    f.Add("m_Prefab", &AchievementsView::m_Prefab);
}

void AchievementsView::Awake() {
    if (!m_Prefab.empty()) LoadPanelPrefab(Owner(), m_Prefab);
    SystemView::Awake();
    wf::GameObject* view = m_View.Get();
    if (!view) return;
    m_Title = RowChild(*view, "Popup/Headline/Text");
    m_Num = RowChild(*view, "Num");
    view->SetActive(false);
    ToolsManager::OnClickAddListener(view->Find("Button"), [this] { ButtonShow(); }, AudioClipType::ButtonClick);
    wf::GameObject* list = view->Find("Vertical Scroll View");
    m_ScrollView = list ? list->GetComponent<wf::ScrollList>() : nullptr;
    ListRow::BindRows(m_ScrollView.Get());
    if (m_ScrollView && GameConfig::Instance) {
        m_ScrollView->SetTotalCount(static_cast<int>(GameConfig::Instance->m_AchievementsConfig.GetAch().size()));
    }
}

void AchievementsView::Start() { CheckRedDot(); }

void AchievementsView::SetNum() {
    UserControl* control = UserControl::Instance;
    GameConfig* hub = GameConfig::Instance;
    if (!control || !control->m_SData || !hub) return;
    const int n = control->GetAchievementDatasUlockCount();
    // Integer division sets the level: 0 to 24 reached give level 1, 25 gives 2 and 60 gives 3.
    SetRowText(m_Title, hub->m_TextConfig.GetText(TextType::Config77, n / 25 + 1));
    SetRowText(m_Num, hub->m_TextConfig.GetText(TextType::WPText37, n, hub->m_AchievementsConfig.GetCount()));
}

void AchievementsView::CheckRedDot() {
    // Comes before the bar is looked up, so the totals are redrawn even when there is no bottom
    // bar to carry the dot.
    SetNum();
    UserControl* control = UserControl::Instance;
    GameConfig* hub = GameConfig::Instance;
    ButtonBarView* bar = UIControl::Find<ButtonBarView>(ViewType::ButtonBarView);
    if (!control || !control->m_SData || !hub || !bar) return;
    for (const auto& [type, group] : hub->m_AchievementsConfig.GetAch()) {
        for (const auto& [id, info] : group) {
            const AchievementData* record = control->GetAchievementDatasByID(type, id);
            // A rung counts only if its record is in state U and its current value has reached
            // Primary2; one without a record is passed over. The first hit ends the search, so the
            // dot is switched off only after every rung has failed the test.
            if (record && record->S == InfoState::U &&
                hub->GetUnlockTypeValue(id, info.unlockType, info.Primary1, info.Primary2) >= info.Primary2) {
                bar->ShowRedDot(FunType::ButtonAchievements, true);
                return;
            }
        }
    }
    bar->ShowRedDot(FunType::ButtonAchievements, false);
}

void AchievementsView::ButtonShow() {
    if (FullView* full = UIControl::Find<FullView>(ViewType::FullView)) {
        full->ShowView(FullViewType::ShowAchieviementsView, true);
    }
}
