/*
 * Answers queries on the loaded player's records by selecting one map of the state and then
 * finding or counting in it. The map is fetched anew on each call, so a query made after a load
 * sees the new state. Returned references and pointers lead into the state itself: writing through
 * them changes the player's data, and they must not be kept across a load. Lookups through
 * FindLogged report a missing record, while those that call Find directly stay silent.
 */
#include "core/loop/PlayerRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace {

// The live map of the loaded player state, or an empty one when none is loaded
// (emptied again each time, so nothing written into it survives).
template <typename Map>
Map& MapOf(SavedData* data, Map SavedData::*member) {
    // The fallback is one static map per map type, shared by the callers asking for that type. A
    // reference to it is emptied by the next such call, so it must not be used as storage.
    if (data) return data->*member;
    static Map none;
    none.clear();
    return none;
}

// The predicate sees only the record, not its key; an empty map counts as 0.
template <typename Map, typename Pred>
int CountIf(const Map& map, Pred pred) {
    int count = 0;
    for (const auto& [key, record] : map) {
        if (pred(record)) ++count;
    }
    return count;
}

// The record under `id`, or nullptr after the error line prefix + id.
template <typename Map>
auto* FindLogged(Map& map, int id, const char* prefix) {
    auto* record = map.Find(id);
    if (!record) wf::Log::Error(prefix + std::to_string(id));
    return record;
}

}  // namespace

// ---- Buildings ---------------------------------------------------------------

wf::OrderedMap<int, BuildingData>& PlayerRecords::GetBuildingDatas() {
    return MapOf(data_.get(), &SavedData::BuildingDatas);
}

BuildingData* PlayerRecords::GetBuildingInfoDataByID(int id) { return FindLogged(GetBuildingDatas(), id, "Buildings:"); }

int PlayerRecords::GetBuildingDatasUlockCount() {
    // A building counts as unlocked from level 1; a record at level 0 is present but not counted.
    return CountIf(GetBuildingDatas(), [](const BuildingData& b) { return b.L > 0; });
}

int PlayerRecords::GetBuildingLevelSum() {
    // Summed wide: levels read from a stored text may be anything.
    int64_t sum = 0;
    for (const auto& [id, b] : GetBuildingDatas()) sum += b.L;
    // Clamping keeps an oversized sum from wrapping to a negative level: two buildings at
    // 2,000,000,000 add up to 4,000,000,000 and give 2,147,483,647.
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int PlayerRecords::GetBuildingLevelMiner() {
    // The miner is the building with id 1001; a missing record is logged by the lookup and read as
    // level 0.
    const BuildingData* miner = GetBuildingInfoDataByID(1001);
    return miner ? miner->L : 0;
}

int PlayerRecords::GetBuildingsMinLevel() {
    // The start value also caps the answer. Records at level 0 take part, so a single building not
    // yet bought brings the minimum down to 0.
    int lowest = 100000;
    for (const auto& [key, b] : GetBuildingDatas()) {
        if (b.L < lowest) lowest = b.L;
    }
    return lowest;
}

// CO is the figure the production run stored last. A building that the run skips keeps its earlier
// value.
double PlayerRecords::GetBuildingsProduce(int id) {
    const BuildingData* b = GetBuildingInfoDataByID(id);
    return b ? b->CO : 0;
}

int PlayerRecords::GetBuildingLevel(int id) const {
    // Reads the state directly because this method is const and the logging lookup is not.
    const BuildingData* record = data_ ? data_->BuildingDatas.Find(id) : nullptr;
    return record ? record->L : 0;
}

int PlayerRecords::GetBuildingsByCandle() {
    int bought = 0;
    // Counts bought recipes, not buildings: the fourteen ids 4501 to 4514 are looked up among the
    // BuffDatas, and absent ones are passed over.
    for (int id = 4501; id <= 4514; ++id) {
        const BuffData* b = GetBuffDatasByID(id);
        if (b && b->S == InfoState::B) ++bought;
    }
    return bought;
}

// ---- Recipes -----------------------------------------------------------------

wf::OrderedMap<int, BuffData>& PlayerRecords::GetBuffDatas() { return MapOf(data_.get(), &SavedData::BuffDatas); }

// Id 0 means no recipe and gives null without a search. Other missing ids also give null, with no
// error line.
BuffData* PlayerRecords::GetBuffDatasByID(int id) { return id == 0 ? nullptr : GetBuffDatas().Find(id); }

int PlayerRecords::GetBuffDatasUlockCount() {
    return CountIf(GetBuffDatas(), [](const BuffData& b) { return b.S == InfoState::B; });
}

bool PlayerRecords::CheckBuffBuy(int id) {
    const BuffData* b = GetBuffDatasByID(id);
    return b && b->S == InfoState::B;
}

// Not the opposite of CheckBuffBuy: a missing recipe, or one in state U, makes both answer false.
bool PlayerRecords::CheckBuffNotUnlocked(int id) {
    const BuffData* b = GetBuffDatasByID(id);
    return b && b->S == InfoState::N;
}

// ---- Achievements --------------------------------------------------------------

wf::OrderedMap<int, AchievementData>* PlayerRecords::GetAchievementDatasByType(UnlockType type) {
    // Achievements are nested, first by type and then by id, so this returns the inner map, or
    // null when the type has no group.
    auto* group = MapOf(data_.get(), &SavedData::AchievementDatas).Find(type);
    if (!group) wf::Log::Error("type:" + NameOf(type));
    return group;
}

AchievementData* PlayerRecords::GetAchievementDatasByID(UnlockType type, int id) {
    auto* group = GetAchievementDatasByType(type);
    // A missing group has already been logged by type, so the id is logged only when the group
    // exists.
    return group ? FindLogged(*group, id, "id:") : nullptr;
}

int PlayerRecords::GetAchievementDatasUlockCount() {
    int count = 0;
    for (const auto& [type, group] : MapOf(data_.get(), &SavedData::AchievementDatas)) {
        // Everything past state N counts here, whereas the recipe and node counts require state B.
        count += CountIf(group, [](const AchievementData& a) { return a.S != InfoState::N; });
    }
    return count;
}

// ---- Rebirth nodes -------------------------------------------------------------

wf::OrderedMap<int, InheritData>& PlayerRecords::GetInheritDatas() {
    return MapOf(data_.get(), &SavedData::InheritDatas);
}

InheritData* PlayerRecords::GetInheritDatasByID(int id) { return FindLogged(GetInheritDatas(), id, "InheritDatas:"); }

int PlayerRecords::GetInheritDatasUlockCount() {
    return CountIf(GetInheritDatas(), [](const InheritData& n) { return n.S == InfoState::B; });
}

bool PlayerRecords::CheckInheritBuy(int id) {
    // Searches silently, so asking about a node without a record means "not bought" and leaves no
    // error line.
    const InheritData* n = GetInheritDatas().Find(id);
    return n && n->S == InfoState::B;
}

// ---- Attackers, equipment, chests ------------------------------------------------

wf::OrderedMap<int, MonsterData>& PlayerRecords::GetMonsterDatas() {
    return MapOf(data_.get(), &SavedData::MonsterDatas);
}

MonsterData* PlayerRecords::GetMonsterDataByID(int id) { return FindLogged(GetMonsterDatas(), id, "Monsters:"); }

CharacterData* PlayerRecords::GetCharacterDatasByID(int id) {
    return FindLogged(MapOf(data_.get(), &SavedData::CharacterDatas), id, "CharacterDatas:");
}

ChestData* PlayerRecords::GetChestDatasByID(int slot) {
    return FindLogged(MapOf(data_.get(), &SavedData::ChestDatas), slot, "ChestDatas:");
}

Chest* PlayerRecords::GetChestsByID(int grade) {
    return FindLogged(MapOf(data_.get(), &SavedData::Chests), grade, "Chests:");
}

void PlayerRecords::SetChestsByID(int grade) {
    // Adds one chest of this grade to an existing record; an unknown grade is ignored and no
    // record is created.
    if (Chest* chest = MapOf(data_.get(), &SavedData::Chests).Find(grade)) chest->C += 1;
}

// ---- Magic coins ---------------------------------------------------------------

double PlayerRecords::GetSumMagicCoin() {
    const double history = data_ ? data_->GoldenCoinHistory : 0;
    // The cube root makes growth slow: a history of 8e12 gives about 2, and 27e12 is needed for
    // about 3.
    return std::pow(history / 1e12, 0.3333333333333333);
}

double PlayerRecords::GetSumMagicCoinExp() {
    const double sum = GetSumMagicCoin();
    // Keeps only the fraction beyond the last whole coin: a history of 3.375e12 gives a sum of
    // about 1.5 and so about 0.5 here.
    return sum - std::trunc(sum);
}
