/*
 * Checks the lookup of the next level milestone, the candle values filed by id, and the parsing of
 * a comma-separated milestone list.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tables/small/OthersConfig.h"

TEST(OthersConfig, NextMilestoneAboveALevel) {
    OthersConfig c;
    c.Init();
    ASSERT_EQ(c.GetLevelUpNodes().size(), 35u);
    // Strictly ascending also rules out duplicates.
    for (size_t i = 1; i < c.GetLevelUpNodes().size(); ++i) {
        EXPECT_LT(c.GetLevelUpNodes()[i - 1], c.GetLevelUpNodes()[i]);
    }
    struct Case {
        int level;
        int milestone;
    };
    // The milestone must lie above the level, not on it: level 1 gives 5 and level 2500 skips to
    // 100000. Levels below the first milestone, negative ones included, give 1.
    const Case cases[] = {{-5, 1},     {0, 1},      {1, 5},       {4, 5},      {5, 10},     {600, 700},
                          {999, 1000}, {2499, 2500}, {2500, 100000}, {9999, 100000}};
    for (const Case& k : cases) EXPECT_EQ(c.GetLevelUpNode(k.level), k.milestone) << k.level;
}

TEST(OthersConfig, CandleValuesInFilingOrder) {
    OthersConfig c;
    c.Init();
    const auto& candles = c.GetCandleBuffs();
    ASSERT_EQ(candles.size(), 15u);
    // Ids run from 4501 to 4514 without a gap; 6223 follows as the last entry.
    for (size_t i = 0; i < 14; ++i) EXPECT_EQ(candles.KeyAt(i), 4501 + static_cast<int>(i));
    EXPECT_EQ(candles.KeyAt(14), 6223);
    EXPECT_EQ(candles.ValueAt(0), 0.1);
    EXPECT_EQ(*candles.Find(4505), 0.2);
    EXPECT_EQ(*candles.Find(4513), 0.115);
    EXPECT_EQ(candles.ValueAt(14), 0.11);
}

TEST(OthersConfig, MalformedMilestonePiecesAreLoggedAndSkipped) {
    OthersConfig c;
    wf::LogCapture log;
    // Four pieces: "x5" and the empty one are logged and dropped, and parsing goes on to 10.
    c.InitLevelUpNode("1,x5,,10");
    EXPECT_EQ(c.GetLevelUpNodes(), (std::vector<int>{1, 10}));
    EXPECT_TRUE(log.Has("m_LevelUpNode:x5"));
    EXPECT_TRUE(log.Has("m_LevelUpNode:"));
    EXPECT_EQ(c.GetLevelUpNode(1), 10);
}
