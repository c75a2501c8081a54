/*
 * Binding and timed redraw for list rows. An index the source cannot fill returns before dataIndex
 * is touched, so the row keeps its previous entry.
 */
#include "panels/ListRow.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/ui/ScrollList.h"

void ListRow::onUpdateItem(int index) {
    if (index < 0 || index >= SourceCount()) return;
    dataIndex = index;
    updateItem();
}

void ListRow::BindRows(wf::ScrollList* list) {
    if (!list) return;
    list->SetRowBinder([](wf::GameObject& row, int index) {
        if (ListRow* item = row.GetComponent<ListRow>()) item->onUpdateItem(index);
    });
}

void ListRow::Update() {
    if (dataIndex < 0 || !LiveNumbers() || !UserControl::Instance) return;
    const int now = UserControl::Instance->m_CurrentTimer;
    // At m_CurrentTimer 7 the row redraws and stores 8, so the frames that follow skip until the
    // counter reaches 8.
    if (UpdataTimer > static_cast<float>(now)) return;
    UpdataTimer = static_cast<float>(now + 1);
    updateItem();
}

void ShopRow::OnEnable() {
    ToolsManager::OnClickAddListener(m_ButtonTr.Get(), ButtonLabel(), [this] { onClick(); }, AudioClipType::ButtonClick);
}

void ShopRow::OnDisable() { ToolsManager::OnRemoveAllListeners(m_ButtonTr.Get()); }
