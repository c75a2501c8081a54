/*
 * Fills two full-screen lists with every row of a catalogue and tints each by ownership. The list
 * classes supply only a title and a row count, while the row classes supply Read, which joins a
 * catalogue row with its save record. CatalogueItem::updateItem calls Read and does the drawing
 * for both kinds. Showing a list sets its count again.
 */
#include "panels/CatalogueList.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "engine/ui/ScrollList.h"
#include "panels/FullView.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"
#include "panels/RowWidgets.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

void CatalogueList::Awake() {
    if (!m_Prefab.empty()) LoadPanelPrefab(Owner(), m_Prefab);
    // Title is virtual and is asked for here, not in a constructor, where the derived class's
    // answer would not be available yet.
    SetTextAt(&Owner(), "Popup/Headline/Text", PanelText(Title()));
    ToolsManager::OnClickAddListener(Owner().Find("Popup/Close Button"), TextType::GuanBi, [this] { Close(); },
                                     AudioClipType::ButtonClick);
    wf::GameObject* list = Owner().Find("Popup/Vertical Scroll View");
    scrollView = list ? list->GetComponent<wf::ScrollList>() : nullptr;
    ListRow::BindRows(scrollView.Get());
}

void CatalogueList::Show() {
    if (wf::ScrollList* list = scrollView.Get()) list->SetTotalCount(RowCount());
}

void CatalogueList::Close() {
    if (FullView* full = UIControl::Find<FullView>(ViewType::FullView)) full->Close();
}

// Without a loaded configuration the count is 0 and the list stays empty.
int ShowBuffsView::RowCount() const { return GameConfig::Instance ? GameConfig::Instance->m_BuffsConfig.GetCount() : 0; }

int ShowAchieviementsView::RowCount() const {
    return GameConfig::Instance ? GameConfig::Instance->m_AchievementsConfig.GetCount() : 0;
}

void CatalogueItem::Awake() {
    Icon = RowChild(Owner(), "IconBg/Icon");
    Name = RowChild(Owner(), "Name");
    Desc = RowChild(Owner(), "Desc");
}

void CatalogueItem::OnEnable() { updateItem(); }

void CatalogueItem::updateItem() {
    GameConfig* hub = GameConfig::Instance;
    Entry entry;
    // The configuration is checked before Read is called, because both Read versions use
    // GameConfig::Instance without a check of their own. If Read finds no catalogue row, the
    // widgets keep what they showed.
    if (dataIndex < 0 || !hub || !Read(dataIndex, entry)) return;
    SetRowSprite(Icon, entry.icon);
    SetRowText(Name, entry.name);
    SetRowText(Desc, entry.desc);
    if (!entry.recorded) {
        wf::Log::Error("null:" + std::to_string(entry.id));
        // The tint is reset explicitly, since a recycled row may still have the colour of its
        // previous entry.
        SetRowTint(Icon, {1, 1, 1, 1});
        return;
    }
    SetRowTint(Icon, entry.owned ? hub->CfgColor1 : hub->CfgColor2);
}

int BuffItem::SourceCount() const { return GameConfig::Instance ? GameConfig::Instance->m_BuffsConfig.GetCount() : 0; }

bool BuffItem::Read(int index, Entry& entry) const {
    const BuffInfo* info = GameConfig::Instance->m_BuffsConfig.GetBuffsByIdx(index);
    UserControl* control = UserControl::Instance;
    if (!info) return false;
    // The two flags are left out of the braces and so start as false; they are filled from the
    // save record below.
    entry = {info->ID, info->Icon, info->GetName(), info->GetDesc()};
    const BuffData* record = control && control->m_SData ? control->GetBuffDatasByID(info->ID) : nullptr;
    entry.recorded = record != nullptr;
    // Only state B counts as owned; a recipe in state U is recorded but drawn like one the player
    // lacks.
    entry.owned = record && record->GetState() == InfoState::B;
    return true;
}

int AchItem::SourceCount() const {
    return GameConfig::Instance ? GameConfig::Instance->m_AchievementsConfig.GetCount() : 0;
}

bool AchItem::Read(int index, Entry& entry) const {
    const AchievementInfo* info = GameConfig::Instance->m_AchievementsConfig.GetAchByIdx(index);
    UserControl* control = UserControl::Instance;
    if (!info) return false;
    entry = {info->ID, info->Icon, info->GetName(), info->GetDesc()};
    const AchievementData* record =
        control && control->m_SData ? control->GetAchievementDatasByID(info->unlockType, info->ID) : nullptr;
    entry.recorded = record != nullptr;
    entry.owned = record && record->S == InfoState::B;
    return true;
}
