/*
 * Checks the production run that CalcBuildingsProduce starts: it writes each producing building's
 * output to CO and, at its end, the total to BuildingsProduceSum. The run takes its first step
 * inside the call and then waits a frame per producing building, so tests set levels and factors
 * first, start the run, and call Finish before reading the total. That total is 1 more than the
 * buildings' sum. The later tests start a second run or load a new player midway, to show that an
 * outdated run stops without writing its results.
 */
#include <gtest/gtest.h>

#include "core/EconomyFixture.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "tests/core/RunRoutinesOut.h"

namespace {

class UserControlProductionTest : public EconomyFixture {
protected:
    // Frames until every run has ended (a run waits one frame per producing building).
    void Finish() { RunRoutinesOut(runner_); }
    // Writes the levels and nothing more. A run has to be started afterwards, and recipes or nodes
    // set by hand need Calc before that.
    void Levels(std::initializer_list<std::pair<int, int>> levels) {
        for (const auto& [id, level] : levels) Building(id).L = level;
    }
};

TEST_F(UserControlProductionTest, NewPlayerWithOneLevel) {
    AddPanels();
    // The attacker row's total attack label.
    wf::Engine& engine = runner_.GetEngine();
    // The row belongs to the panels, so AddPanels must come first. The label is built as Att/Text
    // below it because the run looks for it there to show the new attack.
    wf::GameObject* row = UIControl::Instance->GetViewObject(ViewType::MonstersView);
    auto* attack = engine.CreateObject("Text", engine.CreateObject("Att", row))->AddComponent<wf::Text>();
    Levels({{1001, 1}});
    Building(1003).CO = 7;  // not producing: left as it was
    wf::LogCapture log;
    control_->CalcBuildingsProduce();
    EXPECT_TRUE(log.Has("CalcBuildingsProduce"));
    // The first step runs within the call; the end waits for the step's wait.
    EXPECT_EQ(Building(1001).CO, 1);
    EXPECT_EQ(Player().BuildingsProduceSum, 0);
    Finish();
    // 1 from building 1001 plus the fixed 1. The 7 left in 1003 is not counted, since that
    // building has no level.
    EXPECT_EQ(Player().BuildingsProduceSum, 2);
    EXPECT_EQ(Building(1003).CO, 7);
    // Attacker 2000 is unlocked from the start: its attack is the sum itself.
    EXPECT_EQ(Player().BuildingsProduceSum2, 2);
    EXPECT_EQ(attack->GetText(), "2") << "the row shows the new attack";
}

TEST_F(UserControlProductionTest, NothingProducingEndsWithinTheCall) {
    control_->CalcBuildingsProduce();
    // With no producing building there is nothing to wait for, so the total of 1 is already there
    // without a frame passing.
    EXPECT_EQ(runner_.GetEngine().RoutineCount(), 0u);
    EXPECT_EQ(Player().BuildingsProduceSum, 1);
}

TEST_F(UserControlProductionTest, StateFactorsOfARun) {
    Levels({{1001, 10}, {1002, 30}, {1005, 2}});
    Own(7118);
    control_->m_UData.CumulativeConsumption = 6;
    // Building 1005 gains 1% per MinerCount levels of 1002: 30 / 3 = 10, hence the 1.1 below. The
    // 1.2 on both buildings comes from the consumption of 6 and is gone in the second run, where
    // that is 0.
    GameConfig::Instance->m_BuildingsConfig.GetBuildingInfosByID(1005)->MinerCount = 3;
    control_->CalcBuildingsProduce();
    Finish();
    // Buildings at level 0 keep the lowest level below 10: 1.05.
    EXPECT_EQ(Building(1001).CO, 10.0 * 1.05 * 1.2);
    EXPECT_EQ(Building(1005).CO, 888.0 * 2 * 1.05 * 1.1 * 1.2);

    Player().BuildingStatisticsDatas[1002].Q = 50;
    control_->m_UData.CumulativeConsumption = 0;
    // Lifts the lowest level to 10, which raises that factor from 1.05 to 1.05 x 1.01 = 1.0605.
    // Quality 50 adds half again: 50 / 100 + 1 = 1.5.
    for (auto& [id, record] : Player().BuildingDatas) record.L = std::max(record.L, 10);
    control_->CalcBuildingsProduce();
    Finish();
    EXPECT_EQ(Building(1002).CO, 4.0 * 30 * 1.0605 * (50.0 / 100 + 1));
}

TEST_F(UserControlProductionTest, FactorsFromBoughtRecipesAndNodes) {
    // This is 1.09 as a float, widened to double. The results are compared exactly, so a plain
    // 1.09 would not match.
    const double step = 1.090000033378601;
    const struct {
        const char* what;
        std::vector<int> recipes, nodes;
        std::vector<std::pair<int, int>> levels;
        int id;
        double co;
    } cases[] = {
        // 4003 doubles 1002 and gives 1005 a miner divisor of 3: 1% per 3 levels of 1002.
        {"4003 on 1005", {4003}, {}, {{1002, 30}, {1005, 1}}, 1005, 888.0 * ((30.0 / 3) / 100 + 1)},
        {"4003 on 1002", {4003}, {}, {{1002, 30}, {1005, 1}}, 1002, 4.0 * 30 * 2},
        {"7018 with three candles", {4501, 4502, 4503}, {7018}, {{1001, 1}}, 1001, step * step * step},
        {"candle 6223 is not counted", {4501, 6223}, {7018}, {{1001, 1}}, 1001, step},
        {"7018 is for 1001 only", {4501}, {7018}, {{1001, 1}, {1003, 1}}, 1003, 30},
        {"two quality nodes", {}, {7261, 7262}, {{1004, 2}}, 1004, 170.0 * 2 * (1.1 * 1.1)},
    };
    for (const auto& c : cases) {
        // A fresh player for each case, so recipes and nodes do not carry over to the next.
        NewPlayer();
        for (int id : c.recipes) Player().BuffDatas[id].S = InfoState::B;
        for (int id : c.nodes) Own(id);
        for (const auto& [id, level] : c.levels) Building(id).L = level;
        // Turns the states set above into effect factors. It has to come before the run, which
        // would otherwise use the factors of the new player.
        control_->Calc();
        control_->CalcBuildingsProduce();
        Finish();
        EXPECT_EQ(Building(c.id).CO, c.co) << c.what;
    }
}

TEST_F(UserControlProductionTest, AMissingRowOrQualityRecordIsSkipped) {
    Levels({{1001, 1}, {1002, 1}});
    // 4242 has a level but no config row, and 1002 loses its quality record. Both are logged and
    // passed over: 4242 keeps its old output of 3, and the total is 1 from 1001 plus the fixed 1.
    Player().BuildingDatas.Insert(4242, BuildingData{5, 3});
    Player().BuildingStatisticsDatas.Erase(1002);
    wf::LogCapture log;
    control_->CalcBuildingsProduce();
    Finish();
    EXPECT_TRUE(log.Has("m_BuildingInfos:4242"));
    EXPECT_TRUE(log.Has("BuildingStatisticsDatas:1002"));
    EXPECT_EQ(Player().BuildingDatas[4242].CO, 3);
    EXPECT_EQ(Building(1002).CO, 0);
    EXPECT_EQ(Player().BuildingsProduceSum, 2);
}

TEST_F(UserControlProductionTest, TwoCallsInOneFrameWriteTheSameValues) {
    Levels({{1001, 3}, {1004, 2}});
    control_->CalcBuildingsProduce();
    control_->CalcBuildingsProduce();
    Finish();
    EXPECT_EQ(Building(1001).CO, 3);
    EXPECT_EQ(Building(1004).CO, 340);
    // 3 + 2 x 170 + 1 = 344. Two runs must not add up, so the total is written once and not
    // gathered from both.
    EXPECT_EQ(Player().BuildingsProduceSum, 344);
}

TEST_F(UserControlProductionTest, ARunAfterARebirthSupersedesTheOlderOne) {
    Levels({{1001, 5}, {1002, 5}, {1003, 5}, {1004, 5}, {1005, 5}});
    control_->CalcBuildingsProduce();
    // One frame leaves the first run in the middle of its five buildings. If it went on after the
    // reset, it could write output to 1002 to 1005, which no longer have levels.
    runner_.Step();
    // The rebirth refills the building records; the new run has one building.
    Player().Reset();
    Levels({{1001, 1}});
    control_->CalcBuildingsProduce();
    Finish();
    EXPECT_EQ(Player().BuildingsProduceSum, 2);
    EXPECT_EQ(Building(1001).CO, 1);
    for (int id = 1002; id <= 1005; ++id) EXPECT_EQ(Building(id).CO, 0) << id;
}

TEST_F(UserControlProductionTest, ANewerRunStopsTheOlderOnesAtTheirNextStep) {
    Levels({{1001, 5}, {1002, 5}, {1003, 5}, {1004, 5}});
    control_->CalcBuildingsProduce();
    runner_.Step();
    // Doubling the factor between the calls makes the two runs tell apart by their results. Both
    // are still waiting at first, and one frame later the older one has ended at its next step.
    control_->MultEffectDataValue(EffectType::TotalProducePro, 0, 2);
    control_->CalcBuildingsProduce();
    ASSERT_EQ(runner_.GetEngine().RoutineCount(), 2u);
    runner_.Step();
    EXPECT_EQ(runner_.GetEngine().RoutineCount(), 1u);
    Finish();
    EXPECT_EQ(Building(1004).CO, 170.0 * 5 * 2);
    // Five levels each at 1, 4, 30 and 170 give 1025. Doubled that is 2050, and the fixed 1 is
    // added after the factor: 2051.
    EXPECT_EQ(Player().BuildingsProduceSum, (5.0 + 20 + 150 + 850) * 2 + 1);
}

TEST_F(UserControlProductionTest, ALoadedStateStopsTheRunsOfTheOldOne) {
    Levels({{1001, 5}, {1002, 5}, {1003, 5}});
    control_->CalcBuildingsProduce();
    // Keeps the old data alive once NewPlayer has put other data in its place, so it can be shown
    // that the stopped run wrote its total to neither.
    const std::shared_ptr<SavedData> old = control_->m_SData;
    NewPlayer();
    Finish();
    EXPECT_EQ(old->BuildingsProduceSum, 0);
    EXPECT_EQ(Player().BuildingsProduceSum, 0);
}

TEST_F(UserControlProductionTest, DiagnosticLineAfterEachWait) {
    Levels({{1002, 2}});
    config_.IsDebug = true;
    wf::LogCapture log;
    control_->CalcBuildingsProduce();
    // The line is written after the wait, so the call itself leaves none. The 8 is 2 levels at 4;
    // the sum in the line is also 8, because the fixed 1 is not yet in it.
    EXPECT_FALSE(log.Contains("CalcBuildingsProduce id:"));
    Finish();
    EXPECT_TRUE(log.Contains("CalcBuildingsProduce id:1002,produceCoin:8,"));
    EXPECT_TRUE(log.Contains(",buildingsProduceSum:8"));
}

}  // namespace
