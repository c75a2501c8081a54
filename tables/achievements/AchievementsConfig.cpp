/*
 * Files the literal rows into one ladder per kind and moves the player's records along them, from
 * N to U when a threshold is reached and from U to B when the reward is paid. Filing marks the
 * flat pass tables stale, and the next CheckAchievementUnlock rebuilds them. ClaimReward works on
 * the records that pass has marked, and finishes in a callback that may run much later. The pass
 * tables, position hints and pending claims change inside const methods, so a const catalogue is
 * not a read-only one.
 */
#include "tables/achievements/AchievementsConfig.h"

#include <charconv>
#include <span>
#include <string>

#include "engine/Log.h"
#include "tables/GameConfig.h"
#include "tables/achievements/AchievementRows.h"

namespace {

// The row whose threshold is the whole rebirth tree.
constexpr int32_t kAllRebirthNodesID = 20836;

}  // namespace

// Reads the tree through the hub, so Instance must be set and the tree filled by now. Without a
// hub the count is 0, which InitAchievements reports at the one row that needs it.
void AchievementsConfig::Init() {
    const GameConfig* hub = GameConfig::Instance;
    Init(hub ? static_cast<int>(hub->m_InheritsConfig.GetInheritInfos().size()) : 0);
}

// Files every group for a given tree size, without needing a hub. Nothing is cleared first, so a
// second call on the same catalogue refuses the ids it already holds as repeated.
void AchievementsConfig::Init(int rebirthNodeCount) {
    // Must be stored before the loop, since InitAchievements reads it while filing.
    m_RebirthNodeCount = rebirthNodeCount;
    // Group order is filing order, and with it the order of the player's records.
    const std::span<const AchievementRow> groups[] = {
        AchievementRows_CumulativeLogin,      AchievementRows_GoldenSumCoin,
        AchievementRows_SecondProduceCoin,    AchievementRows_KillMonstersGetCoin,
        AchievementRows_BuildingLevelUp,      AchievementRows_BuildingTotalLevelUp,
        AchievementRows_BuildingLowestLevel,  AchievementRows_QualityLevel,
        AchievementRows_BuffsNum,             AchievementRows_ClickGoldenCookiesNum,
        AchievementRows_ChristmaLevel,        AchievementRows_BuyEggs,
        AchievementRows_MagicStartNum,        AchievementRows_InheritsNum,
        AchievementRows_ChestOpenNum1,        AchievementRows_ChestOpenNum2,
        AchievementRows_ChestOpenNum3,        AchievementRows_ChestOpenNum4,
        AchievementRows_ChestOpenNum5,
    };
    for (const auto& group : groups) {
        for (const AchievementRow& r : group) {
            InitAchievements(r.id, r.name, r.unlockType, r.primary1, r.primary2, r.desc,
                             r.rewardType, r.value);
        }
    }
}

void AchievementsConfig::InitAchievements(int32_t id, std::string_view name, UnlockType unlockType,
                                          std::string_view primary1, std::string_view primary2,
                                          std::string_view desc, RewardType rewardType,
                                          int32_t value) {
    // This only logs; the row is still filed. A threshold of 0 would be met by a measure of 0, so
    // the rung would unlock at once.
    if (unlockType != UnlockType::Empty && primary2 == "0") {
        wf::Log::Error("InitAchievements id:" + std::to_string(id) + ",name:" + std::string(name));
    }
    // A repeated id would leave two rows answering one record: refuse the
    // second one loudly and keep the first.
    if (m_AchievementIDs.Contains(id)) {
        wf::Log::Error("InitAchievements repeated id:" + std::to_string(id) + ",name:" +
                       std::string(name));
        ++m_FilingErrors;
        return;
    }

    AchievementInfo info;
    info.ID = id;
    info.InitName(name);
    info.InitDesc(desc);
    info.unlockType = unlockType;
    info.Primary1 = ParseNumber(id, primary1);
    info.Primary2 = ParseNumber(id, primary2);
    info.Icon = "Art/Achievements/" + std::to_string(id);
    info.rewardType = rewardType;
    info.Value = value;
    // The threshold follows the real tree, so adding nodes needs no edit of the row: with 80 nodes
    // Primary2 becomes 80, whatever the text says.
    if (id == kAllRebirthNodesID) {
        if (m_RebirthNodeCount > 0) {
            info.Primary2 = m_RebirthNodeCount;
        } else {
            // Without the tree the written threshold stays; say so at start-up.
            wf::Log::Error("InitAchievements id:" + std::to_string(id) + ",rebirth nodes unknown");
            ++m_FilingErrors;
        }
    }

    // The first row of a kind creates its group, which fixes that group's place in the order. Both
    // maps must gain the row together, because lookups by id or position go through
    // m_AchievementIDs to find the group.
    m_AchievementTypes[unlockType].Insert(id, std::move(info));
    m_AchievementIDs.Insert(id, unlockType);
    m_PassStale = true;
}

// Flattens the ladders into one array, with a begin and end position per kind. Groups of 3 and 2
// rows give the ranges 0 to 3 and 3 to 5, the end not included. The rows are copies, so a change
// to the catalogue must set m_PassStale to reach the pass.
void AchievementsConfig::BuildPass() const {
    m_PassRows.clear();
    m_PassGroups.clear();
    m_PassRows.reserve(m_AchievementIDs.size());
    for (const auto& [type, rows] : m_AchievementTypes) {
        const auto begin = static_cast<uint32_t>(m_PassRows.size());
        for (const auto& [id, info] : rows) m_PassRows.push_back({id, info.unlockType, info.rewardType, info.Primary1, info.Primary2});
        m_PassGroups.push_back({type, begin, static_cast<uint32_t>(m_PassRows.size())});
    }
    // A player's records are built in this same order.
    m_GroupAt.resize(m_PassGroups.size());
    for (size_t g = 0; g < m_GroupAt.size(); ++g) m_GroupAt[g] = static_cast<uint32_t>(g);
    m_RecordAt.resize(m_PassRows.size());
    for (const PassGroup& group : m_PassGroups) {
        // Positions restart at 0 in each group, because they index that kind's own records: for
        // the groups of 3 and 2 they are 0, 1, 2, 0, 1.
        for (uint32_t i = group.begin; i < group.end; ++i) m_RecordAt[i] = i - group.begin;
    }
    m_PassStale = false;
}

double AchievementsConfig::ParseNumber(int32_t id, std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12x" parses as 12 but stops at the x, so it is counted as
    // a filing error and gives 0.
    if (ec != std::errc() || end != text.data() + text.size()) {
        wf::Log::Error("InitAchievements id:" + std::to_string(id) + ",number:" + std::string(text));
        ++m_FilingErrors;
        return 0;
    }
    return value;
}

UnlockType AchievementsConfig::GetAchTypeByID(int32_t id) const {
    if (const UnlockType* type = m_AchievementIDs.Find(id)) return *type;
    // The log line is what tells an unknown id from a row really filed under Empty.
    wf::Log::Error("m_AchievementIDs:" + std::to_string(id));
    return UnlockType::Empty;
}

// The index counts kinds in filing order, unlike that of GetAchByIdx, which counts single rows
// across the kinds.
UnlockType AchievementsConfig::GetAchTypeByIdx(int idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= m_AchievementTypes.size()) {
        wf::Log::Error("idx:" + std::to_string(idx));
        return UnlockType::Empty;
    }
    return m_AchievementTypes.KeyAt(static_cast<size_t>(idx));
}

const AchievementInfo* AchievementsConfig::GetAchByIdx(int idx) const {
    if (idx < 0 || idx >= GetCount()) {
        wf::Log::Error("idx:" + std::to_string(idx));
        return nullptr;
    }
    const auto& [id, type] = m_AchievementIDs.ElementAt(static_cast<size_t>(idx));
    return GetAchievementInfosByID(type, id);
}

const AchievementsConfig::AchievementInfos* AchievementsConfig::GetAchievementInfos(
    UnlockType type) const {
    if (const AchievementInfos* group = m_AchievementTypes.Find(type)) return group;
    wf::Log::Error("m_AchievementTypes:" + NameOf(type));
    return nullptr;
}

// Null has two causes with separate log lines: GetAchievementInfos reports a kind without rows,
// and this method an id missing from its group.
const AchievementInfo* AchievementsConfig::GetAchievementInfosByID(UnlockType type,
                                                                   int32_t id) const {
    const AchievementInfos* group = GetAchievementInfos(type);
    if (!group) return nullptr;
    if (const AchievementInfo* info = group->Find(id)) return info;
    wf::Log::Error("dic:" + std::to_string(id));
    return nullptr;
}

// Marks newly reached rungs as U and returns how many there were. With thresholds 10, 50 and 100
// and a measure of 60, the first two are marked, the third ends the ladder, and the result is 2.
int32_t AchievementsConfig::CheckAchievementUnlock(SavedData& data,
                                                   const UnlockTest& reached) const {
    if (m_PassStale) BuildPass();
    int32_t count = 0;
    auto& ladders = data.AchievementDatas;
    for (size_t g = 0; g < m_PassGroups.size(); ++g) {
        const PassGroup& group = m_PassGroups[g];
        uint32_t& groupAt = m_GroupAt[g];
        // The remembered position is a hint and is checked against the key before use. On a
        // mismatch the search corrects it for later passes, so a state with another order costs
        // one search and not a wrong record.
        if (groupAt >= ladders.size() || ladders.KeyAt(groupAt) != group.type) {
            const long found = ladders.IndexOf(group.type);
            if (found < 0) continue;  // a repaired record holds every group
            groupAt = static_cast<uint32_t>(found);
        }
        auto& records = ladders.ValueAt(groupAt);
        for (uint32_t i = group.begin; i < group.end; ++i) {
            const PassRow& row = m_PassRows[i];
            uint32_t& at = m_RecordAt[i];
            if (at >= records.size() || records.begin()[at].first != row.id) {
                const long found = records.IndexOf(row.id);
                // A row without a record is skipped and does not end the ladder, so later rungs
                // are still tested.
                if (found < 0) continue;
                at = static_cast<uint32_t>(found);
            }
            AchievementData& record = records.begin()[at].second;
            // Rows already reached or claimed neither block nor count.
            if (record.S != InfoState::N) continue;
            // The first unreached rung ends its ladder for this pass.
            if (!reached(row.id, row.unlockType, row.primary1, row.primary2)) break;
            record.S = InfoState::U;
            // The reward kind is copied into the record along with the new state.
            record.T = row.rewardType;
            ++count;
        }
    }
    return count;
}

// Claims at most one rung per call: the first in order that is neither paid nor awaiting an
// answer. A returned id means the payment was accepted for sending, not that it has arrived; 0
// means nothing was sent. For states B, U with a pending claim, U and N, the third rung is
// claimed, and the next call meets N and returns 0.
int32_t AchievementsConfig::ClaimReward(UnlockType type, const std::shared_ptr<SavedData>& data,
                                        const RewardPayer& pay) {
    if (data == nullptr) {
        wf::Log::Error("m_SData");
        return 0;
    }
    auto* records = data->AchievementDatas.Find(type);
    if (records == nullptr) {
        wf::Log::Error("AchievementDatas:" + NameOf(type));
        return 0;
    }
    for (const auto& [id, record] : *records) {
        if (record.S == InfoState::B || m_PendingClaims->contains(id)) continue;
        if (record.S == InfoState::N) return 0;
        const AchievementInfo* info = GetAchievementInfosByID(type, id);
        if (info == nullptr) continue;
        // A copy of the id, because the key belongs to the player's records and these may be gone
        // when the answer comes.
        const int32_t claimed = id;
        // Entered before pay, which may run the callback at once: entered afterwards, the id would
        // stay pending with no answer left to remove it.
        m_PendingClaims->insert(claimed);
        // The answer may come after a rebirth or a new load: it marks the rung
        // of the state it was claimed on, if that state is still held.
        std::weak_ptr<std::set<int32_t>> pending = m_PendingClaims;
        std::weak_ptr<SavedData> state = data;
        const bool sent = pay(info->rewardType, info->Value,
                              [pending, state, type, claimed](bool paid, const std::string&, int) {
                                  // Released on failure as well, so an unpaid rung stays at U and
                                  // can be claimed again. The weak pointer covers a catalogue
                                  // destroyed before the answer.
                                  if (auto claims = pending.lock()) claims->erase(claimed);
                                  if (!paid) {
                                      wf::Log::Error("ClaimReward failed id:" + std::to_string(claimed));
                                      return;
                                  }
                                  const auto held = state.lock();
                                  auto* group = held ? held->AchievementDatas.Find(type) : nullptr;
                                  // The rung is looked up again by kind and id, since a pointer
                                  // kept from the claim could dangle if the records were rebuilt.
                                  AchievementData* rung = group ? group->Find(claimed) : nullptr;
                                  if (rung != nullptr) rung->S = InfoState::B;
                              });
        if (!sent) {
            // A refused payment gets no callback, so the pending mark has to be removed here, or
            // the rung would be passed over on later calls.
            m_PendingClaims->erase(claimed);
            return 0;
        }
        return claimed;
    }
    return 0;
}
