// AchievementsConfig: the catalogue of the 591 achievements, filed at start-up
// into 19 groups keyed by their kind (UnlockType). A group is a ladder climbed
// in filing order; the unlock pass moves the player's records from N to U.
// Rows live in AchievementsConfig_Rows*.cpp; this unit holds the rules.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/state/GameEnums.h"
#include "core/state/SavedData.h"
#include "engine/OrderedMap.h"
#include "tables/achievements/AchievementInfo.h"

class AchievementsConfig {
public:
    using AchievementInfos = wf::OrderedMap<int32_t, AchievementInfo>;
    // Whether one rung's condition holds now: (row id, kind, subject, threshold).
    using UnlockTest = std::function<bool(int32_t, UnlockType, double, double)>;

    AchievementsConfig() = default;

    // Files every row. Row 20836 ("all rebirth nodes") takes the node count of
    // the rebirth-tree catalogue as its threshold, so that catalogue is filled
    // first. Init() reads the count from the hub; Init(count) is given it.
    void Init();
    void Init(int rebirthNodeCount);
    void InitAchievements(int32_t id, std::string_view name, UnlockType unlockType,
                          std::string_view primary1, std::string_view primary2,
                          std::string_view desc, RewardType rewardType, int32_t value);

    const wf::OrderedMap<UnlockType, AchievementInfos>& GetAch() const { return m_AchievementTypes; }
    // Lookups: a miss writes an error line and gives Empty or nullptr.
    UnlockType GetAchTypeByID(int32_t id) const;
    UnlockType GetAchTypeByIdx(int idx) const;
    const AchievementInfo* GetAchByIdx(int idx) const;
    const AchievementInfos* GetAchievementInfos(UnlockType type) const;
    const AchievementInfo* GetAchievementInfosByID(UnlockType type, int32_t id) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_AchievementIDs.size()); }

    // One unlock pass over the player's records: within each group, rows are
    // tested in order until the first record in N that fails; a passing row
    // becomes U with its reward kind. Returns how many became U.
    int32_t CheckAchievementUnlock(SavedData& data, const UnlockTest& reached) const;
    // The pass of the tick: the loaded player's records against the hub's
    // unlock rule (SwitchUnlockType). 0 while no player state is loaded.
    int32_t CheckAchievementUnlock() const;

    void DebugCount() {}

    // Data errors met while filing (a repeated id, an unreadable number, an
    // unknown rebirth-node count). The shipped table has none; a start-up check
    // and the tests hold it at 0.
    int GetFilingErrorCount() const { return m_FilingErrors; }

    // id -> kind, in filing order (591 entries).
    wf::OrderedMap<int32_t, UnlockType> m_AchievementIDs;
    // kind -> its rows keyed by id; kinds in order of their first row (19 groups).
    wf::OrderedMap<UnlockType, AchievementInfos> m_AchievementTypes;

private:
    double ParseNumber(int32_t id, std::string_view text);

    int m_RebirthNodeCount = 0;
    int m_FilingErrors = 0;
};
