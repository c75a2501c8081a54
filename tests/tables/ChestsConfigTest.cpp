/*
 * Checks the chest tiers and the level costs of equipment slots against the rules their numbers
 * follow, and then the two lookups at their edges. Both lookups return pointers into the catalogue
 * and answer null without logging where there is no row. Read-only tests share one filled
 * catalogue.
 */
#include <gtest/gtest.h>

#include <climits>

#include "CatalogueFilingTestSupport.h"
#include "engine/Log.h"
#include "tables/chests/ChestsConfig.h"

namespace {

// The shared catalogue is const, so a test that files rows has to fill one of its own.
const ChestsConfig& Filled() { return FilledCatalogue<ChestsConfig>(); }

}  // namespace

TEST(ChestsConfig, TiersStepBy50ThenBy100) {
    const auto& tiers = Filled().GetChestInfo();
    ASSERT_EQ(tiers.size(), 23u);
    EXPECT_EQ(tiers.KeyAt(0), 0);
    for (size_t i = 1; i < tiers.size(); ++i) {
        const int key = tiers.KeyAt(i);
        // Indices 1 to 20 give keys 51 to 1001, and the last two give 1101 and 1201.
        EXPECT_EQ(key, i <= 20 ? 1 + 50 * static_cast<int>(i) : 1001 + 100 * static_cast<int>(i - 20));
    }
    for (const auto& [key, t] : tiers) {
        EXPECT_EQ(t.v1, t.v2) << key;
        EXPECT_EQ(t.v41, 30) << key;
        EXPECT_EQ(t.v42, 50) << key;
    }
    const ChestInfo& last = *tiers.Find(1201);
    EXPECT_EQ(last.v1, 160);
    EXPECT_EQ(last.v3, 230);
    EXPECT_EQ(tiers.Find(551)->v1, 64);
    EXPECT_EQ(tiers.Find(1101)->v3, 215);
}

TEST(ChestsConfig, LevelCostsFollowTheirSteps) {
    // C1 rises by 10 a level up to 10, then 20, 30, 40 per decade; C2 doubles
    // from 1 to 32 over levels 1-6, then rises by 16, 32, 48, 64 per decade.
    int c1 = 0;
    int c2 = 0;
    for (int level = 1; level <= 40; ++level) {
        // The argument is the level a slot has now, and the row found is the cost of the next one,
        // so level 0 finds row 1.
        const EqLvUpInfo* row = Filled().GetEqLvUpInfoByLevel(level - 1);
        ASSERT_NE(row, nullptr) << level;
        const int decade = (level - 1) / 10 + 1;
        c1 += 10 * decade;
        // Level 6 reaches 32. Four steps of 16 make 96 at level 10, and the later decades add 320,
        // 480 and 640, ending at 1536.
        c2 = level == 1 ? 1 : level <= 6 ? c2 * 2 : c2 + 16 * decade;
        EXPECT_EQ(row->L, level);
        EXPECT_EQ(row->C1, c1) << level;
        EXPECT_EQ(row->C2, c2) << level;
    }
}

TEST(ChestsConfig, TierOfAChestOrdinal) {
    struct Case {
        int ordinal;
        int tier;
    };
    const Case cases[] = {{1, 0},       {50, 0},      {51, 51},        {1100, 1001},
                          {1101, 1101}, {1200, 1101}, {100000, 1201},  {INT_MAX, 1201},
                          {0, 0},       {-1, 1201},   {INT_MIN, 1201}};
    const auto& tiers = Filled().GetChestInfo();
    wf::LogCapture log;
    for (const Case& c : cases) {
        // The tier is the one with the largest key not above the ordinal: 1100 still falls under
        // 1001. Ordinals past the last key stay in the last tier, and negative ones land there
        // too.
        EXPECT_EQ(Filled().GetChestInfoByIdx(c.ordinal), tiers.Find(c.tier)) << c.ordinal;
    }
    const ChestInfo* first = Filled().GetChestInfoByIdx(1);
    EXPECT_EQ(first->v1, 16);
    EXPECT_EQ(first->v3, 50);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(ChestsConfig().GetChestInfoByIdx(1), nullptr);
}

TEST(ChestsConfig, NextLevelCostOfASlot) {
    wf::LogCapture log;
    const EqLvUpInfo* first = Filled().GetEqLvUpInfoByLevel(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->C1, 10);
    EXPECT_EQ(first->C2, 1);
    const EqLvUpInfo* last = Filled().GetEqLvUpInfoByLevel(39);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->L, 40);
    EXPECT_EQ(last->C1, 1000);
    EXPECT_EQ(last->C2, 1536);
    // Level 40 is the last, so it has no next cost. INT_MAX is included because adding one to it
    // would overflow.
    for (int level : {40, 41, -1, -2, INT_MAX, INT_MIN}) {
        EXPECT_EQ(Filled().GetEqLvUpInfoByLevel(level), nullptr) << level;
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ChestsConfig, RepeatedKeyIsLoggedAndKeepsTheFirstRow) {
    ChestsConfig c;
    c.Init();
    wf::LogCapture log;
    EXPECT_FALSE(c.InitChestInfos(51, 1, 1, 1, 1, 2));
    EXPECT_FALSE(c.InitEqLvUpInfos(40, 1, 1));
    EXPECT_TRUE(log.Has("m_ChestInfos:51 filed twice"));
    EXPECT_TRUE(log.Has("m_EqLvUpInfos:40 filed twice"));
    // Both tables are read back through their lookups; level 39 finds the row keyed 40.
    EXPECT_EQ(c.GetChestInfoByIdx(51)->v1, 20);
    EXPECT_EQ(c.GetEqLvUpInfoByLevel(39)->C1, 1000);
}
