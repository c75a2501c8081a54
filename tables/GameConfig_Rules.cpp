// The rules of the hub: the effect rule turns one effect row of a bought
// recipe or rebirth node into a change of the effect table, a building's
// multipliers or an attacker record; the unlock rule tests one unlock
// condition against the player state and gives its progress; the reward rule
// pays an achievement's or an ad counter's reward. They keep no state.
#include <cmath>
#include <limits>
#include <string>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

namespace {

// Gives the player state, or null after logging when the control or its state is not there yet;
// callers turn null into a refusal or a progress of 0. The pointer is borrowed from m_SData, so do
// not keep it past a point where the state may be replaced.
SavedData* Player() {
    if (UserControl::Instance == nullptr || UserControl::Instance->m_SData == nullptr) {
        wf::Log::Error("m_SData");
        return nullptr;
    }
    return UserControl::Instance->m_SData.get();
}

void LogEffect(int id, EffectType type) {
    wf::Log::Error("id:" + std::to_string(id) + ",effectType:" + NameOf(type));
}

// Effect 9: the value is the attacker id, a point and the form 1-6 (2001.3 is
// form 3 of 2001). The digit is rounded, not truncated: 2001.3 is stored as
// 2001.2999..., whose truncated digit would name form 2. A node never lowers
// a form already reached; unlocking a form unlocks the attacker.
bool UnlockMonsterForm(int id, double value) {
    // The range test comes before the conversion to int further down, which is undefined for NaN,
    // infinity or a number too large. An unreadable value becomes form 0 and is refused by the
    // same test as a bad digit.
    const bool readable = std::isfinite(value) && value >= 0 && value < std::numeric_limits<int>::max();
    const double whole = readable ? std::floor(value) : 0;
    const long form = readable ? std::lround((value - whole) * 10) : 0;
    // A bare id such as 2001 gives form 0, and 2001.96 rounds up to 10; both are logged and change
    // nothing.
    if (form < 1 || form > 6) {
        wf::Log::Error("id:" + std::to_string(id) + ",UnlockMonsterID:" + ToolsManager::NumberText(value));
        return false;
    }
    SavedData* data = Player();
    if (data == nullptr) return false;
    const int monster = static_cast<int>(whole);
    MonsterData* record = data->MonsterDatas.Find(monster);
    if (record == nullptr) {
        wf::Log::Error("Monsters:" + std::to_string(monster));
        return false;
    }
    // Idx counts from 0, so form 3 is stored as 2. Equality passes too: form 1 on a record still
    // at Idx 0 leaves the form alone but sets the state to U. A lower form, say 2 when Idx is
    // already 2, changes nothing and still reports success.
    if (form - 1 >= record->Idx) {
        record->Idx = static_cast<int>(form - 1);
        record->S = InfoState::U;
    }
    return true;
}

void LogUnlock(int id, UnlockType type) {
    wf::Log::Error("id:" + std::to_string(id) + ",UnlockType:" + NameOf(type));
}

// Cuts the fraction off, so 12.9 names row 12. The test is written as a negation so that NaN,
// which fails both comparisons, also ends as 0 instead of reaching the cast.
int Truncated(double value) {
    // Row numbers name records; anything outside int names none.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(value);
}

template <typename Record>
int CountInState(const wf::OrderedMap<int, Record>& records, InfoState state) {
    int count = 0;
    for (const auto& [id, record] : records) count += record.S == state ? 1 : 0;
    return count;
}

// The starting value is also the ceiling of the result: levels 120, 45 and 300 give 45, while a
// state without buildings gives 100000.
double LowestBuildingLevel(const SavedData& data) {
    double lowest = 100000;
    for (const auto& [id, building] : data.BuildingDatas) lowest = std::min<double>(lowest, building.L);
    return data.BuildingDatas.empty() ? 100000 : lowest;
}

// A building without a record is logged and counts as level 0, so a condition with a positive
// threshold is not met.
double BuildingLevel(const SavedData& data, int id) {
    const BuildingData* building = data.BuildingDatas.Find(id);
    if (building == nullptr) {
        wf::Log::Error("Buildings:" + std::to_string(id));
        return 0;
    }
    return building->L;
}

// The kinds whose progress is one measure of the player state (the per-building
// and per-chest kinds aside).
bool HasProgress(UnlockType type) {
    // Keep this list in step with the last switch of GetUnlockTypeValue: a kind added here without
    // its own case there would fall into the default and report the number of achievements.
    switch (type) {
        case UnlockType::KillMonstersGetCoin:
        case UnlockType::BuildingLowestLevel:
        case UnlockType::BuildingTotalLevelUp:
        case UnlockType::BuffsNum:
        case UnlockType::ClickGoldenCookiesNum:
        case UnlockType::MagicStartNum:
        case UnlockType::InheritsNum:
        case UnlockType::QualityLevel:
        case UnlockType::AchievementsNum:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Routes an effect by its enum number: Empty is refused silently, 2 to 9 go to AddSpecial, and the
// rest are logged and refused. Renumbering EffectType changes what passes here.
bool GameConfig::SwitchEffectType(int id, EffectType effectType, int targetID, double targetVal) {
    const int type = static_cast<int>(effectType);
    if (effectType == EffectType::Empty) return false;
    if (type >= 2 && type <= 9) return AddSpecial(id, effectType, targetID, targetVal);
    LogEffect(id, effectType);
    return false;
}

// Applies one effect and returns true when its target was found and the value accepted. Nothing
// remembers which rows were applied, so a caller must not apply the same row twice to the same
// tables.
bool GameConfig::AddSpecial(int id, EffectType effectType, int targetID, double targetVal) {
    switch (effectType) {
        case EffectType::BuildingProduce:
        case EffectType::BuildingPrice:
        case EffectType::MinerProduce: {
            // The lookup logs a building without a row; nothing changes then.
            BuildingInfo* building = m_BuildingsConfig.GetBuildingInfosByID(targetID);
            if (building == nullptr) return false;
            // The two multipliers build up over rows: a LevelPro of 2 and a value of 1.5 give 3.
            // MinerCount is replaced instead, so there the last row applied wins.
            if (effectType == EffectType::BuildingProduce) building->LevelPro *= targetVal;
            if (effectType == EffectType::BuildingPrice) building->BuyPro *= targetVal;
            if (effectType == EffectType::MinerProduce) building->MinerCount = targetVal;
            return true;
        }
        case EffectType::UnlockMonsterID:
            return UnlockMonsterForm(id, targetVal);
        default:
            LogEffect(id, effectType);
            return false;
    }
}

// Tells whether one unlock condition holds. Conditions about a single record are looked up here,
// with primary1 as the record's id; the remaining kinds compare the progress from
// GetUnlockTypeValue with the threshold in primary2.
bool GameConfig::SwitchUnlockType(int id, UnlockType unlockType, double primary1, double primary2) {
    const int type = static_cast<int>(unlockType);
    // Markers and numbers outside 0 to 49 are not conditions, so they are logged and refused
    // before the state is read.
    if (type < 0 || type > 49 || unlockType == UnlockType::AchievementsStart ||
        unlockType == UnlockType::AchievementsEnd || unlockType == UnlockType::BuyBiscuit) {
        LogUnlock(id, unlockType);
        return false;
    }
    switch (unlockType) {
        case UnlockType::Empty:
            return true;
        case UnlockType::UnlockedFunction:
            return false;
        case UnlockType::BuildingLowestLevel: {
            const SavedData* data = Player();
            if (data == nullptr) return false;
            // Stops at the first building under the threshold, without working out the minimum.
            // With no buildings the loop finds no objection and the condition holds.
            for (const auto& [building, record] : data->BuildingDatas) {
                if (record.L < primary2) return false;
            }
            return true;
        }
        case UnlockType::QualityLevel: {
            const SavedData* data = Player();
            const BuildingStatisticsData* record =
                data != nullptr ? data->BuildingStatisticsDatas.Find(Truncated(primary1)) : nullptr;
            // A missing record fails whatever the threshold, so a threshold of 0 does not pass for
            // a building that has no statistics.
            return record != nullptr && record->Q >= primary2;
        }
        case UnlockType::BuyInheritID: {
            const SavedData* data = Player();
            const InheritData* record = data != nullptr ? data->InheritDatas.Find(Truncated(primary1)) : nullptr;
            return record != nullptr && record->S == InfoState::B;
        }
        case UnlockType::BuyBuffID: {
            const SavedData* data = Player();
            const BuffData* record = data != nullptr ? data->BuffDatas.Find(Truncated(primary1)) : nullptr;
            return record != nullptr && record->S == InfoState::B;
        }
        case UnlockType::BuyAchievementID: {
            const SavedData* data = Player();
            if (data == nullptr) return false;
            const int achievement = Truncated(primary1);
            // Records are grouped by kind, so the catalogue first turns the id into its kind. An
            // id it does not know is logged there and then looked for under Empty.
            const auto* group = data->AchievementDatas.Find(m_AchievementsConfig.GetAchTypeByID(achievement));
            const AchievementData* record = group != nullptr ? group->Find(achievement) : nullptr;
            return record != nullptr && record->S == InfoState::U;
        }
        default:
            // A summed building level of 250 meets a threshold of 200. A kind without a measure is
            // logged and comes back as 0, which fails against a positive threshold.
            return GetUnlockTypeValue(id, unlockType, primary1, primary2) >= primary2;
    }
}

// Gives the current progress towards a condition, not whether it is met, which is why the
// threshold parameter is left unnamed.
double GameConfig::GetUnlockTypeValue(int id, UnlockType unlockType, double primary1, double) {
    const int type = static_cast<int>(unlockType);
    if (unlockType == UnlockType::Empty || unlockType == UnlockType::UnlockedFunction) {
        wf::Log::Info("unlockType:" + NameOf(unlockType));
        return 0;
    }
    // These two families are recognised by ranges of enum numbers with both ends included, so
    // inserting an enumerator before or inside them shifts what they match.
    const bool perBuilding = unlockType == UnlockType::BuildingLevelUp || (type >= 22 && type <= 41);
    const bool perChest = type >= 16 && type <= 20;
    // An unsupported kind is refused before Player runs, so the log names the kind and not a
    // missing state.
    if (!perBuilding && !perChest && !HasProgress(unlockType)) {
        LogUnlock(id, unlockType);
        return 0;
    }
    const SavedData* data = Player();
    if (data == nullptr) return 0;
    // Both families must return before the switch, whose default would otherwise answer them with
    // the achievement count.
    if (perBuilding) return BuildingLevel(*data, Truncated(primary1));
    if (perChest) {
        const Chest* record = data->Chests.Find(Truncated(primary1));
        // A chest without a record is an ordinary case here: it counts as 0 and is not logged.
        return record != nullptr ? record->C : 0;
    }
    switch (unlockType) {
        case UnlockType::KillMonstersGetCoin:
            return data->ChallengeDatas.KN;
        case UnlockType::BuildingLowestLevel:
            return LowestBuildingLevel(*data);
        case UnlockType::BuildingTotalLevelUp: {
            // Summed as a double, so many high levels cannot overflow an integer.
            double sum = 0;
            for (const auto& [building, record] : data->BuildingDatas) sum += record.L;
            return sum;
        }
        case UnlockType::BuffsNum:
            return CountInState(data->BuffDatas, InfoState::B);
        case UnlockType::ClickGoldenCookiesNum:
            return data->DevilsEyeClickGoldenCookiesNum;
        case UnlockType::MagicStartNum:
            return data->MagicArrayNum;
        case UnlockType::InheritsNum:
            return CountInState(data->InheritDatas, InfoState::B);
        case UnlockType::QualityLevel: {
            const BuildingStatisticsData* record = data->BuildingStatisticsDatas.Find(Truncated(primary1));
            return record != nullptr ? record->Q : 0;
        }
        default: {  // AchievementsNum
            int count = 0;
            for (const auto& [kind, group] : data->AchievementDatas) {
                // Anything past N counts, so a rung adds one when it is reached and stays counted
                // after its reward is claimed: states N, U and B give 2.
                for (const auto& [achievement, record] : group) count += record.S != InfoState::N ? 1 : 0;
            }
            return count;
        }
    }
}

bool GameConfig::ReceiveOther(RewardType type, int value) { return Receive(type, value, false); }

bool GameConfig::Receive(RewardType type, int value, bool) {
    wf::Log::Error("RewardType:" + NameOf(type) + ",Value:" + std::to_string(value));
    return false;
}

void GameConfig::CallbackReceive(bool, const std::string&, int) {}
