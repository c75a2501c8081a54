// The rules of the hub: the effect rule turns one effect row of a bought
// recipe or rebirth node into a change of the effect table, a building's
// multipliers or an attacker record; the unlock rule tests one unlock
// condition against the player state and gives its progress; the reward rule
// pays an achievement's or an ad counter's reward. They keep no state.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/loop/PurchaseRules.h"
#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "core/loop/PlayerState.h"
#include "core/view/MiniGamePort.h"
#include "core/view/ViewPort.h"
#include "tables/GameConfig.h"

namespace {

void LogEffect(int id, EffectType type) {
    wf::Log::Error("id:" + std::to_string(id) + ",effectType:" + NameOf(type));
}

void LogUnlock(int id, UnlockType type) {
    wf::Log::Error("id:" + std::to_string(id) + ",UnlockType:" + NameOf(type));
}

void LogReward(RewardType type, int value) {
    wf::Log::Error("RewardType:" + NameOf(type) + ",Value:" + std::to_string(value));
}

// Drops the fraction, so 1001.9 names record 1001. The range test is written as a negation because
// NaN fails both comparisons and must also end up as 0.
int Truncated(double value) {
    // Row numbers name records; anything outside int names none.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(value);
}

// Effect 9: the value is the attacker id, a point and the form 1-6 (2001.3 is
// form 3 of 2001). The digit is rounded, not truncated: 2001.3 is stored as
// 2001.2999..., whose truncated digit would name form 2. A node never lowers
// a form already reached; unlocking a form unlocks the attacker.
bool UnlockMonsterForm(UserControl& control, int id, double value) {
    // The upper bound is strict so that the floored value fits an int. NaN, infinity and negative
    // values fall through as form 0, which the range check below refuses.
    const bool readable = std::isfinite(value) && value >= 0 && value < std::numeric_limits<int>::max();
    const double whole = readable ? std::floor(value) : 0;
    const long form = readable ? std::lround((value - whole) * 10) : 0;
    // A whole number such as 2001 has form 0 and is refused. So is 2001.96, whose digit rounds to
    // 10 rather than carrying over into attacker 2002.
    if (form < 1 || form > 6) {
        wf::Log::Error("id:" + std::to_string(id) + ",UnlockMonsterID:" + ToolsManager::NumberText(value));
        return false;
    }
    MonsterData* record = control.GetMonsterDataByID(static_cast<int>(whole));
    if (record == nullptr) return false;
    // Idx counts from 0, so form 3 is stored as 2. Equality has to pass too: form 1 on a record
    // with Idx 0 leaves the index as it is but still unlocks the attacker.
    if (form - 1 >= record->Idx) {
        record->Idx = static_cast<int>(form - 1);
        record->S = InfoState::U;
    }
    // Also true when the record was already at a higher form, because the row was valid and simply
    // had nothing to raise.
    return true;
}

// The kinds whose progress is one measure of the player state (the
// per-building and per-chest kinds aside).
bool HasProgress(UnlockType type) {
    // This list and the last switch of GetUnlockTypeValue must stay in step: a kind added only
    // here would land in that switch's default and be measured by the MagicCoinRound balance.
    switch (type) {
        case UnlockType::CumulativeLogin:
        case UnlockType::GoldenSumCoin:
        case UnlockType::SecondProduceCoin:
        case UnlockType::KillMonstersGetCoin:
        case UnlockType::BuildingLowestLevel:
        case UnlockType::BuildingTotalLevelUp:
        case UnlockType::BuffsNum:
        case UnlockType::ClickGoldenCookiesNum:
        case UnlockType::ChristmaLevel:
        case UnlockType::BuyEggs:
        case UnlockType::MagicStartNum:
        case UnlockType::InheritsNum:
        case UnlockType::QualityLevel:
        case UnlockType::BuildingTotalGetCoin:
        case UnlockType::AchievementsNum:
        case UnlockType::ParadiseCoinNum:
            return true;
        default:
            return false;
    }
}

// Normal attack of the hero 2000, as the attacker row and the statistics show
// it (no equipment record counts as no equipment).
double HeroAttack(const GameConfig& hub, UserControl& control) {
    const MonsterData* hero = control.GetMonsterDataByID(2000);
    if (hero == nullptr) return 0;
    return hub.m_MonstersConfig.GetAttSum(*hero, SkillAttType::NormalAttack, false);
}

int BoughtEasterRecipes(UserControl& control, const MiniGamePort& games) {
    int count = 0;
    // Only the ids matter for the count; the value stored beside each id is not used.
    for (const auto& [id, kind] : games.EasterUpgrade()) {
        count += control.CheckBuffBuy(id) ? 1 : 0;
    }
    return count;
}

}  // namespace

// Routes a row by the numeric value of its type: 2 to 9 go to AddSpecial, 11 to 29 multiply the
// table entry, 31 to 38 overwrite it, and the rest are logged, except Empty, which is refused
// silently. Rows of 2 and 3 therefore leave a factor of 6 on a multiplied type, but just 3 on an
// overwritten one, where the last row applied wins. Renumbering EffectType would change these
// routes.
bool GameConfig::SwitchEffectType(int id, EffectType effectType, int targetID, double targetVal) {
    const int type = static_cast<int>(effectType);
    if (effectType == EffectType::Empty) return false;
    if (type >= 2 && type <= 9) return AddSpecial(id, effectType, targetID, targetVal);
    const bool multiplied = type >= 11 && type <= 29;
    if (!multiplied && !(type >= 31 && type <= 38)) {
        LogEffect(id, effectType);
        return false;
    }
    UserControl* control = ControlWithPlayer();
    if (control == nullptr) return false;
    if (multiplied) {
        control->MultEffectDataValue(effectType, id, targetVal);
    } else {
        control->SetEffectDataValue(effectType, id, targetVal);
    }
    return true;
}

// Handles the types that need more than one plain write to the table. True means the row was
// understood, not that a value changed: a label recipe whose condition isn't met also answers
// true.
bool GameConfig::AddSpecial(int id, EffectType effectType, int targetID, double targetVal) {
    const int type = static_cast<int>(effectType);
    // Besides guarding direct calls, this test is what lets the default case below assume type 9.
    if (type < 2 || type > 9) {
        LogEffect(id, effectType);
        return false;
    }
    UserControl* control = ControlWithPlayer();
    if (control == nullptr) return false;
    BuildingInfo* building = nullptr;
    // Types 2 to 5 name a building in targetID. The first four cases use the pointer without a
    // check, so each of them must lie in this range.
    if (type <= 5) {
        // The lookup logs a building without a row; nothing changes then.
        building = m_BuildingsConfig.GetBuildingInfosByID(targetID);
        if (building == nullptr) return false;
    }
    switch (effectType) {
        case EffectType::BuildingProduce:
            building->LevelPro *= targetVal;
            return true;
        case EffectType::BuildingProduceHierarchyLabel: {
            const BuffInfo* recipe = m_BuffsConfig.GetBuffInfosByID(id);
            if (recipe == nullptr) return false;
            // Both table values must reach the recipe's own numbers: with HierarchyLabel at 2, a
            // recipe of stratum 3 multiplies nothing. The test is made once, when the row is
            // applied, so raising the two values later takes effect only when the recipes are
            // applied again.
            if (control->GetEffectDataValue(EffectType::HierarchyLabel) >= recipe->stratum &&
                control->GetEffectDataValue(EffectType::HierarchyLabelBuilding) >= recipe->group) {
                building->HierarchyLabelPro *= targetVal;
            }
            return true;
        }
        case EffectType::BuildingPrice:
            building->BuyPro *= targetVal;
            return true;
        case EffectType::MinerProduce:
            // Assigned, unlike the factors above: a later row for the same building replaces the
            // count instead of building on it.
            building->MinerCount = targetVal;
            return true;
        case EffectType::MonsterTypeProduce: {
            // The first record is the hero, which never counts.
            bool first = true;
            // Adds the value once per attacker whose state is not N, so three of them and a value
            // of 0.1 add 0.3. Skipping the hero depends on the record order of the map, not on an
            // id.
            for (const auto& [monster, record] : control->GetMonsterDatas()) {
                if (!first && record.S != InfoState::N) {
                    control->AddEffectDataValue(EffectType::MonsterProduce, id, targetVal);
                }
                first = false;
            }
            return true;
        }
        case EffectType::GlitterVeilProduce:
            // The amount is fixed; the row's own value is ignored.
            control->AddEffectDataValue(EffectType::GlitterVeilInterruption, id, 0.1);
            return true;
        case EffectType::Qimeila:
            // One recipe changes three entries with fixed numbers, again ignoring the row's value.
            // Starting from Rebuild's 0.3, the first entry becomes about 0.343, and the second
            // goes from 10800 to 97200.
            control->MultEffectDataValue(EffectType::OfflineRevenuePro, id, 1.14286);
            control->SetEffectDataValue(EffectType::OfflineRevenueBestSecondTime, id, 97200);
            control->MultEffectDataValue(EffectType::CoordinationTotalPricePro, id, 0.98);
            return true;
        default:  // UnlockMonsterID
            // The attacker id is packed into targetVal, so targetID plays no part here.
            return UnlockMonsterForm(*control, id, targetVal);
    }
}

// Answers whether a condition is met. Types that need no player are settled first; a few kinds
// then have their own test, and the others compare the progress from GetUnlockTypeValue with
// primary2. For conditions about a certain record, primary1 holds its id.
bool GameConfig::SwitchUnlockType(int id, UnlockType unlockType, double primary1, double primary2) {
    const int type = static_cast<int>(unlockType);
    if (type < 0 || type > 49 || unlockType == UnlockType::AchievementsStart ||
        unlockType == UnlockType::AchievementsEnd || unlockType == UnlockType::BuyBiscuit) {
        LogUnlock(id, unlockType);
        return false;
    }
    // Empty means no condition, so it has to be answered before the progress is asked:
    // GetUnlockTypeValue gives 0 for it, which would fail any positive target.
    if (unlockType == UnlockType::Empty) return true;
    if (unlockType == UnlockType::UnlockedFunction) return false;
    UserControl* control = ControlWithPlayer();
    if (control == nullptr) return false;
    switch (unlockType) {
        // Kept out of the default branch because the target isn't always primary2: id 10000 still
        // compares with primary1, while 10001 compares with primary2.
        case UnlockType::GoldenSumCoin:
            // Recipe rows keep the amount in primary1; achievement ids all lie above 10000.
            return control->GetCoins(CoinType::GoldenCoinSum) >= (id > 10000 ? primary2 : primary1);
        case UnlockType::BuildingLowestLevel:
            // The first building below the target settles the answer. With no building records at
            // all, the condition counts as met.
            for (const auto& [building, record] : control->GetBuildingDatas()) {
                if (record.L < primary2) return false;
            }
            return true;
        case UnlockType::QualityLevel: {
            const BuildingStatisticsData* record =
                control->m_SData->BuildingStatisticsDatas.Find(Truncated(primary1));
            // A missing record fails even for a target of 0, whereas the default branch would read
            // it as 0 and pass.
            return record != nullptr && record->Q >= primary2;
        }
        case UnlockType::BuyInheritID:
            return control->CheckInheritBuy(Truncated(primary1));
        case UnlockType::BuyBuffID:
            return control->CheckBuffBuy(Truncated(primary1));
        case UnlockType::BuyAchievementID: {
            const int achievement = Truncated(primary1);
            // Achievement records are looked up by type and id together, so the type is first
            // derived from the id. Only state U counts as reached.
            const AchievementData* record =
                control->GetAchievementDatasByID(m_AchievementsConfig.GetAchTypeByID(achievement), achievement);
            return record != nullptr && record->S == InfoState::U;
        }
        default:
            // The comparison is inclusive: a building at level 25 meets a target of 25.
            return GetUnlockTypeValue(id, unlockType, primary1, primary2) >= primary2;
    }
}

// Gives the current measure behind a condition, for showing progress as well as for the test
// above. The target parameter is unnamed because the measure doesn't depend on it. A missing
// record, player or mini-game port reads as 0.
double GameConfig::GetUnlockTypeValue(int id, UnlockType unlockType, double primary1, double) {
    const int type = static_cast<int>(unlockType);
    if (unlockType == UnlockType::Empty || unlockType == UnlockType::UnlockedFunction) {
        wf::Log::Info("unlockType:" + NameOf(unlockType));
        return 0;
    }
    // Types 22 to 41 all measure the level of the building named by primary1, just as
    // BuildingLevelUp does, and types 16 to 20 read a chest's counter. Unsupported types are
    // logged before the player is looked up, so they show up in the log even when no player is
    // loaded.
    const bool perBuilding = unlockType == UnlockType::BuildingLevelUp || (type >= 22 && type <= 41);
    const bool perChest = type >= 16 && type <= 20;
    if (!perBuilding && !perChest && !HasProgress(unlockType)) {
        LogUnlock(id, unlockType);
        return 0;
    }
    UserControl* control = ControlWithPlayer();
    if (control == nullptr) return 0;
    if (perBuilding) {
        const BuildingData* record = control->GetBuildingInfoDataByID(Truncated(primary1));
        return record != nullptr ? record->L : 0;
    }
    if (perChest) {
        const Chest* record = control->m_SData->Chests.Find(Truncated(primary1));
        return record != nullptr ? record->C : 0;
    }
    // The player state is used without a null check here and in the chest branch; both rely on
    // ControlWithPlayer returning null when there is none.
    const SavedData& data = *control->m_SData;
    switch (unlockType) {
        case UnlockType::CumulativeLogin:
            return control->m_UData.AccumulatedDays;
        case UnlockType::GoldenSumCoin:
        // Both kinds share the GoldenCoinSum total, so they differ only in the targets of their
        // rows.
        case UnlockType::BuildingTotalGetCoin:
            return control->GetCoins(CoinType::GoldenCoinSum);
        case UnlockType::SecondProduceCoin:
            // The measure is the hero's normal attack, not a rate of coins, and it is 0 without a
            // hero record.
            return HeroAttack(*this, *control);
        case UnlockType::KillMonstersGetCoin:
            return data.ChallengeDatas.KN;
        case UnlockType::BuildingLowestLevel:
            return control->GetBuildingsMinLevel(0);
        case UnlockType::BuildingTotalLevelUp:
            return control->GetBuildingLevelSum();
        case UnlockType::BuffsNum:
            return control->GetBuffDatasUlockCount();
        case UnlockType::ClickGoldenCookiesNum:
            return data.DevilsEyeClickGoldenCookiesNum;
        case UnlockType::ChristmaLevel:
            // The port can be null, in which case the progress is 0 and a positive target stays
            // unmet.
            return MiniGames() ? MiniGames()->ChristmasUpgrade1Buy() : 0;
        case UnlockType::BuyEggs:
            return MiniGames() ? BoughtEasterRecipes(*control, *MiniGames()) : 0;
        case UnlockType::MagicStartNum:
            return data.MagicArrayNum;
        case UnlockType::InheritsNum:
            return control->GetInheritDatasUlockCount();
        case UnlockType::QualityLevel: {
            const BuildingStatisticsData* record = data.BuildingStatisticsDatas.Find(Truncated(primary1));
            return record != nullptr ? record->Q : 0;
        }
        case UnlockType::AchievementsNum:
            return control->GetAchievementDatasUlockCount();
        // HasProgress has already turned away every kind without a case above, which leaves only
        // this one.
        default:  // ParadiseCoinNum
            return control->GetCoins(CoinType::MagicCoinRound);
    }
}

bool GameConfig::ReceiveOther(RewardType type, int value) { return Receive(type, value, false); }

bool GameConfig::ReceiveOther(RewardType type, int value, CallbackFun5 done) {
    return Receive(type, value, false, std::move(done));
}

// All the overloads end in the four-argument Receive, which leaves its flag unnamed, so true and
// false behave alike.
bool GameConfig::Receive(RewardType type, int value, bool flag) { return Receive(type, value, flag, nullptr); }

// Pays gold at once but bottles only through the server. For gold, true means paid; for bottles it
// reports just what DelCurrency answered for the request, and the real outcome reaches `done`
// later. The refusals made here return false without calling `done`, so a caller must handle that
// result itself.
bool GameConfig::Receive(RewardType type, int value, bool, CallbackFun5 done) {
    // A reward is a gain: a zero or negative amount (a spend, for bottles) is refused.
    const bool gain = (type == RewardType::G || type == RewardType::M) && value > 0;
    // The player is fetched only for a valid gain, which lets the single null check below cover a
    // refused reward and a missing player alike.
    UserControl* control = gain ? ControlWithPlayer() : nullptr;
    if (control == nullptr) {
        LogReward(type, value);
        return false;
    }
    if (type == RewardType::M) {
        // Paid only when the server's answer carries the new account record.
        const auto answered = [done](bool ret, const std::string& str, int magicBottle) {
            // The answer arrives later, so the hub is looked up again instead of capturing `this`,
            // which might be gone by then.
            GameConfig* hub = GameConfig::Instance;
            const bool paid = hub != nullptr && hub->ReceiveAnswer(ret, str, magicBottle);
            // The callback runs for a failed answer too; its first argument says whether the
            // reward was paid, not just whether the request succeeded.
            if (done) done(paid, str, magicBottle);
        };
        // The sign carries the direction: a positive value is a credit, which is why amounts of 0
        // or less had to be refused above.
        return control->DelCurrency(answered, value);
    }
    // `value` is a multiplier, not an amount of gold: if GetBossCoins gives 500, a value of 3 pays
    // 1500. The product is checked before SetCoins, so a refused amount never reaches the player's
    // coins.
    const double amount = m_MonstersConfig.GetBossCoins(0, false) * value;
    if (!IsCoinAmount(amount)) {
        LogReward(type, value);
        return false;
    }
    control->SetCoins(CoinType::GoldenCoin, amount, false);
    Views().ShowInformation(TextType::InformationTitle,
                            m_TextConfig.GetText(TextType::Config142, ToolsManager::NumFormat(amount)), 2);
    // Gold needs no answer, so the callback runs before Receive returns. It gets the multiplier
    // back, not the gold paid.
    if (done) done(true, "", value);
    return true;
}

void GameConfig::CallbackReceive(bool ret, const std::string& str, int magicBottle) {
    ReceiveAnswer(ret, str, magicBottle);
}

// GetCurrency must come first: it takes in the server's answer and decides whether the reward
// counts, and the view hears of the change only after that.
bool GameConfig::ReceiveAnswer(bool ret, const std::string& str, int magicBottle) {
    UserControl* control = ControlWithPlayer();
    if (control == nullptr || !control->GetCurrency(ret, str, true)) return false;
    // A change of 0 leaves nothing to show, but the answer still counts as paid.
    if (magicBottle != 0) {
        Views().ChangeMagicBottle(magicBottle);
    }
    return true;
}
