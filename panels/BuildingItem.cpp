/*
 * Draws one building of the shop and turns its two buttons into purchases. The row holds no
 * building of its own: dataIndex picks it from the building table each time, so a recycled row
 * shows whatever it is bound to now. updateItem reads level, production and gold afresh, and both
 * purchase paths end in it. The amount per press comes from the shop panel through GetHotNumByNum,
 * which drawing and buying share.
 */
#include "panels/BuildingItem.h"

#include <string>

#include "core/loop/UserControl.h"
#include "panels/GameFun.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/BuildingsView.h"
#include "panels/PanelWiring.h"
#include "panels/RowWidgets.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {
BuildingsView* Shop() { return UIControl::Find<BuildingsView>(ViewType::BuildingsView); }
}  // namespace

void BuildingItem::Awake() {
    wf::GameObject& row = Owner();
    m_ButtonTr = RowChild(row, "ButtonTr");
    TextNum = RowChild(row, "ButtonTr/TextNum");
    TextTimeProduce = RowChild(row, "ButtonTr/TextTimeProduce");
    TextBuyCoin = RowChild(row, "ButtonTr/TextBuyCoin");
    ItemIconButtonTr = RowChild(row, "ItemIconButtonTr");
    ItemIconImage = RowChild(row, "ItemIconButtonTr/ItemIconImage");
    ItemIconQuality = RowChild(row, "ItemIconButtonTr/ItemIconQuality");
    ItemIconQualityText = RowChild(row, "ItemIconButtonTr/ItemIconQuality/ItemIconQualityText");
    Name = RowChild(row, "Name");
    TimeProduce = RowChild(row, "TimeProduce");
    ItemIconBar = RowChild(row, "ItemIconBar");
}

// The icon's listener is added on each enable and removed on each disable, so a row that is hidden
// and shown again does not open the dialog twice per press.
void BuildingItem::OnEnable() {
    ShopRow::OnEnable();
    ToolsManager::OnClickAddListener(ItemIconButtonTr.Get(), [this] { CallbackButtonItemIcon(); },
                                     AudioClipType::ButtonClick);
}

void BuildingItem::OnDisable() {
    ShopRow::OnDisable();
    ToolsManager::OnRemoveAllListeners(ItemIconButtonTr.Get());
}

// This is the size of the whole table; how many of those rows are shown is decided by
// BuildingsView::CheckItemList2.
int BuildingItem::SourceCount() const {
    return GameConfig::Instance ? static_cast<int>(GameConfig::Instance->m_BuildingsConfig.GetBuildingInfos().size())
                                : 0;
}

int BuildingItem::BuildingID() const {
    if (dataIndex < 0 || !GameConfig::Instance) return 0;
    const BuildingInfo* info = GameConfig::Instance->m_BuildingsConfig.GetBuildingInfosByIdx(dataIndex);
    return info ? info->ID : 0;
}

int BuildingItem::GetHotNumByNum(int id, int level) const {
    const BuildingsView* shop = Shop();
    const int hot = shop ? shop->m_HotNum : 1;
    if (!GameConfig::Instance) return hot;
    // At level 30 with the next milestone at 50 this gives 20. Without a shop panel the amount is
    // 1.
    if (hot == Common::GameFun::kAuto) return GameConfig::Instance->m_OthersConfig.GetLevelUpNode(level) - level;
    if (hot == Common::GameFun::kMax) return GameConfig::Instance->m_BuildingsConfig.GetTargetLevel(id);
    return hot;
}

void BuildingItem::updateItem() {
    UserControl* control = UserControl::Instance;
    GameConfig* hub = GameConfig::Instance;
    if (dataIndex < 0 || !control || !control->m_SData || !hub) return;
    const BuildingInfo* info = hub->m_BuildingsConfig.GetBuildingInfosByIdx(dataIndex);
    if (!info) return;
    const int id = info->ID;
    const BuildingData* data = control->GetBuildingInfoDataByID(id);
    const BuildingStatisticsData* quality = control->m_SData->BuildingStatisticsDatas.Find(id);
    if (!data) return;
    const TextConfig& texts = hub->m_TextConfig;

    SetRowSprite(ItemIconImage, info->Icon);
    SetRowText(Name, info->GetName());
    // Badge and button are set in both cases, because a recycled row may still carry the state of
    // the building it showed before.
    const bool hasQuality = id != 1001;
    if (wf::GameObject* badge = ItemIconQuality.Get()) badge->SetActive(hasQuality);
    ToolsUI::SetButtonInteractable(ItemIconButtonTr.Get(), hasQuality);

    const int level = data->L;
    const double produce = control->GetBuildingsProduce(id);
    const int node = hub->m_OthersConfig.GetLevelUpNode(level);
    // The amount is worked out once and used for the label, the gain and the price, so the three
    // agree.
    const int n = GetHotNumByNum(id, level);
    const double price = hub->m_BuildingsConfig.GetBuildingsBuyCoin(id, level, n);

    SetRowText(TimeProduce, texts.GetText(TextType::FontStyle, ToolsManager::NumFormat(produce)));
    ToolsUI::SetBar(ItemIconBar.Get(), level, node, texts.GetText(TextType::WPText29, level, node));
    SetRowText(ItemIconQualityText, texts.GetText(TextType::LV, quality ? quality->Q : 0));
    SetRowText(TextNum, texts.GetText(TextType::Config205, n));
    // The gain is the production per level times the levels bought: 1200 at level 40 with 10
    // levels gives 1200 / 40 * 10 = 300. At level 0 there is nothing to divide by, so a
    // placeholder is shown.
    const std::string gain = level > 0 ? ToolsManager::NumFormat(produce / level * n) : "???";
    SetRowText(TextTimeProduce, texts.GetText(TextType::FontStyle, gain));
    SetRowText(TextBuyCoin, texts.GetText(TextType::FontStyle1, ToolsManager::NumFormat(price)));
    // A price equal to the gold held still leaves the button usable.
    ToolsUI::SetButtonInteractable(m_ButtonTr.Get(), price <= control->GetCoins(CoinType::GoldenCoin));
}

void BuildingItem::ButtonBuyLevel() {
    UserControl* control = UserControl::Instance;
    const int id = BuildingID();
    const BuildingData* data = control && id != 0 ? control->GetBuildingInfoDataByID(id) : nullptr;
    if (!data) return;
    // The amount is computed again at the press, from the current level and shop setting, not
    // taken from what was last drawn. A refused purchase leaves the row as it is.
    if (!control->BuyBuildingLevel(id, GetHotNumByNum(id, data->L))) return;
    // The first level of a building can lengthen the bought run, so the shop recounts its rows
    // before this one redraws.
    if (BuildingsView* shop = Shop()) shop->CheckItemList2();
    updateItem();
}

void BuildingItem::CallbackButtonItemIcon() {
    const int id = BuildingID();
    TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView);
    if (id == 0 || !tips) return;
    // The dialog may answer after this row is gone; the handle then yields null and the answer is
    // dropped.
    wf::Handle<BuildingItem> self = this;
    tips->ShowBuildingQuality(
        [self](CallbackType type, double value) {
            if (BuildingItem* row = self.Get()) row->ButtonBuyQuality(type, value);
        },
        id);
}

void BuildingItem::ButtonBuyQuality(CallbackType type, double id) {
    // The callback's number is used as the building id. The row is not asked for it, as it may
    // have been bound to another building meanwhile. The redraw follows any answer, not just a
    // confirmation.
    if (type == CallbackType::Confirm && UserControl::Instance) UserControl::Instance->BuyQuality(static_cast<int>(id));
    updateItem();
}
