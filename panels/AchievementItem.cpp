/*
 * Fills one achievement row and pays its reward. The row's dataIndex picks a group in the
 * catalogue, GetBuy walks that group against the player's records to find the rung on show, and
 * updateItem draws it. onClick passes the group's type to AchievementsButton, which hands
 * ClaimReward a payment function; the payment's answer then redraws the row and the red dot.
 */
#include "panels/AchievementItem.h"

#include <string>

#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "panels/AchievementsView.h"
#include "panels/RowWidgets.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

const AchievementsConfig* Catalogue() { return GameConfig::Instance ? &GameConfig::Instance->m_AchievementsConfig : nullptr; }

// Reward kinds other than M and G give an empty line. GameConfig::Instance is used untested, so
// the caller must have found the catalogue first, as updateItem does.
std::string RewardText(const AchievementInfo& info) {
    const TextConfig& texts = GameConfig::Instance->m_TextConfig;
    if (info.rewardType == RewardType::M) return texts.GetText(TextType::ManaPotionDesc, info.Value);
    if (info.rewardType == RewardType::G) return texts.GetText(TextType::GoldDesc, info.Value);
    return "";
}

void CheckRedDot() {
    if (AchievementsView* panel = UIControl::Find<AchievementsView>(ViewType::AchievementsView)) panel->CheckRedDot();
}

}  // namespace

void AchievementItem::Awake() {
    wf::GameObject& row = Owner();
    m_ButtonTr = RowChild(row, "ButtonTr");
    Name = RowChild(row, "Name");
    ItemIcon = RowChild(row, "IconBg/ItemIcon");
    Desc1 = RowChild(row, "Desc1");
    Desc2 = RowChild(row, "Desc2");
    Bar = RowChild(row, "Bar");
}

int AchievementItem::SourceCount() const {
    const AchievementsConfig* catalogue = Catalogue();
    return catalogue ? static_cast<int>(catalogue->GetAch().size()) : 0;
}

int AchievementItem::GetBuy() const {
    const AchievementsConfig* catalogue = Catalogue();
    UserControl* control = UserControl::Instance;
    // Missing data or an unset index gives the same -1 as a fully claimed group, so a caller
    // cannot tell the two apart.
    if (dataIndex < 0 || !catalogue || !control || !control->m_SData) return -1;
    const UnlockType type = catalogue->GetAchTypeByIdx(dataIndex);
    const AchievementsConfig::AchievementInfos* group = catalogue->GetAchievementInfos(type);
    if (!group) return -1;
    int position = 0;
    // Counts places in the group's own order, not ids: records in the states B, B, U give 2. A
    // rung without a record stops the walk just as an unclaimed one does.
    for (const auto& [id, info] : *group) {
        const AchievementData* record = control->GetAchievementDatasByID(type, id);
        if (!record || record->S != InfoState::B) return position;
        ++position;
    }
    return -1;
}

void AchievementItem::updateItem() {
    const AchievementsConfig* catalogue = Catalogue();
    GameConfig* hub = GameConfig::Instance;
    if (dataIndex < 0 || !catalogue) return;
    const AchievementsConfig::AchievementInfos* group = catalogue->GetAchievementInfos(catalogue->GetAchTypeByIdx(dataIndex));
    if (!group || group->size() == 0) return;
    const int current = GetBuy();
    // With nothing left to claim the last rung is shown, index 4 in a group of 5. The return for
    // an empty group above keeps size() - 1 a valid index.
    const AchievementInfo& info = group->ValueAt(current < 0 ? group->size() - 1 : static_cast<size_t>(current));
    SetRowText(Name, info.GetName());
    SetRowSprite(ItemIcon, info.Icon);
    SetRowText(Desc1, info.GetDesc());
    SetRowText(Desc2, RewardText(info));
    bool reached = false;
    if (current < 0) {
        ToolsUI::SetBar(Bar.Get(), 1, 1, "MAX");
    } else {
        // Progress is measured against Primary2: 30 of 50 leaves the button gray, 50 or more
        // enables it. The branch for a finished group never sets `reached`, so its button stays
        // disabled.
        const double p = hub->GetUnlockTypeValue(info.ID, info.unlockType, info.Primary1, info.Primary2);
        reached = p >= info.Primary2;
        ToolsUI::SetBar(Bar.Get(), p, info.Primary2,
                        hub->m_TextConfig.GetText(TextType::WPText29, ToolsManager::NumFormat(p),
                                                  ToolsManager::NumFormat(info.Primary2)));
    }
    ToolsUI::SetButton(m_ButtonTr.Get(), reached ? "Teal 1" : "Gray 1");
    ToolsUI::SetButtonInteractable(m_ButtonTr.Get(), reached);
}

void AchievementItem::onClick() {
    const AchievementsConfig* catalogue = Catalogue();
    if (dataIndex < 0 || !catalogue) return;
    AchievementsButton(catalogue->GetAchTypeByIdx(dataIndex));
    if (FeelControl::Instance) FeelControl::Instance->PlayClickAudioSource(AudioClipType::ButtonClick);
    // Covers a reward settled during the call; an answer that comes later redraws the row from the
    // payment's own callback.
    updateItem();
}

void AchievementItem::AchievementsButton(UnlockType type) {
    GameConfig* hub = GameConfig::Instance;
    UserControl* control = UserControl::Instance;
    if (!hub || !control) return;
    // The answer may come after the row is destroyed, so the callback keeps a handle and tests it
    // before redrawing. The claim itself does not depend on the row.
    wf::Handle<AchievementItem> self = this;
    // ClaimReward marks the rung claimed on payment; this row redraws and the
    // dot is recomputed then, and a failed answer is told to the player.
    const auto pay = [hub, self](RewardType kind, int32_t value, CallbackFun5 done) {
        return hub->ReceiveOther(kind, value, [done, self](bool paid, const std::string& str, int amount) {
            // Has to run before the redraw below: it settles the rung's state, which updateItem
            // and CheckRedDot then read.
            done(paid, str, amount);
            if (!paid && GameConfig::Instance) {
                if (TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView)) {
                    tips->ShowInformation(TextType::InformationErrorTitle,
                                          GameConfig::Instance->m_TextConfig.GetText(TextType::Config62), 2);
                }
            }
            if (AchievementItem* row = self.Get()) row->updateItem();
            CheckRedDot();
        });
    };
    hub->m_AchievementsConfig.ClaimReward(type, control->m_SData, pay);
    // Runs whether or not a payment was started or answered, so the dot follows the state that
    // ClaimReward has just left.
    CheckRedDot();
}
