// UserControl: the effect table (its accessors and the rebuild Calc) and the
// typed queries over the player records. Queries on a missing record log the
// collection and the id and answer null, 0 or false; without a loaded player
// state they answer as for empty collections.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"
#include "tables/buildings/TruncateToInt.h"

namespace {

// One more than the last value, as the loops stop before it. A type added past 40 needs this
// raised: otherwise it gets no entry, and Set, Add and Mult merely log its values.
constexpr int kEffectTypeCount = 41;  // EffectType 0 (Empty) to 40 (End)

std::string EffectLine(EffectType type, int id, double data) {
    return "EffectType:" + NameOf(type) + ",id:" + std::to_string(id) + ",data:" + ToolsManager::NumberText(data);
}

// The live map of the loaded player state, or an empty one when none is loaded
// (emptied again each time, so nothing written into it survives).
template <typename Map>
Map& MapOf(SavedData* data, Map SavedData::*member) {
    // The reference is to the live save, so what callers write through it changes the player
    // state.
    if (data) return data->*member;
    static Map none;
    none.clear();
    return none;
}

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
    // The prefix names the collection in the log. The pointer leads into the map itself, so look
    // the record up again after anything that may have replaced the player state.
    if (!record) wf::Log::Error(prefix + std::to_string(id));
    return record;
}

}  // namespace

// ---- Effect table ------------------------------------------------------------

void UserControl::InitEffectDataValue() {
    // Has to run before Calc: the clearing there and the Set, Add and Mult methods work only on
    // entries that already exist and create none.
    for (int t = 0; t < kEffectTypeCount; ++t) {
        const EffectType type = static_cast<EffectType>(t);
        m_EffectDataValue.TryAdd(type, DataValue{type, 0});
    }
}

// A type without an entry gives the lowest double, not a neutral 0 or 1, so a caller that
// calculates with it gets an absurd result as well as the error line.
double UserControl::GetEffectDataValue(EffectType type) const {
    const DataValue* value = m_EffectDataValue.Find(type);
    if (!value) {
        wf::Log::Error("EffectType:" + NameOf(type));
        return std::numeric_limits<double>::lowest();
    }
    return value->Data;
}

// id is used only for the log line. A type without an entry drops the value, at info level and not
// as an error.
void UserControl::SetEffectDataValue(EffectType type, int id, double data) {
    if (DataValue* value = m_EffectDataValue.Find(type)) {
        value->Data = data;
    } else {
        wf::Log::Info(EffectLine(type, id, data));
    }
}

void UserControl::AddEffectDataValue(EffectType type, int id, double data) {
    if (DataValue* value = m_EffectDataValue.Find(type)) {
        value->Data = value->Data + data;
    } else {
        wf::Log::Info(EffectLine(type, id, data));
    }
}

// Scales the running value, so the result depends on what was set or added before: (1 + 2) * 3 is
// 9, but 1 * 3 + 2 is 5.
void UserControl::MultEffectDataValue(EffectType type, int id, double data) {
    DataValue* value = m_EffectDataValue.Find(type);
    if (!value) {
        wf::Log::Info(EffectLine(type, id, data));
        return;
    }
    value->Data = value->Data * data;
    // Panels that show prices redraw on it, whatever the type.
    wf::EventBus::Shared().Publish("BuffTotalPriceChange");
}

void UserControl::DebugEffectDataValue(EffectType type) const {
    if (const DataValue* value = m_EffectDataValue.Find(type)) {
        wf::Log::Error("EffectType:" + NameOf(type) + ",Data:" + ToolsManager::NumberText(value->Data));
    } else {
        wf::Log::Error("EffectType:" + NameOf(type));
    }
}

// Rebuilds the whole effect table from the records. Add and Mult accumulate, so everything is
// cleared first; replaying the effects on top of old values would count them twice. The order is
// base values, nodes, the miner's starting level, label reset, then bought recipes.
void UserControl::Calc() {
    wf::Log::Info("Calc");
    for (int t = 0; t < kEffectTypeCount; ++t) {
        if (DataValue* value = m_EffectDataValue.Find(static_cast<EffectType>(t))) value->Clear();
    }
    // These two types start from a fixed base. It is set after the clearing, which would wipe it,
    // and before the effects, so that an addition of 0.2 to the first gives 0.5.
    if (DataValue* value = m_EffectDataValue.Find(EffectType::OfflineRevenuePro)) value->Data = 0.3;
    if (DataValue* value = m_EffectDataValue.Find(EffectType::OfflineRevenueBestSecondTime)) value->Data = 10800;

    GameConfig* hub = GameConfig::Instance;
    if (!hub) {
        wf::Log::Error("Calc: no GameConfig");
        return;
    }
    hub->m_BuildingsConfig.ClearPro();
    // The nodes come first: the recipes' label rule reads the node effects 32
    // and 33, and the miner's starting level below is a node effect.
    hub->m_InheritsConfig.CalcInheritEffect();

    if (m_SData) {
        BuildingData* miner = m_SData->BuildingDatas.Find(1001);
        // Only a miner still at level 0 gets the starting level, cut to a whole number. With an
        // effect of 5 it goes from 0 to 5, and later rebuilds leave it and any levels bought since
        // alone.
        if (miner && miner->L == 0) miner->L = TruncateToInt(GetEffectDataValue(EffectType::MinerInitLevel));
    }
    // Label multipliers applied before this point are discarded.
    for (auto& [id, info] : hub->m_BuildingsConfig.GetBuildingInfos()) info.ResetHierarchyLabelPro();

    if (!m_SData) return;
    // By index: the map is walked in record order and never grows during the walk.
    const wf::OrderedMap<int, BuffData>& buffs = m_SData->BuffDatas;
    for (size_t i = 0; i < buffs.size(); ++i) {
        // Recipes in states N and U contribute nothing. Record order matters where additions and
        // multiplications meet in one type, so reordering the walk could change the results.
        if (buffs.ValueAt(i).S == InfoState::B) hub->m_BuffsConfig.CalcBuffEffect(buffs.KeyAt(i));
    }
}

// ---- Buildings ---------------------------------------------------------------

wf::OrderedMap<int, BuildingData>& UserControl::GetBuildingDatas() {
    return MapOf(m_SData.get(), &SavedData::BuildingDatas);
}

BuildingData* UserControl::GetBuildingInfoDataByID(int id) { return FindLogged(GetBuildingDatas(), id, "Buildings:"); }

// A building has no state of its own to test here: any level above 0 counts as unlocked.
int UserControl::GetBuildingDatasUlockCount() {
    return CountIf(GetBuildingDatas(), [](const BuildingData& b) { return b.L > 0; });
}

int UserControl::GetBuildingLevelSum() {
    // Summed wide: levels read from a stored text may be anything.
    int64_t sum = 0;
    for (const auto& [id, b] : GetBuildingDatas()) sum += b.L;
    // Clamped, because a plain cast would garble a sum outside the int range: two levels of
    // 2000000000 add up to 4000000000 and come back as 2147483647.
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int UserControl::GetBuildingLevelMiner() {
    const BuildingData* miner = GetBuildingInfoDataByID(1001);
    return miner ? miner->L : 0;
}

// The id is ignored; the minimum runs over all buildings. 100000 is both the answer for an empty
// collection and a ceiling: if every level is above it, 100000 is still returned.
int UserControl::GetBuildingsMinLevel(int /*id*/) {
    int lowest = 100000;
    for (const auto& [key, b] : GetBuildingDatas()) {
        if (b.L < lowest) lowest = b.L;
    }
    return lowest;
}

double UserControl::GetBuildingsProduce(int id) {
    const BuildingData* b = GetBuildingInfoDataByID(id);
    return b ? b->CO : 0;
}

int UserControl::GetBuildingsByCandle() {
    int bought = 0;
    // Both ends are included, so the result lies between 0 and 14. Recipes absent from the records
    // are skipped silently.
    for (int id = 4501; id <= 4514; ++id) {
        const BuffData* b = GetBuffDatasByID(id);
        if (b && b->S == InfoState::B) ++bought;
    }
    return bought;
}

// ---- Recipes -----------------------------------------------------------------

wf::OrderedMap<int, BuffData>& UserControl::GetBuffDatas() { return MapOf(m_SData.get(), &SavedData::BuffDatas); }

// Id 0 stands for no recipe. A missing record is not logged here, unlike in most lookups by id in
// this file, so callers that need an error line write their own, as BuyBuff does.
BuffData* UserControl::GetBuffDatasByID(int id) { return id == 0 ? nullptr : GetBuffDatas().Find(id); }

int UserControl::GetBuffDatasUlockCount() {
    // Counts bought recipes only; one in state U is not included, whereas the achievement count
    // takes every state except N.
    return CountIf(GetBuffDatas(), [](const BuffData& b) { return b.S == InfoState::B; });
}

bool UserControl::CheckBuffBuy(int id) {
    const BuffData* b = GetBuffDatasByID(id);
    return b && b->S == InfoState::B;
}

// Not the opposite of CheckBuffBuy: for a recipe in state U, or one with no record, both answer
// false.
bool UserControl::CheckBuffNotUnlocked(int id) {
    const BuffData* b = GetBuffDatasByID(id);
    return b && b->S == InfoState::N;
}

// ---- Achievements --------------------------------------------------------------

wf::OrderedMap<int, AchievementData>* UserControl::GetAchievementDatasByType(UnlockType type) {
    // Achievements are stored in two levels, first by unlock type and then by id.
    auto* group = MapOf(m_SData.get(), &SavedData::AchievementDatas).Find(type);
    if (!group) wf::Log::Error("type:" + NameOf(type));
    return group;
}

AchievementData* UserControl::GetAchievementDatasByID(UnlockType type, int id) {
    auto* group = GetAchievementDatasByType(type);
    // A missing type has already been logged, so the id lookup and its own error line are skipped.
    return group ? FindLogged(*group, id, "id:") : nullptr;
}

int UserControl::GetAchievementDatasUlockCount() {
    int count = 0;
    for (const auto& [type, group] : MapOf(m_SData.get(), &SavedData::AchievementDatas)) {
        count += CountIf(group, [](const AchievementData& a) { return a.S != InfoState::N; });
    }
    return count;
}

// ---- Rebirth nodes -------------------------------------------------------------

wf::OrderedMap<int, InheritData>& UserControl::GetInheritDatas() {
    return MapOf(m_SData.get(), &SavedData::InheritDatas);
}

InheritData* UserControl::GetInheritDatasByID(int id) { return FindLogged(GetInheritDatas(), id, "InheritDatas:"); }

int UserControl::GetInheritDatasUlockCount() {
    return CountIf(GetInheritDatas(), [](const InheritData& n) { return n.S == InfoState::B; });
}

bool UserControl::CheckInheritBuy(int id) {
    // Searches the map directly and not through GetInheritDatasByID, so asking about an unknown
    // node is simply false and leaves no error in the log.
    const InheritData* n = GetInheritDatas().Find(id);
    return n && n->S == InfoState::B;
}

// ---- Attackers, equipment, chests ------------------------------------------------

wf::OrderedMap<int, MonsterData>& UserControl::GetMonsterDatas() {
    return MapOf(m_SData.get(), &SavedData::MonsterDatas);
}

MonsterData* UserControl::GetMonsterDataByID(int id) { return FindLogged(GetMonsterDatas(), id, "Monsters:"); }

CharacterData* UserControl::GetCharacterDatasByID(int id) {
    return FindLogged(MapOf(m_SData.get(), &SavedData::CharacterDatas), id, "CharacterDatas:");
}

// Looks in ChestDatas by slot; GetChestsByID looks in Chests by grade. The two keys are both plain
// ints and must not be swapped.
ChestData* UserControl::GetChestDatasByID(int slot) {
    return FindLogged(MapOf(m_SData.get(), &SavedData::ChestDatas), slot, "ChestDatas:");
}

Chest* UserControl::GetChestsByID(int grade) {
    return FindLogged(MapOf(m_SData.get(), &SavedData::Chests), grade, "Chests:");
}

// Adds one to the grade's count. A grade without a record is neither created nor logged.
void UserControl::SetChestsByID(int grade) {
    if (Chest* chest = MapOf(m_SData.get(), &SavedData::Chests).Find(grade)) chest->C += 1;
}

// ---- Magic coins ---------------------------------------------------------------

double UserControl::GetSumMagicCoin() {
    const double history = m_SData ? m_SData->GoldenCoinHistory : 0;
    // The cube root of the gold history in units of 1e12, so each further coin costs more: 1e12
    // gives 1, 8e12 about 2 and 27e12 about 3.
    return std::pow(history / 1e12, 0.3333333333333333);
}

// The fractional part, which is the progress towards the next whole magic coin: a history of
// 3.375e12 gives a sum of about 1.5 and so about 0.5 here.
double UserControl::GetSumMagicCoinExp() {
    const double sum = GetSumMagicCoin();
    return sum - std::trunc(sum);
}
