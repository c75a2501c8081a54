// AchievementsConfig: the catalogue of the 591 achievements, filed at start-up
// into 19 groups keyed by their kind (UnlockType). A group is a ladder climbed
// in filing order; the unlock pass moves the player's records from N to U.
// Rows live in AchievementsConfig_Rows*.cpp; this unit holds the rules.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "core/state/Callbacks.h"
#include "core/state/GameEnums.h"
#include "core/state/SavedData.h"
#include "engine/OrderedMap.h"
#include "tables/achievements/AchievementInfo.h"

class AchievementsConfig {
public:
    using AchievementInfos = wf::OrderedMap<int32_t, AchievementInfo>;
    // Whether one rung's condition holds now: (row id, kind, subject, threshold).
    using UnlockTest = std::function<bool(int32_t, UnlockType, double, double)>;
    // Pays a reward (kind, amount); true when it was paid or its request sent.
    // After a true answer `done` is called once with (paid, reply, amount):
    // at once for gold, on the server's answer for magic bottles.
    using RewardPayer = std::function<bool(RewardType, int32_t, CallbackFun5 done)>;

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

    // The claim button of a ladder: walks the player's records of `type` in
    // order, passing over claimed rungs and rungs whose claim is under way,
    // stops at the first unreached one, and pays the first reached one through
    // the hub's reward rule. The rung becomes B only once its reward is paid:
    // gold at once, magic bottles when the server confirms; until then it
    // cannot be claimed again, and after a failure it stays claimable.
    // Returns the id of the rung paid or being paid, 0 when none was.
    int32_t ClaimReward(UnlockType type);
    int32_t ClaimReward(UnlockType type, const std::shared_ptr<SavedData>& data, const RewardPayer& pay);
    // Whether the reward of rung id waits for the server.
    bool IsClaimPending(int32_t id) const { return m_PendingClaims->contains(id); }

    void DebugCount() {}

    // Data errors met while filing (a repeated id, an unreadable number, an
    // unknown rebirth-node count). The built-in rows have none; a start-up check
    // and the tests hold it at 0.
    int GetFilingErrorCount() const { return m_FilingErrors; }

    // id -> kind, in filing order (591 entries).
    wf::OrderedMap<int32_t, UnlockType> m_AchievementIDs;
    // kind -> its rows keyed by id; kinds in order of their first row (19 groups).
    wf::OrderedMap<UnlockType, AchievementInfos> m_AchievementTypes;

private:
    double ParseNumber(int32_t id, std::string_view text);

    // What the unlock pass reads of a rung, ladder by ladder in filing order,
    // so the pass walks one array; filing marks it stale, the next pass redoes it.
    struct PassRow {
        int32_t id;
        UnlockType unlockType;
        RewardType rewardType;
        double primary1, primary2;
    };
    struct PassGroup {
        UnlockType type;
        uint32_t begin, end;  // rows [begin, end) of m_PassRows
    };
    void BuildPass() const;
    mutable bool m_PassStale = true;
    mutable std::vector<PassRow> m_PassRows;
    mutable std::vector<PassGroup> m_PassGroups;
    // Where each ladder's records and each rung's record stood last time:
    // checked by key and looked up again only when they moved.
    mutable std::vector<uint32_t> m_GroupAt, m_RecordAt;

    // Rungs whose reward is being paid; shared with the payment callbacks,
    // which may answer after this catalogue is gone.
    std::shared_ptr<std::set<int32_t>> m_PendingClaims = std::make_shared<std::set<int32_t>>();
    int m_RebirthNodeCount = 0;
    int m_FilingErrors = 0;
};
