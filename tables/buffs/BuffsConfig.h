// BuffsConfig: the recipe catalogue (the game's upgrades). Init files the 19
// stratum labels and the 1244 rows once at start-up; the rows are kept in two
// orders: filing order (m_BuffsByKey, the recipe list's order) and grouped by
// unlock condition (m_Buffs, groups in order of first appearance), which is
// the order the unlock pass walks and the player's records are built in.
//
// The rules that read the effect table or the hub's unlock and effect rules
// take what they read as arguments, so they run on whatever supplies it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/BuffData.h"
#include "core/state/GameEnums.h"
#include "engine/OrderedMap.h"
#include "tables/buffs/BuffInfo.h"
#include "tables/buffs/HierarchyLabelInfo.h"

class SavedData;

// What a recipe price reads besides the row: three effect values, two rebirth
// nodes, the level of building 1001 and the gold of one defeated opponent.
struct BuffPriceInputs {
    double BuffTotalPricePro = 1;          // effect 18
    double CoordinationTotalPricePro = 1;  // effect 19
    double CandlePricePro = 1;             // effect 20
    bool Inherit7131 = false;              // node 7131: price falls with building 1001's level
    bool Inherit7097 = false;              // node 7097: biscuits at a fifth
    int Level1001 = 0;
    double BossCoins = 0;                  // GetBossCoins(0, false)

    // Fills the node flags and the level from the player's records; the
    // effect values and the opponent's gold are the caller's.
    void ReadPlayer(const SavedData& data);
};

// SwitchUnlockType of the hub: whether one condition of row id holds.
using BuffUnlockTest = std::function<bool(int id, UnlockType type, double primaryID, double primaryVal)>;
// SwitchEffectType of the hub: applies one effect slot of row id.
using BuffEffectApply = std::function<bool(int id, EffectType type, int targetID, double targetVal)>;

class BuffsConfig {
public:
    BuffsConfig() = default;

    void Init();
    void InitHierarchyLabelInfos(int stratum, std::string_view name, std::string_view desc,
                                 std::string_view color);
    // Builds one row and files it; false (with an error line) for a repeated id,
    // which is not filed.
    bool InitBuffs(int id, BuffType type, std::string_view name, EffectType effectType,
                   std::string_view targetID, std::string_view targetVal, EffectType effectType2,
                   std::string_view targetID2, std::string_view targetVal2, EffectType effectType3,
                   std::string_view targetID3, std::string_view targetVal3, UnlockType buffUnlockType,
                   std::string_view primaryID, std::string_view primaryVal, UnlockType buffUnlockType2,
                   std::string_view primaryID2, std::string_view primaryVal2, UnlockType buffUnlockType3,
                   std::string_view primaryID3, std::string_view primaryVal3, std::string_view desc,
                   std::string_view buyCoin, int stratum, int group);

    const wf::OrderedMap<std::string, wf::OrderedMap<int32_t, BuffInfo>>& GetBuffInfos() const { return m_Buffs; }
    const BuffInfo* GetBuffInfosByID(int id) const;
    const BuffInfo* GetBuffsByIdx(int idx) const;
    int32_t GetCount() const { return m_Count; }
    // Rows refused while filing (repeated ids); 0 for sound data.
    int32_t GetFilingErrors() const { return m_FilingErrors; }
    const wf::OrderedMap<int32_t, HierarchyLabelInfo>& GetHierarchyLabelInfoMap() const { return m_HierarchyLabelInfos; }
    const wf::OrderedMap<int32_t, std::string>& GetBuffsByKey() const { return m_BuffsByKey; }

    // One unlock pass over the current player's records with the hub's unlock
    // rule; returns how many turned U (0 before a player state exists).
    int32_t CheckBuffUnlock() const;
    int32_t CheckBuffUnlock(wf::OrderedMap<int, BuffData>& records, const BuffUnlockTest& switchUnlockType) const;
    // Applies the three effect slots of a bought recipe through the hub's effect
    // rule; true only when all three report true.
    bool CalcBuffEffect(int buffID) const;
    bool CalcBuffEffect(int buffID, const wf::OrderedMap<int, BuffData>& records,
                        const BuffEffectApply& switchEffectType) const;
    // Current price in gold; 0 (logged) for an id without a row.
    double GetBuyCoin(int id, const BuffPriceInputs& inputs) const;
    // The same on the current player: effects 18-20, the player's nodes and
    // building 1001, the gold of one opponent. 0 (logged) without a player.
    double GetBuyCoin(int id) const;
    // The label a row shows once effects 32 and 33 reach its stratum and group.
    const HierarchyLabelInfo* GetHierarchyLabelInfos(const BuffInfo& info, double hierarchyLabel,
                                                     double hierarchyLabelBuilding) const;
    // The same with effects 32 and 33 of the current effect table.
    const HierarchyLabelInfo* GetHierarchyLabelInfos(const BuffInfo& info) const;
    void DebugCount() const {}

    wf::OrderedMap<int32_t, HierarchyLabelInfo> m_HierarchyLabelInfos;
    int32_t m_Count = 0;
    wf::OrderedMap<int32_t, std::string> m_BuffsByKey;
    wf::OrderedMap<std::string, wf::OrderedMap<int32_t, BuffInfo>> m_Buffs;

private:
    // What the unlock pass reads of a row, in pass order (groups in order, rows
    // in filing order within them), so the pass walks one array.
    struct PassRow {
        int32_t id;
        UnlockType type1, type2, type3;
        double primaryID1, primaryVal1, primaryID2, primaryVal2, primaryID3, primaryVal3;
    };
    struct PassGroup {
        uint32_t begin, end;  // rows [begin, end) of m_PassRows
        bool eventsOnly;      // unlocked by their events, never by the pass
    };
    // Lays the rows out for the pass; filing marks it stale, the next pass redoes it.
    void BuildPass() const;
    // Whether id was filed already (a loud filing error).
    bool Refused(int id);
    // Files a built row under its group `key`; a new group makes room for `groupSize` rows.
    void File(BuffInfo&& info, std::string key, uint32_t groupSize);

    int32_t m_FilingErrors = 0;
    mutable bool m_PassStale = true;
    mutable std::vector<PassRow> m_PassRows;
    mutable std::vector<PassGroup> m_PassGroups;
    // Where each row's record stood in the records last passed: checked by id
    // and looked up again only when the records are laid out differently.
    mutable std::vector<uint32_t> m_RecordAt;
};
