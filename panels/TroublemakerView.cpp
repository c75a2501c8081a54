/*
 * Prepares the list panel when it wakes: the template is brought up hidden, its headline is
 * filled, and the recycling list receives its row binding and then its row count.
 */
#include "panels/TroublemakerView.h"

#include "engine/Log.h"
#include "engine/ui/ScrollList.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"
#include "panels/ListRow.h"
#include "tables/GameConfig.h"

void TroublemakerView::Fields(wf::FieldList<TroublemakerView>& f) {
    AddSystemViewFields(f);
    f.Add("m_Prefab", &TroublemakerView::m_Prefab);
}

void TroublemakerView::Awake() {
    wf::GameObject* view = WakeHidden(m_Prefab);
    if (!view) return;
    SetTextAt(view, "Popup/Headline/Text", PanelText(TextType::ButtonTroublemaker));
    wf::GameObject* list = view->Find("Vertical Scroll View");
    m_ScrollView = list ? list->GetComponent<wf::ScrollList>() : nullptr;
    wf::ScrollList* scroll = m_ScrollView.Get();
    // Without the list or the config tables the headline stays and no rows are bound.
    if (!scroll || !GameConfig::Instance) return;
    ListRow::BindRows(scroll);
    scroll->SetTotalCount(GameConfig::Instance->ChallengeMaxBoss);
}
