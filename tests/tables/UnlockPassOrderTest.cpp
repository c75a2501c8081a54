// The unlock passes find each row's record by where it stood last time; the
// player's records may stand in any order or be missing. Pass for pass, the
// result must be that of looking every record up by id.
#include <gtest/gtest.h>

#include <vector>

#include "TestContext.h"
#include "tables/GameConfig.h"
#include "tables/achievements/AchievementsConfig.h"

namespace {

// Whether a row's conditions hold: a fixed, uneven share of rows, more each pass.
bool Reached(int id, int pass) { return (id * 7919) % 5 < pass; }
bool Holds(int id, UnlockType type, int pass) { return type == UnlockType::Empty || Reached(id, pass); }

// The pass done plainly: groups in order, rows looked up by id.
int ReferenceBuffPass(const BuffsConfig& buffs, wf::OrderedMap<int, BuffData>& records, int pass) {
    int count = 0;
    for (const auto& [key, group] : buffs.GetBuffInfos()) {
        if (key == NameOf(UnlockType::UnlockedFunction)) continue;
        for (const auto& [id, info] : group) {
            BuffData* record = records.Find(id);
            if (record == nullptr || record->S != InfoState::N) continue;
            if (!(Holds(id, info.buffUnlockType, pass) && Holds(id, info.buffUnlockType2, pass) &&
                  Holds(id, info.buffUnlockType3, pass))) {
                break;
            }
            record->S = InfoState::U;
            ++count;
        }
    }
    return count;
}

std::vector<int> BuffIds(const BuffsConfig& buffs) {
    std::vector<int> ids;
    for (const auto& [key, group] : buffs.GetBuffInfos()) {
        for (const auto& [id, info] : group) ids.push_back(id);
    }
    return ids;
}

TEST(UnlockPassOrder, RecipePassMatchesLookingUpEveryRecord) {
    wf::test::TestContext context;
    context.Quiet();
    GameConfig& hub = context.NewHub(false);  // SetState reads the catalogue
    BuffsConfig& buffs = hub.m_BuffsConfig;
    buffs.Init();
    const std::vector<int> ids = BuffIds(buffs);
    struct Layout {
        const char* name;
        std::vector<int> order;
    };
    std::vector<Layout> layouts{{"pass order", ids}, {"reversed", {ids.rbegin(), ids.rend()}}, {"every third missing", {}}};
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i % 3 != 1) layouts[2].order.push_back(ids[i]);
    }
    // Each layout in turn on the same catalogue, so its remembered places are always stale at first.
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        wf::OrderedMap<int, BuffData> mine, reference;
        for (int id : layout.order) mine.Insert(id, BuffData{}), reference.Insert(id, BuffData{});
        for (int pass = 1; pass <= 5; ++pass) {
            const BuffUnlockTest rule = [pass](int id, UnlockType, double, double) { return Reached(id, pass); };
            ASSERT_EQ(buffs.CheckBuffUnlock(mine, rule), ReferenceBuffPass(buffs, reference, pass)) << pass;
            ASSERT_EQ(mine, reference) << pass;
        }
    }
}

// The same for the achievement ladders.
int ReferenceAchievementPass(const AchievementsConfig& config, SavedData& data, int pass) {
    int count = 0;
    for (const auto& [type, rows] : config.GetAch()) {
        auto* records = data.AchievementDatas.Find(type);
        if (records == nullptr) continue;
        for (const auto& [id, info] : rows) {
            AchievementData* record = records->Find(id);
            if (record == nullptr || record->S != InfoState::N) continue;
            if (!Reached(id, pass)) break;
            record->S = InfoState::U;
            record->T = info.rewardType;
            ++count;
        }
    }
    return count;
}

TEST(UnlockPassOrder, AchievementPassMatchesLookingUpEveryRecord) {
    AchievementsConfig config;
    config.Init(304);
    const auto& ladders = config.GetAch();
    // Ladders and rungs as filed; both reversed; every other ladder and every third rung missing.
    for (int layout = 0; layout < 3; ++layout) {
        SCOPED_TRACE(layout);
        SavedData mine;
        for (size_t l = 0; l < ladders.size(); ++l) {
            const size_t at = layout == 1 ? ladders.size() - 1 - l : l;
            if (layout == 2 && at % 2 == 1) continue;
            const auto& [type, rows] = ladders.ElementAt(at);
            auto& records = mine.AchievementDatas[type];
            for (size_t r = 0; r < rows.size(); ++r) {
                const size_t rung = layout == 1 ? rows.size() - 1 - r : r;
                if (layout == 2 && rung % 3 == 1) continue;
                records.Insert(rows.KeyAt(rung), AchievementData{});
            }
        }
        SavedData reference = mine;
        for (int pass = 1; pass <= 5; ++pass) {
            const AchievementsConfig::UnlockTest rule = [pass](int32_t id, UnlockType, double, double) { return Reached(id, pass); };
            ASSERT_EQ(config.CheckAchievementUnlock(mine, rule), ReferenceAchievementPass(config, reference, pass)) << pass;
            ASSERT_EQ(mine.AchievementDatas, reference.AchievementDatas) << pass;
        }
    }
}

}  // namespace
