// The mini-game manager on the Main scene: the order objects are made and
// started in, what the activity list shows for which rebirth nodes, the
// second-stamp gate, the opening price and the boosts' production flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace {

// Game ids in the order the manager makes its objects (the six MinGame objects have none).
const std::vector<int> kMadeOrder = {9004,  9006,  9005,  9007,  10006, 10007, 10008, 9003,  9501,  9018,
                                     9011,  9008,  9014,  9017,  9016,  10005, 10009, 10010, 10011, 10012,
                                     10013, 10016, 10017, 10018, 10019, 10020, 10021, 10022, 10023, 10024,
                                     10025, 10026, 10027, 10028, 10029, 10030, 10031, 10032};

// The listed objects' ids in the order Init starts them.
const std::vector<int> kListedStartOrder = {9003,  9004,  9006,  9005,  9007,  9008,  9014,  9018,  9501,  10005,
                                            10006, 10007, 10008, 10009, 10010, 10011, 10012, 10013, 10016, 10017,
                                            10018, 10019, 10020, 10021, 10022, 10023, 10024, 10025, 10026, 10027,
                                            10028, 10029, 10030, 10031, 10032};

TEST(SmallGameManagerMade, ObjectsAreMadeInTheirOwnOrderNotTheDeclarationOrder) {
    // Without a catalogue every object with an id logs its miss, so the lines show the making order.
    wf::LogCapture log;
    SmallGameManager manager;
    std::vector<std::string> expected;
    for (int id : kMadeOrder) expected.push_back("GameID:" + std::to_string(id) + ",TagetID:");
    std::vector<std::string> made;
    for (const wf::LogLine& line : log.Lines()) {
        if (line.text.rfind("GameID:", 0) == 0) made.push_back(line.text.substr(0, line.text.find("TagetID:") + 8));
    }
    EXPECT_EQ(made, expected);
    EXPECT_EQ(manager.CandyBar.m_Num, -20);
}

class SmallGameManagerTest : public MainSceneFixture {};

TEST_F(SmallGameManagerTest, ANewPlayerListsOnlyTheGoldenCoinAndTheNews) {
    StartGames();
    EXPECT_EQ(AddedIds(), (std::vector<int>{9018, 9501})) << "started in Init order";
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"9501", "9018"})) << "shown in catalogue order";
    EXPECT_EQ(runner_.Find(std::string(kList) + "/9501/Text")->GetComponent<wf::Text>()->GetText(), "万圣南瓜");
}

TEST_F(SmallGameManagerTest, ANodeBoughtLaterListsItsSeasonsAtTheNextMainLoad) {
    StartGames();
    Own(7105);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"9501", "9018"})) << "nothing changes before the next start";

    LoadMain();
    StartGames();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"9003", "9004", "9005", "9006", "9007", "9501", "9018"}));
}

TEST_F(SmallGameManagerTest, EveryNodeBoughtListsAllButTheBoostsInCatalogueOrder) {
    for (auto& [id, node] : Player().InheritDatas) node.S = InfoState::B;
    StartGames();
    EXPECT_EQ(AddedIds(), kListedStartOrder);

    // Entries added out of catalogue order end in catalogue order, right after the template.
    std::vector<std::string> catalogue;
    for (const auto& [id, row] : config_.m_SmallGameConfig.GetGames()) {
        if (Activity().m_ALL.Find(id)) catalogue.push_back(std::to_string(id));
    }
    EXPECT_EQ(ListedNames(), catalogue);
    EXPECT_EQ(At(kList)->Child(0)->Name(), "Image");
}

TEST_F(SmallGameManagerTest, IsUpdateAnswersAtTheStartOfEachSpan) {
    SmallGame& game = control_->m_SmallGameManager->DevilsEye;
    std::vector<int> answered;
    for (int second = 0; second <= 26; ++second) {
        control_->m_CurrentTimer = second;
        if (game.IsUpdate(13)) answered.push_back(second);
    }
    EXPECT_EQ(answered, (std::vector<int>{0, 13, 26}));
}

TEST_F(SmallGameManagerTest, CheckCalcBuildingsProduceRecalculatesOnceWhenFlagged) {
    SmallGame& game = control_->m_SmallGameManager->MinDoubleAtt;
    wf::LogCapture log;
    game.CheckCalcBuildingsProduce();
    EXPECT_EQ(log.Count("CalcBuildingsProduce"), 0u);

    game.IsCalcBuildingsProduce = true;
    game.CheckCalcBuildingsProduce();
    game.CheckCalcBuildingsProduce();
    EXPECT_EQ(log.Count("CalcBuildingsProduce"), 1u);
    EXPECT_FALSE(game.IsCalcBuildingsProduce);
}

TEST_F(SmallGameManagerTest, StartFlagsTheBoostsThatAreRunning) {
    SmallGameManager& games = *control_->m_SmallGameManager;
    const int now = control_->GetTime();
    Player().CandyBarStartTimer = now + 100;
    Player().DoubleAttTimer = now + 100;
    Player().GoldSwitchTimer = now - 1;  // just ended
    StartGames();
    EXPECT_TRUE(games.CandyBar.IsCalcBuildingsProduce);
    EXPECT_TRUE(games.MinDoubleAtt.IsCalcBuildingsProduce);
    EXPECT_FALSE(games.GoldSwitch.IsCalcBuildingsProduce);
    EXPECT_FALSE(games.ShiningVeil.IsCalcBuildingsProduce);
    EXPECT_FALSE(games.MinDoubleSpeed.IsCalcBuildingsProduce);

    // The next start after the boosts ended clears the flags again.
    Player().CandyBarStartTimer = now - 1;
    Player().DoubleAttTimer = now - 1;
    StartGames();
    EXPECT_FALSE(games.CandyBar.IsCalcBuildingsProduce);
    EXPECT_FALSE(games.MinDoubleAtt.IsCalcBuildingsProduce);
}

TEST_F(SmallGameManagerTest, TheOpeningPriceFollowsTheBoostsRunningNow) {
    const SmallGame& season = control_->m_SmallGameManager->Christmas;
    const double plain = season.GetOpenCoin();
    EXPECT_EQ(plain, 20 * config_.m_MonstersConfig.GetBossCoins(0, false));
    EXPECT_GT(plain, 0);
    Player().DoubleSpeedTimer = control_->GetTime() + 600;
    EXPECT_EQ(season.GetOpenCoin(), 2 * plain);
}

}  // namespace
