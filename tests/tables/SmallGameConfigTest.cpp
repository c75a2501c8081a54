/*
 * Checks the catalogue of small games: the order in which rows are filed, lookup by id, and how
 * names are chosen. A row's Idx is its one-based place in filing order.
 */
#include <gtest/gtest.h>

#include "CatalogueFilingTestSupport.h"
#include "engine/Log.h"
#include "tables/small/SmallGameConfig.h"

TEST(SmallGameConfig, RowsArePlacedInFilingOrder) {
    SmallGameConfig c;
    c.Init();
    const auto& games = c.GetGames();
    ASSERT_EQ(games.size(), 38u);
    for (size_t i = 0; i < games.size(); ++i) EXPECT_EQ(games.ValueAt(i).Idx, static_cast<int>(i) + 1);
    // Filing order is not id order: 9003 comes first and 10005 last.
    EXPECT_EQ(games.KeyAt(0), 9003);
    EXPECT_EQ(games.KeyAt(13), 10016);
    EXPECT_EQ(games.KeyAt(37), 10005);

    const SmallGameInfo* coin = c.GetGamesByID(9501);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Idx, 36);
    EXPECT_EQ(coin->Icon, "Art/Games/9501");
    EXPECT_EQ(c.GetGamesByID(10030)->Idx, 28);

    wf::LogCapture log;
    EXPECT_EQ(c.GetGamesByID(10014), nullptr);
    EXPECT_TRUE(log.Has("id:10014"));
}

TEST(SmallGameConfig, NamesHaveOneVariantForEveryLanguage) {
    const SmallGameConfig& c = FilledCatalogue<SmallGameConfig>();
    // Language 2 still yields the first name, because a row with a single variant serves each
    // language.
    ScopedPlayer player(2);
    EXPECT_EQ(c.GetGamesByID(9501)->GetName(), "万圣南瓜");
    EXPECT_EQ(c.GetGamesByID(10032)->GetName(), "精灵女孩舞会");
}

TEST(SmallGameConfig, RepeatedIdTakesNoPosition) {
    SmallGameConfig c;
    c.Init();
    wf::LogCapture log;
    EXPECT_FALSE(c.InitGames(9003, "重复"));
    EXPECT_TRUE(log.Has("m_Games:9003 filed twice"));
    EXPECT_EQ(c.GetGamesByID(9003)->Name[0], "南瓜派对");
    ASSERT_TRUE(c.InitGames(10100, "新派对"));
    // There are 38 rows, so the next is 39; it would be 40 had the refused duplicate used up a
    // position.
    EXPECT_EQ(c.GetGamesByID(10100)->Idx, 39);
}
