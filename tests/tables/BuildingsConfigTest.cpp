/*
 * Checks the building catalogue held by the config from the fixture: its twenty rows, their texts
 * by language, the lookups, the multipliers and the price arithmetic. The rows are reached by id
 * or by index, and both return pointers to live rows, so a multiplier set through a lookup shows
 * up in the next price query. The price of several levels is a geometric sum from the current
 * level, scaled by the factors and then floored. GetTargetLevel answers the reverse question from
 * gold, but leaves BuyPro out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "core/TextsFixture.h"
#include "engine/Log.h"
#include "tables/buildings/BuildingsConfig.h"

namespace {

class BuildingsConfigTest : public TextsFixture {
protected:
    // Returns the config's own catalogue by mutable reference, because the tests change
    // multipliers on its rows and then ask the same catalogue for prices.
    BuildingsConfig& Buildings() { return config_->m_BuildingsConfig; }
};

TEST_F(BuildingsConfigTest, TwentyRowsInCatalogueOrderWithTheirNumbers) {
    const auto& rows = Buildings().GetBuildingInfos();
    ASSERT_EQ(rows.size(), 20u);
    // The index order is the id order: index 0 holds 1001 and index 19 holds 1020. The lookup by
    // index depends on this.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows.KeyAt(i), 1001 + static_cast<int>(i));

    const struct {
        int id;
        const char* name;
        double buy;
        double produce;
    } samples[] = {
        {1001, "女巫助手", 15, 1},
        {1006, "纯净风暴魔法", 400000, 4480},
        {1013, "赤焰旋转魔法", 170000000000000, 773999999.999999},
        {1017, "搞笑陷阱魔法", 7.1e19, 1100000000000},
        {1020, "跳跳糖魔法", 3.2e26, 540000000000000},
    };
    for (const auto& s : samples) {
        const BuildingInfo* info = Buildings().GetBuildingInfosByID(s.id);
        ASSERT_NE(info, nullptr) << s.id;
        EXPECT_EQ(info->ID, s.id);
        // The name list has a single entry, unlike Desc with its three, so one name has to serve
        // every language.
        EXPECT_EQ(info->Name, std::vector<std::string>{s.name});
        EXPECT_EQ(info->BuyCoin, s.buy) << s.id;
        EXPECT_EQ(info->ProduceCoin, s.produce) << s.id;
        EXPECT_EQ(info->Icon, "Art/Buildings/" + std::to_string(s.id));
    }
    // Parsed as written, not rounded up to 774000000.
    EXPECT_NE(Buildings().GetBuildingInfosByID(1013)->ProduceCoin, 774000000.0);

    // A set drops duplicates, so twenty entries at the end prove that no two rows share their
    // last, English description.
    std::set<std::string> englishDescs;
    for (const auto& [id, info] : rows) {
        EXPECT_EQ(info.Desc.size(), 3u) << id;
        ASSERT_FALSE(info.Desc.empty());
        // The quality text is a one-entry list that repeats the first description, so it does not
        // change with the language either.
        EXPECT_EQ(info.QualityDesc, std::vector<std::string>{info.Desc[0]}) << id;
        englishDescs.insert(info.Desc.back());
        EXPECT_EQ(info.HierarchyLabelPro, 1);
        EXPECT_EQ(info.LevelPro, 1);
        EXPECT_EQ(info.BuyPro, 1);
        EXPECT_EQ(info.MinerCount, 0);
    }
    EXPECT_EQ(englishDescs.size(), 20u);
    EXPECT_EQ(rows.ValueAt(0).Desc, (std::vector<std::string>{"女巫助手", "女巫助手", "Witch's Assistant"}));
    EXPECT_EQ(rows.ValueAt(7).Desc[1], "暗黑風暴魔法可以製作出黑暗深淵中湧動的糖果，這些黑暗糖果充滿威脅，謹慎！");
}

TEST_F(BuildingsConfigTest, TextsFollowThePlayersLanguage) {
    const BuildingInfo& golden = *Buildings().GetBuildingInfosByID(1002);
    // Language 2 picks the third description. The name and the quality text have no third entry
    // and still return their only one instead of reading past the end.
    SetPlayer(true, 2);
    EXPECT_EQ(golden.GetName(), "黄金魔法");
    EXPECT_EQ(golden.GetDesc(),
              "Golden Magic adds a golden element to candies, giving them a shining luster and a luxurious appearance.");
    EXPECT_EQ(golden.GetQualityDesc(), golden.Desc[0]);
    SetPlayer(true, 1);
    EXPECT_EQ(golden.GetDesc(), "黃金魔法為糖果添加黃金元素，給與糖果閃耀的光澤感，擁有黃金般富貴的外表。");
}

TEST_F(BuildingsConfigTest, LookupsThatMissLogAndGiveNull) {
    wf::LogCapture log;
    EXPECT_EQ(Buildings().GetBuildingInfosByIdx(0)->ID, 1001);
    EXPECT_EQ(Buildings().GetBuildingInfosByIdx(19)->ID, 1020);
    // Checked before the first miss, so it proves that lookups of the first and last row write
    // nothing to the log.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Buildings().GetBuildingInfosByIdx(20), nullptr);
    EXPECT_EQ(Buildings().GetBuildingInfosByIdx(-1), nullptr);
    EXPECT_EQ(Buildings().GetBuildingInfosByID(1021), nullptr);
    EXPECT_TRUE(log.Has("idx:20"));
    EXPECT_TRUE(log.Has("idx:-1"));
    EXPECT_TRUE(log.Has("m_BuildingInfos:1021"));

    // A repeated id keeps the first row.
    Buildings().InitBuildings(1001, "x", "1", "1", "x", "x");
    // The refused row carried a price of 1, so 15 shows that no field of the first row was
    // overwritten.
    EXPECT_EQ(Buildings().GetBuildingInfosByID(1001)->BuyCoin, 15);
    EXPECT_EQ(Buildings().GetBuildingInfos().size(), 20u);
    EXPECT_TRUE(log.Has("m_BuildingInfos:1001 filed twice"));
}

TEST_F(BuildingsConfigTest, MultipliersStackAndClearProKeepsTheLabels) {
    // Binds a reference to the stored row, so the reset made through the catalogue below is
    // visible in it.
    BuildingInfo& info = *Buildings().GetBuildingInfosByID(1005);
    info.SetLevelPro(2);
    info.SetLevelPro(3);
    info.SetBuyPro(0.5);
    info.SetHierarchyLabelPro(4);
    info.MinerCount = 3;
    // The setters multiply into the current value: 1 x 2 x 3 = 6. Applying an effect twice
    // therefore counts it twice unless ClearPro() runs in between.
    EXPECT_EQ(info.GetLevelPro(), 6);
    EXPECT_EQ(info.GetBuyPro(), 0.5);
    Buildings().ClearPro();
    EXPECT_EQ(info.GetLevelPro(), 1);
    EXPECT_EQ(info.GetBuyPro(), 1);
    EXPECT_EQ(info.MinerCount, 0);
    // ClearPro() leaves the label multiplier at 4. It takes ResetHierarchyLabelPro() on the row to
    // bring it back to 1.
    EXPECT_EQ(info.GetHierarchyLabelPro(), 4);
    info.ResetHierarchyLabelPro();
    EXPECT_EQ(info.GetHierarchyLabelPro(), 1);
}

TEST_F(BuildingsConfigTest, PurchasePrices) {
    const struct {
        int level, count;
        double price;
    } cases[] = {{0, 1, 15}, {1, 1, 17}, {0, 10, 302}};
    for (const auto& c : cases) {
        EXPECT_EQ(Buildings().GetBuildingsBuyCoin(1001, c.level, c.count, 1, 1), c.price) << c.level << "+" << c.count;
    }
    // The multipliers apply in full before the floor: 15 x 2 x 3 x 0.5.
    Buildings().GetBuildingInfosByID(1001)->SetBuyPro(2);
    EXPECT_EQ(Buildings().GetBuildingsBuyCoin(1001, 0, 1, 3, 0.5), 45);

    wf::LogCapture log;
    // A count of 0 gives an empty range, so the price is 0 with an error logged. A caller must not
    // take that 0 for a free purchase.
    EXPECT_EQ(Buildings().GetBuildingsBuyCoin(1003, 7, 0, 1, 1), 0);
    EXPECT_TRUE(log.Has("严重错误:1003"));
    // A level sum beyond the int range wraps negative and is refused the same way.
    log.Clear();
    EXPECT_EQ(Buildings().GetBuildingsBuyCoin(1003, std::numeric_limits<int>::max(), 1, 1, 1), 0);
    EXPECT_TRUE(log.Has("严重错误:1003"));

    log.Clear();
    // An unknown building costs the largest finite double, so that no ordinary balance can pay for
    // it. Both price functions answer so, and each call logs its own miss, hence the count of two.
    EXPECT_EQ(Buildings().GetBuyCoin(999, 0, 1), 1.7976931348623157e308);
    EXPECT_EQ(Buildings().GetBuildingsBuyCoin(999, 0, 1, 1, 1), 1.7976931348623157e308);
    EXPECT_EQ(log.Count("m_BuildingInfos:999"), 2u);
}

TEST_F(BuildingsConfigTest, PriceDiagnosticWithTheDebugSwitch) {
    wf::LogCapture log;
    Buildings().GetBuildingsBuyCoin(1002, 0, 1, 1, 1);
    EXPECT_TRUE(log.Lines().empty());
    config_->IsDebug = true;
    Buildings().GetBuildingInfosByID(1002)->SetBuyPro(0.5);
    // The three factors multiply to 0.5 x 2 x 4 = 4, and each has a different value so that the
    // log line shows which is which.
    EXPECT_EQ(Buildings().GetBuildingsBuyCoin(1002, 0, 1, 2, 4), 100);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, wf::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text.rfind("GetBuildingsBuyCoin id:1002,buildingPrice:0.5,totalPrice:2,buildingTotalPric:4,sum:", 0), 0u);

    // The sum before the floor shows the order of the product: E17 x ((price x BuyPro) x E16).
    // Other orders of these factors round to other sums.
    log.Clear();
    Buildings().GetBuildingInfosByID(1003)->SetBuyPro(0.95);
    // The exponents are the level reached, 5 + 7 = 12, and the starting level 5. GetBuyCoin leaves
    // out BuyPro, which is already 0.95 here, and does not floor.
    EXPECT_EQ(Buildings().GetBuyCoin(1003, 5, 7), (300 / 0.1487) * (std::pow(1.1487, 12) - std::pow(1.1487, 5)));
    EXPECT_EQ(Buildings().GetBuildingsBuyCoin(1003, 5, 7, 0.92, 0.7), 4046);
    EXPECT_TRUE(log.Has("GetBuildingsBuyCoin id:1003,buildingPrice:0.95,totalPrice:0.92,buildingTotalPric:0.7,"
                        "sum:4046.159696228689"));
}

TEST_F(BuildingsConfigTest, LevelsTheGoldBuys) {
    const struct {
        int level;
        double gold;
        int count;
    } cases[] = {
        {0, 0, 1}, {0, 29, 1}, {0, 33, 2}, {0, 100, 4}, {0, 1000, 17},
        // Unreadable gold (the lowest double of a missing balance, NaN) buys one level.
        {0, -1.7976931348623157e308, 1}, {0, std::nan(""), 1},
        // Infinite gold is held at the int range instead of an undefined cast.
        {0, std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        // Two levels cost 15 + 17.23 = 32.23, so 29 gold gives 1 and 33 gives 2. Five cost about
        // 100.88, just over 100, which gives 4. The answer is at least 1 even with no gold, so it
        // does not prove that the level can be paid.
        EXPECT_EQ(Buildings().GetTargetLevel(1001, c.level, c.gold), c.count) << c.gold;
    }
    // The base price is used: BuyPro does not change the count.
    Buildings().GetBuildingInfosByID(1001)->SetBuyPro(0.01);
    EXPECT_EQ(Buildings().GetTargetLevel(1001, 0, 100), 4);
    // An unknown building also answers 1, whatever the gold.
    EXPECT_EQ(Buildings().GetTargetLevel(4242, 0, 1e30), 1);
}

TEST_F(BuildingsConfigTest, QualityBonusOfTheRebirthNodes) {
    EXPECT_EQ(BuildingsConfig::GetQualityPro([](int) { return false; }), 1);
    EXPECT_EQ(BuildingsConfig::GetQualityPro([](int id) { return id == 7291; }), 1.1);
    // These two ids lie close to the asked ones but are not among them, so owning them adds
    // nothing.
    EXPECT_EQ(BuildingsConfig::GetQualityPro([](int id) { return id == 7267 || id == 7313; }), 1);

    std::vector<int> asked;
    const double all = BuildingsConfig::GetQualityPro([&](int id) {
        asked.push_back(id);
        return true;
    });
    double expected = 1;
    // Repeats the multiplication step by step, because the comparison below is exact and std::pow
    // could round differently.
    for (int i = 0; i < 12; ++i) expected *= 1.1;
    EXPECT_EQ(all, expected);
    EXPECT_NEAR(all, 3.138, 0.001);
    // Each node is asked once and in this order; a node asked twice would square its bonus.
    EXPECT_EQ(asked, (std::vector<int>{7261, 7262, 7263, 7264, 7265, 7266, 7291, 7294, 7301, 7304, 7312, 7314}));
}

}  // namespace
