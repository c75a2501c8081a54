#include "panels/TroublemakerView.h"

#include "engine/Log.h"
#include "engine/ui/ScrollList.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"
#include "panels/TroublemakerItem.h"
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
    if (!scroll || !GameConfig::Instance) return;
    scroll->SetRowBinder([](wf::GameObject& row, int index) {
        if (TroublemakerItem* item = row.GetComponent<TroublemakerItem>()) item->onUpdateItem(index);
    });
    scroll->SetTotalCount(GameConfig::Instance->ChallengeMaxBoss);
}
