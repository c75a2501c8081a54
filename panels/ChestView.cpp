/*
 * Runs the seven chest slots on the player's saved chest data: it draws them, takes a press,
 * charges for it, pays the reward and rolls the next chest. Awake binds the buttons, Refresh draws
 * all the slots, and Update keeps the countdowns of slots 0 to 2 moving. Free and gold chests go
 * from the press to GetReward in one call, while a bottle chest stops at a server request and
 * finishes in CallbackButtonPlay. Paid slots then pass through GetChest, which overwrites the
 * slot's record in place, so the reward must be taken before it.
 */
#include "panels/ChestView.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/Log.h"
#include "minigames/SeasonDrops.h"
#include "minigames/SmallGameManager.h"
#include "panels/BaseBarView.h"
#include "panels/FightSupport.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelToast.h"
#include "panels/PanelWiring.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

constexpr const char* kContent = "Scroll View/Viewport/Content/";

// A non-null result also proves that UserControl::Instance exists; ButtonRefresh relies on this
// when it uses its control pointer after testing only the player.
SavedData* Player() { return UserControl::Instance ? UserControl::Instance->m_SData.get() : nullptr; }

// A press refused while a bottle purchase waits for its reply.
void PendingToast() {
    PanelError(ToolsManager::GetTextLanguage(ToolsManager::SetTextLanguage(
        "上一笔购买正在确认，请稍候！`上一筆購買正在確認，請稍候！`The last purchase is being confirmed, please wait!")));
}

// Scales both sides of a chest: the gold price when it is rolled and the gold reward when it is
// opened.
double BossCoins() { return GameConfig::Instance ? GameConfig::Instance->m_MonstersConfig.GetBossCoins(0, false) : 0; }

}  // namespace

void ChestView::Fields(wf::FieldList<ChestView>& f) {
    AddSystemViewFields(f);
    f.Add("m_Prefab", &ChestView::m_Prefab);
}

void ChestView::Awake() {
    wf::GameObject* view = WakeHidden(m_Prefab);
    if (!view) return;
    m_Chest0List = view->Find(std::string(kContent) + "Chest0/List");
    m_Chest1List = view->Find(std::string(kContent) + "Chest1/List");
    m_Gift.Bind(view->Find(std::string(kContent) + "Philanthropist"), this, [this] { m_Gift.WriteCount(); });
    SetTextAt(view, "Popup/Headline/Text", PanelText(TextType::ButtonChest));
    // A card missing from the template is logged and left out of m_Dic, so SetUI later returns
    // early for that slot and the other slots still work.
    for (int slot = 0; slot < 7; ++slot) {
        wf::GameObject* list = slot < 3 ? m_Chest0List.Get() : m_Chest1List.Get();
        wf::GameObject* go = list ? list->Find("Image_GemCard" + std::to_string(slot)) : nullptr;
        if (!go) {
            wf::Log::Error("ChestView:Image_GemCard" + std::to_string(slot));
            continue;
        }
        m_Dic.Insert(slot, go->GetHandle());
        // The slot number is captured by value, since the loop variable is gone by the time a
        // press arrives.
        ToolsManager::OnClickAddListener(go, [this, slot] { ButtonOpenChest(slot); }, AudioClipType::ButtonClick);
    }
    ToolsManager::OnClickAddListener(view->Find(std::string(kContent) + "Chest1/Button"), [this] { ButtonRefresh(); },
                                     AudioClipType::ButtonClick);
}

void ChestView::Refresh() {
    SavedData* player = Player();
    if (!player) return;
    for (int slot = 0; slot < 7; ++slot) SetUI(slot);
    // The day check comes before the count is written, so the button shows the count as it stands
    // after the check.
    CheckDayCount(player->ADChestDay, player->ADChestDayCount);
    WriteRefreshCount();
    m_Gift.DrawCount();
}

void ChestView::WriteRefreshCount() {
    SavedData* player = Player();
    if (!player || !GameConfig::Instance || !m_View) return;
    SetTextAt(m_View.Get(), std::string(kContent) + "Chest1/Button/Reward/Text",
              GameConfig::Instance->m_TextConfig.GetText(TextType::WPText110, player->ADChestDayCount,
                                                          GameConfig::Instance->ChestDayRefreshCount));
}

void ChestView::Update() {
    UserControl* control = UserControl::Instance;
    // Limits the redraw to one per unit of m_CurrentTimer: after a pass at 12.4 the next comes
    // once the timer reaches 13.4. Only the free slots need it, as a paid slot's price stays fixed
    // between rolls.
    if (!control || !IsShown() || UpdateTimer > control->m_CurrentTimer) return;
    UpdateTimer = static_cast<float>(control->m_CurrentTimer + 1);
    for (int slot = 0; slot < 3; ++slot) SetUI(slot);
    m_Gift.DrawButton();
}

void ChestView::SetUI(int idx) {
    UserControl* control = UserControl::Instance;
    ChestData* data = control ? control->GetChestDatasByID(idx) : nullptr;
    const wf::Handle<wf::GameObject>* handle = m_Dic.Find(idx);
    wf::GameObject* go = handle ? handle->Get() : nullptr;
    if (!data || !go) return;
    // GetChest rolls the slot and calls SetUI again. The recursion ends there, because RollChest
    // yields only gold or bottle chests, never an empty one.
    if (data->CT == ChestType::Empty) {
        GetChest(idx);
        return;
    }
    // V has two meanings: for a free chest it is the time at which the slot opens, for a paid
    // chest its price.
    const bool free = data->CT == ChestType::Free;
    SetActiveAt(go, "Text", free);
    SetActiveAt(go, "Reward", !free);
    if (free) {
        const int now = control->GetTime();
        const bool ready = data->V <= now;
        ToolsUI::SetButtonInteractable(go, ready);
        SetTextAt(go, "Text", ready ? "开启" : ToolsManager::SecondToHour2(data->V - now));
    } else {
        ToolsUI::SetButton(go, data->CT == ChestType::GoldCoin ? ButtonType::GoldenCoin : ButtonType::RedPotion3,
                           -data->V);
    }
    SetChestItem(go, data->F);
}

// A grade outside 1 to 5 still sets the icon but leaves the effects as they were. Grades 1 to 3
// switch the effects off, which matters because a card is reused when a lower grade follows a 4 or
// 5.
void ChestView::SetChestItem(wf::GameObject* go, int f) {
    if (!go) return;
    SetPanelIcon(go->Find("Image_ItemIcon"), "Icon_Chest_Close_0" + std::to_string(f));
    if (f < 1 || f > 5) return;
    const bool glow = f >= 4;
    SetActiveAt(go, "Image_Vfx", glow);
    SetActiveAt(go, "Fx_Twinkle_UI", glow);
    if (glow) SetPanelIcon(go->Find("Image_Vfx"), f == 4 ? "Effects_Chest_01" : "Effects_Chest_02");
}

// The price is fixed at the roll and stored in V, so a later change of BossCoins does not alter
// it. A grade 3 chest that falls to gold with BossCoins at 1000 and a factor of 60 costs 60000
// until it is replaced.
void ChestView::GetChest(int idx) {
    UserControl* control = UserControl::Instance;
    ChestData* data = control ? control->GetChestDatasByID(idx) : nullptr;
    if (!data) return;
    *data = ChestRolls::RollChest(BossCoins(), m_Random);
    SetUI(idx);
}

void ChestView::ButtonOpenChest(int idx) {
    UserControl* control = UserControl::Instance;
    ChestData* data = control ? control->GetChestDatasByID(idx) : nullptr;
    if (!data) return;
    switch (data->CT) {
        case ChestType::Free: {
            const int now = control->GetTime();
            // The time is tested before the click delay, so a press that comes too early never
            // reaches the delay check.
            if (data->V > now) {
                PanelError("时间未到！");
                return;
            }
            if (control->m_ClickDelayManager.Check("ChestViewButtonOpenChest1", 1)) return;
            // The slot is closed again before the reward is paid. Slot 1 opened at time 10000 gets
            // V = 24400, four hours later.
            data->V = now + ChestRolls::FreeCooldown(idx);
            GetReward(*data);
            SetUI(idx);
            // A free opening can report two moments: GetReward has already reported ChestReward,
            // and this adds the one for free chests.
            CheckSeasonDrops(ChestDrop::FreeChestOpened);
            return;
        }
        case ChestType::GoldCoin:
            if (data->V > control->GetCoins(CoinType::GoldenCoin)) {
                PanelError("金币不足！");
                return;
            }
            if (control->m_ClickDelayManager.Check("ChestViewButtonOpenChest2", 1)) return;
            // Nothing is paid out unless the deduction succeeds, even though the balance was
            // compared above.
            if (!control->ReduceCoins(CoinType::GoldenCoin, data->V)) return;
            // GetReward reads the grade through a reference to the slot's record, so it has to run
            // before GetChest replaces that record.
            GetReward(*data);
            GetChest(idx);
            return;
        case ChestType::Candy: {
            if (data->V > control->m_UData.MagicBottle) {
                PanelError("糖块不足！");
                return;
            }
            if (PurchasePending()) {
                PendingToast();
                return;
            }
            if (control->m_ClickDelayManager.Check("ChestViewButtonOpenChest3", 1)) return;
            // A copy, so that the reward follows the chest that was paid for even if the slot's
            // record changes before the reply.
            const ChestData paid = *data;
            // The reply may come after the panel is gone; the handle then yields null and the
            // callback does nothing.
            wf::Handle<wf::Component> self(this);
            const bool sent = control->DelCurrency(
                [this, self](bool ret, const std::string& str, int magicBottle) {
                    if (self.Get()) CallbackButtonPlay(ret, str, magicBottle);
                },
                -static_cast<int>(paid.V));
            if (sent) {
                m_TmpChestData = paid;
                m_TmpIdx = idx;
            }
            return;
        }
        case ChestType::Empty: PanelError("未知错误！"); return;
    }
}

void ChestView::CallbackButtonPlay(bool ret, const std::string& str, int magicBottle) {
    // The reply ends the wait whatever it says.
    const std::optional<ChestData> paid = m_TmpChestData;
    const int slot = m_TmpIdx;
    m_TmpChestData.reset();
    m_TmpIdx = -1;
    UserControl* control = UserControl::Instance;
    // On failure the slot keeps its chest and price, so the player can press it again.
    if (!control || !control->GetCurrency(ret, str, true)) return;
    if (magicBottle != 0) {
        if (BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView)) bar->ChangeMagicBottle(magicBottle);
    }
    if (!paid) return;
    GetReward(*paid);
    GetChest(slot);
}

// Pays straight into the saved data and returns the reward. If the chest record, player,
// configuration or tier is missing, it returns the previous m_TmpRewardData and pays nothing.
RewardData ChestView::GetReward(const ChestData& data) {
    UserControl* control = UserControl::Instance;
    Chest* chest = control ? control->GetChestsByID(data.F) : nullptr;
    SavedData* player = Player();
    if (!chest || !player || !GameConfig::Instance) return m_TmpRewardData;
    CheckSeasonDrops(ChestDrop::ChestReward);
    // Openings are counted per grade, and the count rises before the lookup, so the tier belongs
    // to this opening: a count going from 4 to 5 looks up 5.
    chest->C += 1;
    const ChestInfo* tier = GameConfig::Instance->m_ChestsConfig.GetChestInfoByIdx(chest->C);
    if (!tier) return m_TmpRewardData;
    // For grade 2, a roll of 25 against a v1 of 30 gives 25 * 30 / 100 = 7 fragments. With
    // BossCoins at 1000, a gold factor of 3 and a roll of 25, the gold is 750.
    m_TmpRewardData = ChestRolls::RollReward(data.F, *tier, BossCoins(), m_Random);
    RewardData& reward = m_TmpRewardData;
    if (CharacterData* first = control->GetCharacterDatasByID(reward.id1)) first->SetCount(reward.idx1, reward.dicValue[0]);
    if (CharacterData* second = control->GetCharacterDatasByID(reward.id2))
        second->SetCount(reward.idx2, reward.dicValue[1]);
    // The saved total is raised here and the bar is told the same amount separately, so the candy
    // is kept even when no bar is found.
    player->HalloweenCandy += reward.dicValue[2];
    if (BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView))
        bar->ChangeHalloweenCandy(reward.dicValue[2]);
    control->SetCoins(CoinType::GoldenCoin, reward.dicValue[3], false);
    // The popup comes last and only reports; the reward stands even if there is no TipsView to
    // show it.
    if (TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView)) {
        tips->ShowPopupReward(reward, data.F,
                              [this](CallbackType type, double value) { CallBaskButtonChest(type, value); });
    }
    return reward;
}

void ChestView::ButtonRefresh() {
    UserControl* control = UserControl::Instance;
    SavedData* player = Player();
    if (!player || !GameConfig::Instance) return;
    // The daily limit is tested before the video starts, so the player does not watch one for
    // nothing.
    if (player->ADChestDayCount >= GameConfig::Instance->ChestDayRefreshCount) {
        PanelError("本日刷新次已用完！");
        return;
    }
    if (PurchasePending()) {
        PendingToast();
        return;
    }
    wf::Handle<wf::Component> self(this);
    control->m_ADManager.ShowAD(
        [this, self](CallbackType type) {
            if (self.Get()) CallbackButtonRefresh(type);
        },
        ADFunType::AD_ChestRefresh, wf::Handle<wf::Object>(this));
}

// A cancelled video changes neither the slots nor the day's count. Otherwise the four paid slots
// are replaced, whatever they held, and one refresh is used up.
void ChestView::CallbackButtonRefresh(CallbackType type) {
    SavedData* player = Player();
    if (type == CallbackType::Cancel || !player) return;
    for (int slot = 3; slot < 7; ++slot) GetChest(slot);
    player->ADChestDayCount += 1;
    WriteRefreshCount();
}

void ChestView::CheckSeasonDrops(ChestDrop moment) {
    if (moment == ChestDrop::ChestReward) {
        SeasonDrops::ChestReward();
    } else {
        SeasonDrops::FreeChestOpened();
    }
}
