/*
 * Checks a building's production as separate factors and as a finished product, mostly with exact
 * comparison of doubles, so the expected values repeat the grouping of the arithmetic. FakeQueries
 * answers the questions about the player. Start combines those answers with the candle table and
 * the run sources into the factors that buildings share, and Produce feeds them, with one config
 * row, to CalcBuildingProduce. Tests change the fake and the rows between calls; Produce rebuilds
 * the run factors each time, so a change takes effect at the next call and stays until it is
 * undone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "TestContext.h"
#include "core/loop/BuildingsProduce.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

namespace {

// The player as the production arithmetic sees it, set field by field.
class FakeQueries : public ProduceQueries {
public:
    wf::OrderedMap<EffectType, double> effects;
    std::set<int> buffs, inherits;
    int achievements = 0;
    int64_t levelSum = 0;
    int level1001 = 0, minLevel = 0, candles = 0;
    wf::OrderedMap<int, int> levels;
    // Mutable because the query that counts itself is const; the count lets a test show that a
    // calculation never asked for the sum.
    mutable int levelSumAsked = 0;

    double GetEffectDataValue(EffectType type) const override {
        // An effect that was not inserted reads as 1, the neutral value in a product, so a test
        // sets only the effects it is about.
        const double* v = effects.Find(type);
        return v ? *v : 1;
    }
    bool CheckBuffBuy(int id) const override { return buffs.count(id) != 0; }
    bool CheckInheritBuy(int id) const override { return inherits.count(id) != 0; }
    int GetAchievementDatasUlockCount() const override { return achievements; }
    int64_t GetBuildingLevelSum() const override {
        ++levelSumAsked;
        return levelSum;
    }
    int GetBuildingLevelMiner() const override { return level1001; }
    int GetBuildingsMinLevel() const override { return minLevel; }
    int GetBuildingsByCandle() const override { return candles; }
    int GetBuildingLevel(int id) const override {
        const int* l = levels.Find(id);
        return l ? *l : 0;
    }
};

class BuildingsProduceTest : public ::testing::Test {
protected:
    void SetUp() override {
        context_.UseHub(&config_);
        config_.m_BuildingsConfig.Init();
    }

    // The lookup result is dereferenced unchecked, so the id must exist in the table. Changes made
    // through the reference last for the rest of the test.
    BuildingInfo& Row(int id) { return *config_.m_BuildingsConfig.GetBuildingInfosByID(id); }
    ProduceRunFactors Start(ProduceRunSources sources = {}) { return StartProduceRun(q_, candles_, sources); }
    // The run starts without sources here, so a test that needs coin history, doubling or
    // consumption calls CalcBuildingProduce with its own run.
    BuildingProduce Produce(int id, int level, int quality = 0) {
        return CalcBuildingProduce(Start(), Row(id), level, BuildingStatisticsData{quality}, q_);
    }

    wf::test::TestContext context_;
    GameConfig config_;
    FakeQueries q_;
    wf::OrderedMap<int, double> candles_{{4501, 0.1}, {4502, 0.125}, {6223, 0.11}};
};

TEST_F(BuildingsProduceTest, NewPlayerHasEveryFactorAtOne) {
    const ProduceRunFactors run = Start();
    for (double f : {run.totalProduce, run.buildingTotalProduce, run.propsPro, run.paradise, run.doubleAtt,
                     run.goldSwitch, run.cumulativeConsumption}) {
        EXPECT_EQ(f, 1);
    }
    const BuildingProduce p = Produce(1001, 1);
    EXPECT_EQ(p.CO, 1);
    // The three sums fit the whole part plus one: 1 gives 2, 0 gives 1 and 2.75 gives 3. Plain
    // rounding up would leave 1 at 1.
    EXPECT_EQ(BuildingsProduceSumOf(p.CO), 2);
    EXPECT_EQ(BuildingsProduceSumOf(0), 1);
    EXPECT_EQ(BuildingsProduceSumOf(2.75), 3);
    EXPECT_EQ(Produce(1013, 2).CO, 773999999.999999 * 2);
    // The level sum is read only for recipe 3004.
    EXPECT_EQ(q_.levelSumAsked, 0);
}

TEST_F(BuildingsProduceTest, RunFactors) {
    q_.achievements = 10;
    // 4999 is bought but has no entry in candles_, so it must add no factor.
    q_.buffs = {4501, 6223, 4999};
    ProduceRunFactors run = Start({.magicCoinHistory = 250, .doubleAttPro = 2, .goldSwitchPro = 1.5,
                                   .cumulativeConsumption = 3});
    // Ten achievements give 0.4, so the two candles give 1.04 and 1.044, about 1.0858 together.
    EXPECT_EQ(run.propsPro, ((0.04 * 10) * 0.1 + 1) * ((0.04 * 10) * 0.11 + 1));
    EXPECT_EQ(run.paradise, 250 * 0.01 + 1);
    EXPECT_EQ(run.doubleAtt, 2);
    EXPECT_EQ(run.goldSwitch, 1.5);
    // A source of 3 gives the same 1.2 as the source of 1 further down: the amount does not scale
    // the factor.
    EXPECT_EQ(run.cumulativeConsumption, 1.2);

    // Recipe 6405 strengthens the candles; node 7016 adds its own factor in front.
    q_.buffs.insert(6405);
    q_.inherits = {7016};
    run = Start();
    // With 6405 the step is 0.042 instead of 0.04, so ten achievements count 0.42 and the candles
    // give 1.042 and 1.0462.
    const double candle = ((0.042 * 10) * 0.1 + 1) * ((0.042 * 10) * 0.11 + 1);
    EXPECT_EQ(run.propsPro, ((0.042 * 10) * 0.1 + 1) * candle);
    // Without achievements each term is 0 + 1, so the bought recipes and the node have no effect.
    q_.achievements = 0;
    EXPECT_EQ(Start().propsPro, 1);

    // Consumption multiplies every building by 1.2.
    q_ = FakeQueries{};
    run = Start({.cumulativeConsumption = 1});
    EXPECT_EQ(CalcBuildingProduce(run, Row(1004), 3, {}, q_).CO, 170.0 * 3 * 1.2);
}

TEST_F(BuildingsProduceTest, FactorsOfTheRebirthNodesAndRecipes) {
    // 7118: 1.05 while any building is below 10.
    q_.inherits = {7118};
    q_.minLevel = 9;
    EXPECT_EQ(Produce(1003, 1).binggan, 1.05);
    // A lowest level of exactly 10 already counts as reached.
    q_.minLevel = 10;
    EXPECT_EQ(Produce(1003, 1).binggan, 1.0605);

    // 7019: steps of 25 achievements, for 1001 only.
    q_.inherits = {7019};
    // Whole-number division makes the steps: 24 / 25 is 0 and gives 1.05, 25 / 25 is 1 and gives
    // 1.1.
    q_.achievements = 24;
    EXPECT_EQ(Produce(1001, 1).minerMilkProduce, 1.05);
    q_.achievements = 25;
    EXPECT_EQ(Produce(1001, 1).minerMilkProduce, 1.1);
    EXPECT_EQ(Produce(1002, 1).minerMilkProduce, 1);

    // 7018: the widened 1.09 once per bought candle recipe.
    q_.inherits = {7018};
    q_.candles = 3;
    EXPECT_EQ(Produce(1001, 1).minerLadyProduce, 1.090000033378601 * 1.090000033378601 * 1.090000033378601);
    EXPECT_EQ(Produce(1003, 1).minerLadyProduce, 1);

    // Miner factor from building 1002's level; never for 1001 and 1002 themselves.
    q_.levels.Insert(1002, 30);
    // All three rows get miners, so a factor of 1 for 1001 and 1002 comes from their ids and not
    // from an empty count.
    for (int id : {1001, 1002, 1005}) Row(id).MinerCount = 3;
    EXPECT_EQ(Produce(1005, 1).minerProduce, 1.1);
    EXPECT_EQ(Produce(1001, 1).minerProduce, 1);
    EXPECT_EQ(Produce(1002, 1).minerProduce, 1);
    Row(1005).MinerCount = 0;
    EXPECT_EQ(Produce(1005, 1).minerProduce, 1);

    // Per-level recipe terms of 1001 and 1011, added in their fixed order.
    q_.buffs = {6306, 6308, 6310};
    // The sum is 0.15 + (0.06 + (3 + 0.06)) = 3.27; the brackets keep the order of the additions,
    // on which the last bits depend.
    EXPECT_EQ(Produce(1001, 3).produceCoin, 0.05 * 3 + (0.02 * 3 + (1.0 * 3 + 0.02 * 3)));
    EXPECT_EQ(Produce(1011, 2).produceCoin, 22000000.0 * 2 + 0.05 * 2);
    // The same recipes are bought, yet 1010 gets its base times level and no extra term.
    EXPECT_EQ(Produce(1010, 2).produceCoin, 3840000.0 * 2);
    q_.buffs.clear();

    // Quality: the rebirth bonus times Q per cent.
    q_.inherits = {7261};
    EXPECT_EQ(Produce(1003, 1, 20).qualityPro, 1.1 * (20.0 / 100 + 1));

    Row(1006).SetLevelPro(2);
    Row(1006).SetHierarchyLabelPro(3);
    const BuildingProduce p = Produce(1006, 1);
    EXPECT_EQ(p.levelPro, 2);
    EXPECT_EQ(p.hierarchyLabelPro, 3);
    // The 1.1 comes from node 7261, which is still bought; at quality 0 its percentage part is 1.
    EXPECT_EQ(p.CO, 4480.0 * 1.1 * 2 * 3);
}

TEST_F(BuildingsProduceTest, OmnipotentMinerIsCountedIn64Bits) {
    q_.buffs = {3004};
    q_.effects.Insert(EffectType::OmnipotentMiner, 2);
    q_.level1001 = 5;
    q_.levelSum = 45;
    // The miner counts the levels of the other buildings, 45 - 5 = 40. That gives 5 x 40 x 0.1 =
    // 20, doubled by the effect to 40, plus the base of 5.
    EXPECT_EQ(Produce(1001, 5).produceCoin, 5 + 2 * ((5.0 * 40) * 0.1));

    // 100000 x 200000 overflows an int; the product stays exact.
    q_.level1001 = 100000;
    q_.levelSum = 300000;
    EXPECT_EQ(Produce(1001, 100000).produceCoin, 100000 + 2 * (2e10 * 0.1));
}

TEST_F(BuildingsProduceTest, TheProductIsTakenLeftToRightInItsFixedOrder) {
    // Every factor of building 1001 away from 1, with values for which most
    // other orders or groupings round differently.
    q_.effects.Insert(EffectType::TotalProducePro, 1.77);
    q_.effects.Insert(EffectType::BuildingTotalProducePro, 3.1);
    q_.effects.Insert(EffectType::OmnipotentMiner, 1.15);
    q_.achievements = 26;
    q_.buffs = {4501, 4502, 3004};
    q_.inherits = {7016, 7118, 7018, 7019, 7261};
    q_.level1001 = 9;
    q_.levelSum = 22;
    q_.minLevel = 3;
    q_.candles = 3;
    Row(1001).SetLevelPro(1.45);
    Row(1001).SetHierarchyLabelPro(2.9);
    const ProduceRunFactors run =
        Start({.magicCoinHistory = 41, .doubleAttPro = 2, .goldSwitchPro = 1.3, .cumulativeConsumption = 1});
    const BuildingProduce p = CalcBuildingProduce(run, Row(1001), 9, BuildingStatisticsData{7}, q_);

    const double step = 1.090000033378601;
    double props = 1;
    props = props * ((0.04 * 26) * 0.1 + 1);
    props = props * ((0.04 * 26) * 0.125 + 1);
    // The node repeats the term of candle 4501 and stands to the left of the finished candle
    // product.
    props = ((0.04 * 26) * 0.1 + 1) * props;
    // The other buildings have 22 - 9 = 13 levels, so the miner adds 1.15 x 11.7 to the base of 9.
    const double produceCoin = 9.0 + 1.15 * ((9.0 * 13) * 0.1);
    // The seventh entry is 1 because building 1001 gets no miner factor. The ninth relies on
    // whole-number division: 26 / 25 is 1, which gives 1.1.
    const double factors[] = {1.77, 3.1, props, 41 * 0.01 + 1, 1.05, step * step * step, 1, 1.45,
                              (26 / 25 + 1) * 0.05 + 1, 1.1 * (7.0 / 100 + 1), 2.9, 2, 1.3, 1.2};
    // Same order as the list above; the loop compares the two by index.
    const double got[] = {run.totalProduce, run.buildingTotalProduce, run.propsPro, run.paradise, p.binggan,
                          p.minerLadyProduce, p.minerProduce, p.levelPro, p.minerMilkProduce, p.qualityPro,
                          p.hierarchyLabelPro, run.doubleAtt, run.goldSwitch, run.cumulativeConsumption};
    EXPECT_EQ(p.produceCoin, produceCoin);
    double expected = produceCoin;
    for (size_t i = 0; i < std::size(factors); ++i) {
        EXPECT_EQ(got[i], factors[i]) << "factor " << i;
        // Multiplying one at a time fixes the grouping, so a reordered formula fails the last
        // check even when the single factors agree.
        expected = expected * factors[i];
    }
    EXPECT_EQ(p.CO, expected);
}

TEST_F(BuildingsProduceTest, NegativeProductGivesZero) {
    q_.effects.Insert(EffectType::TotalProducePro, -3);
    // A total factor of -3 would make the product negative; the result stops at 0.
    EXPECT_EQ(Produce(1002, 4).CO, 0);
}

TEST_F(BuildingsProduceTest, DiagnosticLinesOnlyWithTheDebugSwitch) {
    wf::LogCapture log;
    Produce(1001, 2);
    EXPECT_TRUE(log.Lines().empty());
    config_.IsDebug = true;
    q_.levelSum = 7;
    q_.level1001 = 2;
    const BuildingProduce p = Produce(1001, 2);
    // Recipe 3004 is not bought, so produceCoin stays at 2, yet the line still shows the level sum
    // and the miner's level.
    EXPECT_TRUE(log.Has("id:1001,produceCoin:2,GetEffectDataValue(EffectType.OmnipotentMiner):1, "
                        "GetBuildingLevelSum():7,GetBuildingLevelMiner():2,a1:0,a2:0,a3:0"));
    EXPECT_EQ(BuildingProduceDebugLine(1001, p, Start(), 2),
              "CalcBuildingsProduce id:1001,produceCoin:2,totalProduce:1,buildingTotalProduce:1,propsPro:1,"
              "paradise:1,binggan:1,minerLadyProduce:1,levelPro:1,qualityPro:1,minerProduce:1,minerMilkProduce:1,"
              "AchievementsUnlockedCount:0,hierarchyLabelPro:1,cumulativeConsumption:1,buildingsProduceSum:2");
}

}  // namespace
