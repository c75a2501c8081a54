/*
 * Draws one recipe row from three sources joined by id: the shop's entry at dataIndex gives the id
 * and price, the player's record gives the state, and the config tables give the texts and icon. A
 * click runs the purchase through UserControl, takes the entry out of the shop, and then announces
 * the change and recalculates production.
 */
#include "panels/UpgradeItem.h"

#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "panels/BuffsView.h"
#include "panels/RowWidgets.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {
// Looked up anew on each call and null while there is no registry or no such panel, so callers
// check it.
BuffsView* Shop() { return UIControl::Find<BuffsView>(ViewType::BuffsView); }
}  // namespace

void UpgradeItem::Awake() {
    wf::GameObject& row = Owner();
    m_ButtonTr = RowChild(row, "ButtonTr");
    TextBuyCoin = RowChild(row, "ButtonTr/TextBuyCoin");
    ItemIcon = RowChild(row, "IconBg/ItemIcon");
    Name = RowChild(row, "Name");
    Label2 = RowChild(row, "Label2");
    Label2Image = RowChild(row, "Label2/Label2Image");
    Label2Text = RowChild(row, "Label2/Label2Image/Label2Text");
    Label2Text2 = RowChild(row, "Label2/Label2Text2");
    Desc = RowChild(row, "Desc");
}

int UpgradeItem::SourceCount() const {
    const BuffsView* shop = Shop();
    return shop ? static_cast<int>(shop->m_ContentDic.size()) : 0;
}

void UpgradeItem::updateItem() {
    BuffsView* shop = Shop();
    UserControl* control = UserControl::Instance;
    GameConfig* hub = GameConfig::Instance;
    if (dataIndex < 0 || !shop || !control || !control->m_SData || !hub) return;
    const ContentItem* item = shop->GetContentItem(dataIndex);
    if (!item) return;
    const BuffData* record = control->GetBuffDatasByID(item->ID);
    // A missing record is handled like a wrong state: the button goes grey before the shop is
    // told, so the row cannot be bought in the meantime.
    if (!record || record->GetState() != InfoState::U) {
        wf::Log::Error("id:" + std::to_string(item->ID));
        ToolsUI::SetButton(m_ButtonTr.Get(), "Gray 1");
        ToolsUI::SetButtonInteractable(m_ButtonTr.Get(), false);
        shop->DropStale(item->ID);
        return;
    }
    const BuffInfo* info = hub->m_BuffsConfig.GetBuffInfosByID(item->ID);
    if (!info) return;
    SetRowText(Name, info->GetName());
    SetRowSprite(ItemIcon, info->Icon);

    const HierarchyLabelInfo* label = hub->m_BuffsConfig.GetHierarchyLabelInfos(*info);
    // Switched both ways because rows are recycled: a label shown for the previous recipe must be
    // hidden for one that has none.
    if (wf::GameObject* labelObject = Label2.Get()) labelObject->SetActive(label != nullptr);
    if (label) {
        SetRowText(Label2Text, label->GetName());
        // Channels are scaled from 0-255 to 0-1, and an absent one counts as 1, so {255, 0, 0}
        // becomes (1, 0, 0, 1), fully opaque.
        const auto channel = [label](size_t i) { return i < label->Color.size() ? label->Color[i] / 255 : 1.0f; };
        SetRowTint(Label2Image, {channel(0), channel(1), channel(2), channel(3)});
        SetRowText(Label2Text2, label->GetDesc(info->targetVal2));
    }

    SetRowText(Desc, info->GetDesc());
    SetRowText(TextBuyCoin, ToolsManager::NumFormat(item->BuyCoin));
    // A price equal to the gold is still affordable: 100 against 100 gives the orange button.
    const bool affordable = item->BuyCoin <= control->GetCoins(CoinType::GoldenCoin);
    ToolsUI::SetButton(m_ButtonTr.Get(), affordable ? "Orange 1" : "Gray 1");
    ToolsUI::SetButtonInteractable(m_ButtonTr.Get(), affordable);
}

void UpgradeItem::onClick() {
    if (dataIndex >= 0) ButtonBuyOne();
}

void UpgradeItem::ButtonBuyOne() {
    if (ButtonBuy()) {
        // Published after ButtonBuy has removed the entry, so subscribers find the shop's list
        // already updated.
        wf::EventBus::Shared().Publish("BuffsStateBuy");
        if (UserControl::Instance) UserControl::Instance->CalcBuildingsProduce();
    }
    // Outside the condition: the click sounds even when nothing was bought.
    if (FeelControl::Instance) FeelControl::Instance->PlayClickAudioSource(AudioClipType::ButtonClick);
}

bool UpgradeItem::ButtonBuy() {
    BuffsView* shop = Shop();
    const ContentItem* item = shop ? shop->GetContentItem(dataIndex) : nullptr;
    if (!item || !UserControl::Instance || !UserControl::Instance->BuyBuff(item->ID, true)) return false;
    // Removed only after the purchase succeeded; a refused one leaves the entry on offer.
    shop->DelContentItem(dataIndex);
    return true;
}
