/*
 * Sets up the building list and decides how many of its rows are visible. m_HotNum is the state it
 * shares with the rows: ButtonHot steps it, and each row reads it when it draws or buys. Rows call
 * CheckItemList2 after a purchase so that the list can grow.
 */
#include "panels/BuildingsView.h"

#include <algorithm>

#include "core/loop/UserControl.h"
#include "panels/GameFun.h"
#include "core/tools/ToolsManager.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "panels/ListRow.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"
#include "tables/GameConfig.h"

void BuildingsView::Fields(wf::FieldList<BuildingsView>& f) {
    AddSystemViewFields(f);
    f.Add("m_Prefab", &BuildingsView::m_Prefab);
}

void BuildingsView::Awake() {
    if (!m_Prefab.empty()) LoadPanelPrefab(Owner(), m_Prefab);
    SystemView::Awake();
    wf::GameObject* view = m_View.Get();
    if (!view) return;
    view->SetActive(true);
    ToolsManager::OnClickAddListener(view->Find("Button"), [this] { ButtonHot(); }, AudioClipType::ButtonClick);
    m_Text_Hot = TextAt(view, "Button/Text");
    if (wf::Text* hot = m_Text_Hot.Get()) hot->SetText(Common::GameFun::GetHotNum(m_HotNum));
    SetTextAt(view, "Popup/Headline/Text", PanelText(TextType::ButtonBuildings));
    wf::GameObject* list = view->Find("Vertical Scroll View");
    m_ScrollView = list ? list->GetComponent<wf::ScrollList>() : nullptr;
    ListRow::BindRows(m_ScrollView.Get());
    CheckItemList2();
}

void BuildingsView::CheckItemList2() {
    UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData || !GameConfig::Instance) return;
    int last = 0;
    int position = 0;
    // Counting stops at the first building below level 1, so one bought beyond a gap does not
    // count. Levels 5, 3, 0 leave last at 1 and give 3 rows; with none bought last stays 0 and 2
    // rows show. The table size caps the result.
    for (const auto& [id, building] : control->GetBuildingDatas()) {
        if (building.L < 1) break;
        last = position++;
    }
    const int rows = std::min(last + 2, static_cast<int>(GameConfig::Instance->m_BuildingsConfig.GetBuildingInfos().size()));
    if (wf::ScrollList* list = m_ScrollView.Get()) list->SetTotalCount(rows);
}

void BuildingsView::ButtonHot() {
    m_HotNum = Common::GameFun::Hot(m_HotNum);
    if (wf::Text* hot = m_Text_Hot.Get()) hot->SetText(Common::GameFun::GetHotNum(m_HotNum));
}
