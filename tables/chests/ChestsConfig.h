// ChestsConfig: the chest reward tiers (by chest ordinal of a grade) and the
// equipment level costs. Both tables are fixed rows, read-only after Init().
#pragma once

#include <cstdint>

#include "engine/OrderedMap.h"

// One reward tier: fragment percentages of the two rewarded attackers (v1, v2),
// the candy percentage (v3) and the gold factor's range [v41, v42).
class ChestInfo {
public:
    int32_t v1 = 0;
    int32_t v2 = 0;
    int32_t v3 = 0;
    int32_t v41 = 0;
    int32_t v42 = 0;
};

// The cost of raising an equipment slot from level L - 1 to L: C1 candy and
// C2 fragments of that slot.
class EqLvUpInfo {
public:
    int32_t L = 0;
    int32_t C1 = 0;
    int32_t C2 = 0;
};

class ChestsConfig {
public:
    ChestsConfig() = default;
    // Files the 23 tiers, then the 40 level costs, stopping at a repeated key.
    void Init();
    // Add one row each; a repeated key is a data error: logged, nothing added,
    // false so that filing stops.
    bool InitChestInfos(int num, int v1, int v2, int v3, int v41, int v42);
    bool InitEqLvUpInfos(int level, int c1, int c2);

    // The tier of chest ordinal num: the one with the largest key not above num.
    // An ordinal below every key (below 0) gets the last tier. Never logs;
    // nullptr only before the table is filled.
    const ChestInfo* GetChestInfoByIdx(int num) const;
    const wf::OrderedMap<int32_t, ChestInfo>& GetChestInfo() const { return m_ChestInfos; }
    // The cost of the next level for a slot at `level` (the row of level + 1),
    // or nullptr from level 40 on and below 0. Never logs.
    const EqLvUpInfo* GetEqLvUpInfoByLevel(int level) const;

private:
    wf::OrderedMap<int32_t, ChestInfo> m_ChestInfos;
    wf::OrderedMap<int32_t, EqLvUpInfo> m_EqLvUpInfos;
};
