/*
 * Fills a panel with the player's lifetime figures and the attacker cards. Two paths write to it.
 * SetUI runs when the view is switched and as the equipment dialog's callback, and sets names,
 * combat values, icons and tap handlers. Update drives RefreshLines, which rewrites the figures,
 * picture edges and upgrade dots while the view is shown. Both need the m_Content that Awake
 * stores and return without it, and both match cards to attackers by position in GetMonsterDatas.
 */
#include "panels/StatisticsView.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "engine/ui/RectMask.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelToast.h"
#include "panels/PanelWiring.h"
#include "panels/ScrollContent.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

// Paired by index with the values array in SetUI: entry 0 labels values[0] and lands in
// "Text/Text1". Reordering one without the other puts figures under the wrong label.
constexpr TextType kCardLines[] = {TextType::WPText96, TextType::WPText97,  TextType::WPText98,
                                   TextType::WPText99, TextType::WPText100, TextType::WPText101};

// The soft edges are given in the card picture's pixels; the card's mask
// draws that picture at a tenth of its size.
constexpr float kSoftEdgeScale = 0.1f;

// Where the attacker cards begin in the scrolled content.
constexpr float kHeroOffset = 1250;

// Dereferences the config unchecked, so callers test GameConfig::Instance first.
const TextConfig& Texts() { return GameConfig::Instance->m_TextConfig; }

}  // namespace

void StatisticsView::Fields(wf::FieldList<StatisticsView>& f) {
    AddSystemViewFields(f);
    f.Add("m_Prefab", &StatisticsView::m_Prefab);
}

void StatisticsView::Awake() {
    // The keys are also the slot numbers handed to GetLevel, GetCount and SetEquipmentIcon, so
    // they must stay in step with the equipment data and not just with the child names.
    m_Dic = {{0, "Equipment_Weapon"}, {1, "Equipment_Helmet"}, {2, "Equipment_Armor"},
             {3, "Equipment_Accessory"}, {4, "Equipment_Boot"}, {5, "Equipment_Locked"}};
    // Has to come before the lookups below, because the widgets may arrive with the prefab it
    // loads.
    wf::GameObject* view = WakeHidden(m_Prefab);
    if (!view) return;
    m_Content = view->Find("Scroll View/Viewport/Content");
    SetTextAt(view, "Popup/Headline/Text", PanelText(TextType::ButtonStatistics));
    ToolsManager::OnClickAddListener(view->Find("Button"), [this] { ButtonHero(); }, AudioClipType::ButtonClick);
}

void StatisticsView::Update() {
    UserControl* control = UserControl::Instance;
    // With a deadline of 101, a frame at 100.5 is skipped and one at 101 redraws. The deadline
    // stands still while the panel is hidden, so a panel reopened after it has passed redraws on
    // its next Update.
    if (!control || !IsShown() || UpdateTimer > control->m_CurrentTimer) return;
    UpdateTimer = static_cast<float>(control->m_CurrentTimer + 1);
    RefreshLines();
}

void StatisticsView::RefreshLines() {
    UserControl* control = UserControl::Instance;
    SavedData* player = control ? control->m_SData.get() : nullptr;
    wf::GameObject* content = m_Content.Get();
    if (!player || !content || !GameConfig::Instance) return;
    const TextConfig& texts = Texts();
    wf::GameObject* list = content->Find("DarkArtsSum/List");
    auto line = [&](int n, const std::string& value, const std::string& of = std::string()) {
        // Relies on Statistic1 and the entries after it being consecutive in TextType: n = 3 gives
        // Statistic1 + 2 and the child "Text3". A non-empty `of` adds a second argument, for
        // figures such as "unlocked out of total".
        const TextType type = static_cast<TextType>(static_cast<int>(TextType::Statistic1) + n - 1);
        SetTextAt(list, "Text" + std::to_string(n), of.empty() ? texts.GetText(type, value) : texts.GetText(type, value, of));
    };
    const ChallengeData& challenge = player->ChallengeDatas;
    line(1, std::to_string(challenge.HL));
    line(2, std::to_string(challenge.KN));
    line(3, ToolsManager::NumFormat(player->MagicCoinHistory));
    line(4, std::to_string(player->ShowADCount));
    line(5, ToolsManager::SecondToHour2(player->AccumulatedGameTimer));
    line(6, ToolsManager::NumFormat(player->GoldenCoinHistory));
    line(7, ToolsManager::GetDateString(control->m_UData.FirstStartTimer));
    line(8, std::to_string(control->m_UData.AccumulatedDays));
    line(9, ToolsManager::SecondToHour2(player->MagicArrayNumUpTimer));
    line(10, std::to_string(control->GetInheritDatasUlockCount()), std::to_string(player->InheritDatas.size()));
    line(11, std::to_string(control->GetBuffDatasUlockCount()), std::to_string(player->BuffDatas.size()));
    line(12, std::to_string(control->GetAchievementDatasUlockCount()),
         std::to_string(GameConfig::Instance->m_AchievementsConfig.m_AchievementIDs.size()));
    line(13, std::to_string(control->GetBuildingDatasUlockCount()), std::to_string(player->BuildingDatas.size()));
    line(14, std::to_string(player->FreeADCount));

    int i = 0;
    for (const auto& [id, monster] : control->GetMonsterDatas()) {
        // The card number is the place in the iteration, not the attacker's id. The counter moves
        // on before the null check, so a missing card does not shift the later ones, and the log
        // has to subtract 1 to name it.
        wf::GameObject* card = content->Find("DarkArts" + std::to_string(i++));
        if (!card) {
            wf::Log::Error("DarkArts" + std::to_string(i - 1));
            continue;
        }
        // Only x of the two vectors is used: 180 * 0.1 gives an edge of 18 when unlocked, 600 *
        // 0.1 gives 60 when locked.
        if (auto* mask = card->Find("Image_Mask") ? card->Find("Image_Mask")->GetComponent<wf::RectMask>() : nullptr)
            mask->softness = (monster.S == InfoState::U ? m_Vector2Int1 : m_Vector2Int2).x * kSoftEdgeScale;
        const CharacterData* equipment = control->GetCharacterDatasByID(id);
        for (const auto& [k, name] : m_Dic) {
            // Stays null without equipment data or without a cost entry for the current level; the
            // dot is then switched off. Otherwise having exactly C2 pieces is already enough.
            const EqLvUpInfo* cost =
                equipment ? GameConfig::Instance->m_ChestsConfig.GetEqLvUpInfoByLevel(equipment->GetLevel(k)) : nullptr;
            SetActiveAt(card, name + "/Item/AmountCircle", cost && equipment->GetCount(k) >= cost->C2);
        }
    }
}

// Leaves "Text1" to "Text14" and the dots alone; those follow from RefreshLines on a later Update.
void StatisticsView::SetUI(CallbackType, double) {
    UserControl* control = UserControl::Instance;
    SavedData* player = control ? control->m_SData.get() : nullptr;
    wf::GameObject* content = m_Content.Get();
    if (!player || !content || !GameConfig::Instance) return;
    const TextConfig& texts = Texts();
    const MonstersConfig& monsters = GameConfig::Instance->m_MonstersConfig;
    SetTextAt(content, "DarkArtsSum/Att/Text", ToolsManager::NumFormat(player->BuildingsProduceSum2));
    int i = 0;
    for (auto& [id, monster] : control->GetMonsterDatas()) {
        wf::GameObject* card = content->Find("DarkArts" + std::to_string(i++));
        if (!card) {
            wf::Log::Error("DarkArts" + std::to_string(i - 1));
            continue;
        }
        SetActiveAt(card, "Button", false);
        SetActiveAt(card, "LV", false);
        const MonsterInfo* info = monsters.GetMonsterInfosByID(id);
        const MonsterFormInfo* form = info ? info->GetMonsterFormInfo(monster.Idx) : nullptr;
        SetTextAt(card, "Text/Name", form ? form->GetName() : std::string());
        const bool unlocked = monster.S == InfoState::U;
        const CharacterData* equipment = control->GetCharacterDatasByID(id);
        // An attacker without equipment data is computed with a default CharacterData, since the
        // two calls below take one in any case.
        const CharacterData eq = equipment ? *equipment : CharacterData{};
        const std::string values[] = {
            ToolsManager::NumFormat(monsters.GetAttSum(monster, SkillAttType::NormalAttack, false)),
            ToolsManager::NumFormat(monsters.GetAttackSpeed(monster)),
            ToolsManager::NumFormat(monsters.GetNumber(monster)),
            ToolsManager::NumFormat(monsters.GetCD(monster)),
            ToolsManager::NumFormat(monsters.GetSkillPro(monster, eq)),
            ToolsManager::NumFormat(monsters.GetCriticalPro(monster, eq)),
        };
        for (int line = 0; line < 6; ++line) {
            SetTextAt(card, "Text/Text" + std::to_string(line + 1),
                      texts.GetText(kCardLines[line], unlocked ? values[line] : std::string("???")));
        }
        // The handlers run after this loop has ended, so they capture a plain copy of the id.
        const int attacker = id;
        for (const auto& [k, name] : m_Dic) {
            wf::GameObject* slot = card->Find(name);
            if (!slot) continue;
            SetTextAt(slot, "Item/LV", texts.GetText(TextType::LV, equipment ? equipment->GetLevel(k) : 0));
            SetEquipmentIcon(slot->Find("Item/Image_Icon"), id, k);
            ToolsManager::OnClickAddListener(slot, [this, attacker] { ButtonEquipment(attacker); },
                                             AudioClipType::ButtonClick);
        }
        ToolsManager::OnClickAddListener(card->Find("Image_Mask"), [this, attacker] { ButtonEquipment(attacker); },
                                         AudioClipType::ButtonClick);
    }
    SetTextAt(content, "DarkArtsSum/Text", texts.GetText(TextType::WPText95));
    SetTextAt(content, "DarkArtsSum/List/Name", texts.GetText(TextType::Statistic, control->GetUserName()));
    SetTextAt(content, "DarkArtsSum/List/Text0", texts.GetText(TextType::Statistic0, control->GetGUID()));
}

// The content sits in "Viewport" inside "Scroll View", so its grandparent is where a ScrollContent
// is looked for. Without one the content is moved directly, which also sets its x to 0.
void StatisticsView::ButtonHero() {
    wf::GameObject* content = m_Content.Get();
    wf::GameObject* scroll = content && content->Parent() ? content->Parent()->Parent() : nullptr;
    if (ScrollContent* scrolled = scroll ? scroll->GetComponent<ScrollContent>() : nullptr) {
        scrolled->SetOffset(kHeroOffset);
    } else if (content) {
        content->Transform().anchoredPosition = {0, kHeroOffset};
    }
}

void StatisticsView::ButtonEquipment(int id) {
    UserControl* control = UserControl::Instance;
    MonsterData* monster = control ? control->GetMonsterDataByID(id) : nullptr;
    if (!monster) return;
    // A locked attacker gets an error toast instead of the dialog.
    if (monster->S != InfoState::U) {
        PanelError("请在糖果乐园解锁魔法球");
        return;
    }
    // SetUI is the dialog's callback, so slot levels and combat values are redrawn after a change
    // made there.
    if (TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView))
        tips->ShowEquipmentsInfo(id, [this](CallbackType type, double value) { SetUI(type, value); });
}
