// The dialog layer's chest reward popup and equipment dialog.
#include <string>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "core/scenes/ToolsUI.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "panels/BaseBarView.h"
#include "panels/ChestRolls.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelToast.h"
#include "panels/PanelWiring.h"
#include "panels/StatisticsView.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

// The bar colour of each attacker in the equipment dialog.
constexpr std::pair<int, const char*> kBarColours[] = {
    {2000, "#627486"}, {2001, "#4471AB"}, {2002, "#4C6B2F"}, {2003, "#C05224"},
    {2004, "#9E49FF"}, {2005, "#920F2B"}, {2006, "#FFFFFF"},
};

// The bonus text of each slot: attack, attack, gold, gold, skill, critical chance.
constexpr TextType kSlotTexts[] = {TextType::WPText106, TextType::WPText106, TextType::WPText109,
                                   TextType::WPText109, TextType::WPText107, TextType::WPText108};

// Gives the form the attacker has reached: the player's saved Idx picks it from the attacker's
// configured forms. Any missing link (no UserControl, no saved data, no config entry) gives
// nullptr, so callers must fall back, here to an empty name or icon.
const MonsterFormInfo* CurrentForm(int id) {
    UserControl* control = UserControl::Instance;
    const MonsterData* data = control ? control->GetMonsterDataByID(id) : nullptr;
    const MonsterInfo* info = GameConfig::Instance ? GameConfig::Instance->m_MonstersConfig.GetMonsterInfosByID(id) : nullptr;
    return data && info ? info->GetMonsterFormInfo(data->Idx) : nullptr;
}

// Logs the row number when the row or the panel itself is missing; callers only need to test for
// nullptr.
wf::GameObject* EquipmentRow(wf::GameObject* panel, int i) {
    wf::GameObject* row = panel ? panel->Find("Scroll View/Viewport/Content/Item" + std::to_string(i)) : nullptr;
    if (!row) wf::Log::Error("i:" + std::to_string(i));
    return row;
}

// GetAtt is taken as a fraction: a bonus of 0.25 goes to the formatter as 25. The percent sign is
// not added here.
std::string Percent(int slot, int level) { return ToolsManager::NumFormat(MonstersConfig::GetAtt(slot, level) * 100); }

// The chest shakes shut for a moment, then shows itself open.
void PlayChestOpening(wf::GameObject* chest) {
    wf::GameObject* closed = chest ? chest->Find("Image_Chest_Close") : nullptr;
    wf::GameObject* open = chest ? chest->Find("Image_Chest_Open") : nullptr;
    if (!closed || !open) return;
    // A popup reopened during the shake would otherwise start with the old tween still running and
    // a half-scaled lid, so the tween is killed before scale and visibility are reset.
    wf::Tweens::Kill(*closed);
    closed->Transform().localScale = {1, 1, 1};
    closed->SetActive(true);
    open->SetActive(false);
    // The tween completes in a later frame, when either object may be gone. The callback therefore
    // holds handles and tests each one instead of keeping raw pointers.
    wf::Handle<wf::GameObject> closedHandle = closed->GetHandle();
    wf::Handle<wf::GameObject> openHandle = open->GetHandle();
    // Two yoyo loops carry the scale to 1.15 and back to 1, so the closed picture is at its normal
    // size when it is swapped for the open one.
    wf::Tweens::Scale(*closed, 1.15f, 0.2f).SetLoops(2, wf::LoopType::Yoyo).OnComplete([closedHandle, openHandle] {
        if (wf::GameObject* c = closedHandle.Get()) c->SetActive(false);
        if (wf::GameObject* o = openHandle.Get()) o->SetActive(true);
    });
}

}  // namespace

// For example, id 2003 with slot 4 asks for the icon "2003_4", while slot 0 takes the icon name
// from the current form. Without a form, slot 0 passes an empty name.
void SetEquipmentIcon(wf::GameObject* image, int id, int slot) {
    if (slot == 0) {
        const MonsterFormInfo* form = CurrentForm(id);
        SetPanelSprite(image, form ? form->Icon : std::string());
    } else {
        SetPanelIcon(image, std::to_string(id) + "_" + std::to_string(slot));
    }
}

void TipsView::ShowPopupReward(const RewardData& rewardData, int f, CallbackFun1 call) {
    ShowButtonBG(call, 0, true);
    // Fetched without showing it, unlike Open: the panel stays hidden until its rows are filled.
    wf::GameObject* panel = GetTipsDic(TipsType::PopupReward);
    if (!panel || !GameConfig::Instance) return;
    const TextConfig& texts = GameConfig::Instance->m_TextConfig;
    WireButton(
        panel->Find("ButtonPlay"), TextType::Empty,
        [this, call] {
            // The layer closes first because Close hides every registered panel; called after the
            // callback, it would also hide a dialog the callback had just opened.
            Close();
            if (call) call(CallbackType::Cancel, 0);
            // The panel is shown before ButtonHero selects the attacker cards on it.
            if (UIControl::Instance) UIControl::Instance->ViewShow(ViewType::StatisticsView);
            if (StatisticsView* statistics = UIControl::Find<StatisticsView>(ViewType::StatisticsView))
                statistics->ButtonHero();
        },
        AudioClipType::ButtonSoft);
    // The grade is appended to a fixed "0": grade 3 gives "Icon_Chest_Close_03" and
    // "Icon_Chest_Open_03".
    SetPanelIcon(panel->Find("Anim_Open_Chest/Chest/Image_Chest_Close"), "Icon_Chest_Close_0" + std::to_string(f));
    SetPanelIcon(panel->Find("Anim_Open_Chest/Chest/Image_Chest_Open"), "Icon_Chest_Open_0" + std::to_string(f));
    for (int row = 1; row <= 4; ++row) {
        wf::GameObject* item = panel->Find("Anim_Open_Chest/Chest/RewardList/Item (" + std::to_string(row) + ")");
        if (!item) {
            wf::Log::Error(std::to_string(row));
            return;
        }
        // Rows count from 1 but the reward keys from 0, so row 3 reads key 2. A key without an
        // entry shows as 0.
        const double* amount = rewardData.dicValue.Find(row - 1);
        SetTextAt(item, "TextAmount", texts.GetText(TextType::FontStyle, ToolsManager::NumFormat(amount ? *amount : 0)));
        // Only the two fragment rows depend on which attacker and slot were rolled; rows 3 and 4
        // keep the picture they have.
        if (row == 1) SetEquipmentIcon(item->Find("Icon/Image_Icon"), rewardData.id1, rewardData.idx1);
        if (row == 2) SetEquipmentIcon(item->Find("Icon/Image_Icon"), rewardData.id2, rewardData.idx2);
    }
    // Activated only after all four rows were found and filled, then the opening animation starts
    // on the visible chest.
    panel->SetActive(true);
    PlayChestOpening(panel->Find("Anim_Open_Chest/Chest"));
}

// One panel serves all attackers, so each opening has to replace the name, the portrait and every
// button action left by the previous id.
void TipsView::ShowEquipmentsInfo(int id, CallbackFun1 call) {
    ShowButtonBG(call, 0, true);
    wf::GameObject* panel = Open(TipsType::EquipmentsInfo);
    if (!panel) return;
    const MonsterFormInfo* form = CurrentForm(id);
    SetTextAt(panel, "Popup/Headline/Text", form ? form->GetName() : std::string());
    // Switches on the portrait of this id and switches off the other six; an id outside 2000 to
    // 2006 leaves none showing.
    for (int a = 2000; a <= 2006; ++a) SetActiveAt(panel, "Popup/Icon/Icon" + std::to_string(a), a == id);
    WireButton(panel->Find("Popup/Close Button"), TextType::Empty, Answer(call, CallbackType::Confirm, 0),
               AudioClipType::ButtonClick);
    for (int i = 0; i < 6; ++i) {
        wf::GameObject* row = EquipmentRow(panel, i);
        if (!row) return;
        // The id and slot are captured by value, so a press acts on the attacker this opening was
        // for. It does not go through Answer, which would close the layer.
        WireButton(row->Find("Button Rewards"), TextType::Empty, [this, id, i] { ButtonEquipmentLvUp(id, i); },
                   AudioClipType::ButtonClick);
        SetEquipmentsInfo(id, i);
    }
}

// Reads everything afresh from the player's data and the config, so it serves both the first fill
// and the redraw after a level-up. It changes no player data.
void TipsView::SetEquipmentsInfo(int id, int i) {
    wf::GameObject* row = EquipmentRow(GetTipsDic(TipsType::EquipmentsInfo), i);
    UserControl* control = UserControl::Instance;
    CharacterData* equipment = control ? control->GetCharacterDatasByID(id) : nullptr;
    if (!row || !equipment || !GameConfig::Instance) return;
    const GameConfig& config = *GameConfig::Instance;
    const TextConfig& texts = config.m_TextConfig;
    SetEquipmentIcon(row->Find("Icon/Image_Icon"), id, i);
    const int lv = equipment->GetLevel(i);
    const double n = equipment->GetCount(i);
    // The price is looked up by the current level. No entry means there is no further level, and
    // that decides between the two layouts below.
    const EqLvUpInfo* cost = config.m_ChestsConfig.GetEqLvUpInfoByLevel(lv);
    const TextType statText = i >= 0 && i < 6 ? kSlotTexts[i] : TextType::WPText106;
    wf::GameObject* button = row->Find("Button Rewards");
    wf::GameObject* bar = row->Find("Text/Bar");
    std::string stat;
    if (cost) {
        if (button) button->SetActive(true);
        // The price is passed as a negative amount, since it is a deduction: a C1 of 50 becomes
        // -50.
        ToolsUI::SetButton(button, ButtonType::HalloweenCandy, -cost->C1);
        SetTextAt(row, "Text/TextAmount",
                  texts.GetText(TextType::WPText39, ToolsManager::NumFormat(n), ToolsManager::NumFormat(cost->C2)));
        ToolsUI::SetBar(bar, n, cost->C2, "");
        // Shows the bonus now and after the step: at level 4 the text receives the values of
        // levels 4 and 5.
        stat = texts.GetText(statText, Percent(i, lv), Percent(i, lv + 1));
    } else {
        if (button) button->SetActive(false);
        SetTextAt(row, "Text/TextAmount", texts.GetText(TextType::WPText39, ToolsManager::NumFormat(n), "未知"));
        // At the top level the bar shows full: there is nothing left to collect.
        ToolsUI::SetBar(bar, 1, 1, "");
        stat = texts.GetText(statText, Percent(i, lv), "未知");
    }
    SetTextAt(row, "Text/TextQuestName", stat);
    SetTextAt(row, "Icon/LV", texts.GetText(TextType::LV, lv));
    // An id not in the table, or a colour that does not parse, leaves the fill colour unchanged.
    for (const auto& [attacker, colour] : kBarColours) {
        if (attacker != id) continue;
        wf::GameObject* fill = bar ? bar->Find("Mask/Bar (Color)") : nullptr;
        if (auto* image = fill ? fill->GetComponent<wf::Image>() : nullptr) {
            if (auto parsed = wf::Color::FromHex(colour)) image->color = *parsed;
        }
    }
}

// All checks come before the first deduction, so candy and fragments are either both spent or both
// left alone. The price is read once, at the old level, and used for checks and deductions alike.
void TipsView::ButtonEquipmentLvUp(int id, int i) {
    UserControl* control = UserControl::Instance;
    SavedData* player = control ? control->m_SData.get() : nullptr;
    CharacterData* equipment = control ? control->GetCharacterDatasByID(id) : nullptr;
    if (!player || !equipment || !GameConfig::Instance) return;
    const EqLvUpInfo* cost = GameConfig::Instance->m_ChestsConfig.GetEqLvUpInfoByLevel(equipment->GetLevel(i));
    if (!cost) {
        PanelError("不能升级！");
        return;
    }
    // An exact amount is enough: with C1 at 50, 50 candies pass and 49 are refused. The fragment
    // check works the same way.
    if (player->HalloweenCandy < cost->C1) {
        PanelError("玉米糖不足！");
        return;
    }
    if (equipment->GetCount(i) < cost->C2) {
        PanelError("装备碎片不足！");
        return;
    }
    player->HalloweenCandy -= cost->C1;
    // The bottom bar is told the change, not the new total, and only if it exists; the balance
    // itself has already been reduced above.
    if (BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView)) bar->ChangeHalloweenCandy(-cost->C1);
    equipment->DelCount(i, cost->C2);
    equipment->SetLevel(i);
    // Runs after the level change so that production is worked out from the new level; the row is
    // redrawn last, when count and level are both final.
    control->CalcBuildingsProduce();
    SetEquipmentsInfo(id, i);
}
