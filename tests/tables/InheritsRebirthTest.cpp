/*
 * Runs the inherit tree against a full player state from RulesFixture, first for the effect table
 * it builds and then for what a rebirth does to the save. The tests put nodes into state B, let
 * Calc turn them into effects and unlocked forms, and read the result through Effect and Data.
 * StartInherit is checked by filling fields with values unlike their start values, so that a kept
 * field and a reset one can be told apart. The player state is the shared ground: Calc has to run
 * after a change to nodes or balls before the table shows it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "tables/RulesFixture.h"

namespace {

class InheritsRebirthTest : public RulesFixture {
protected:
    // Sets every state first and runs the unlock check once at the end, so the order of the ids
    // doesn't matter to the check. The effects stay as they were until the caller runs Calc.
    void Buy(std::initializer_list<int> ids) {
        for (int id : ids) Data().InheritDatas.at(id).S = InfoState::B;
        Hub().m_InheritsConfig.CheckInheritUlocked();
    }
};

TEST_F(InheritsRebirthTest, EffectPassOfBoughtNodes) {
    EXPECT_EQ(Hub().m_InheritsConfig.CalcInheritEffect(), 0);
    EXPECT_EQ(Effect(EffectType::OfflineRevenueBestSecondTime), 10800);

    Buy({7001, 7010, 7022, 7023, 7024, 7025, 7026, 7027, 7028, 7011, 7012, 7013, 7014, 7015, 7020, 7021, 7029,
         7030, 7031});
    control_->Calc();
    // The pass returns how many bought nodes it applied: 0 before Buy, and 19 for the 19 ids
    // above.
    EXPECT_EQ(Hub().m_InheritsConfig.CalcInheritEffect(), 19);
    control_->Calc();
    // 97200 seconds are 27 hours, against the 10800 seconds (3 hours) without nodes. The table is
    // read after two Calc runs and a direct pass, so contributions that piled up from pass to pass
    // would show here.
    EXPECT_EQ(Effect(EffectType::OfflineRevenueBestSecondTime), 97200);
    double rate = 0.3;
    // The product comes to about 0.8. It is built factor by factor in this order because the check
    // below is exact, and another order of multiplication can change the last bits of a double.
    for (double factor : {1.1667, 1.1429, 1.125, 1.1111, 1.1, 1.091, 1.0833, 1.077, 1.14286}) rate *= factor;
    EXPECT_EQ(Effect(EffectType::OfflineRevenuePro), rate);
}

// The ball count of effect 6 sees the forms unlocked in the same pass, so a
// rebirth (every ball locked again) builds the table a start builds.
TEST_F(InheritsRebirthTest, BallCountSameAfterRebirthAndAfterStart) {
    Buy({7001, 7538, 7544, 7112, 7113, 7114, 7115, 7116, 7122, 7128, 7129, 7130});
    control_->Calc();  // balls still locked when the pass begins
    EXPECT_DOUBLE_EQ(Effect(EffectType::MonsterProduce), 1.2);
    control_->Calc();  // a start from the saved state: balls already unlocked
    EXPECT_DOUBLE_EQ(Effect(EffectType::MonsterProduce), 1.2);
    // Nothing is bought again after this, so the 1.2 and the unlocked 2001 and 2002 below can only
    // come from nodes that Reset left in place.
    Data().Reset();  // what a rebirth does to the balls
    EXPECT_EQ(Data().MonsterDatas.at(2001).S, InfoState::N);
    control_->Calc();
    EXPECT_DOUBLE_EQ(Effect(EffectType::MonsterProduce), 1.2);
    EXPECT_EQ(Data().MonsterDatas.at(2001).S, InfoState::U);
    EXPECT_EQ(Data().MonsterDatas.at(2002).S, InfoState::U);
    EXPECT_EQ(Data().MonsterDatas.at(2003).S, InfoState::N);
}

TEST_F(InheritsRebirthTest, RebirthKeepsTheTreeAndResetsTheRound) {
    // "Main" for the reload, in a resource folder of its own.
    const std::string root = wf::Resources::Root();
    const auto folder = std::filesystem::temp_directory_path() / "wf_rebirth_scenes";
    std::filesystem::create_directories(folder / "Scenes");
    std::ofstream(folder / "Scenes" / "Main.json") << R"({ "name": "Main", "children": [ { "name": "Canvas" } ] })";
    // The root is static state shared by the whole process, which is why the old value was saved
    // above and goes back right after StartInherit.
    wf::Resources::SetRoot(folder.string());

    SavedData& d = Data();
    Buy({7001, 7105, 7107, 7147, 7112, 7113, 7114, 7115, 7116, 7122, 7123, 7538});
    d.IsGameState = GameState::StartGame;
    // Balances in the Coins map all go to 0 in the rebirth, even GoldenCoinSum. MagicCoinCurrent,
    // MagicCoinHistory and GoldenCoinHistory are fields outside the map, and they survive.
    d.Coins.at(CoinType::GoldenCoin) = 1000;
    d.Coins.at(CoinType::GoldenCoinSum) = 5000;
    d.Coins.at(CoinType::MagicCoinRound) = 3;
    d.MagicCoinCurrent = 10;
    d.MagicCoinHistory = 20;
    d.GoldenCoinHistory = 1E+6;
    d.HalloweenCandy = 7;
    d.BuildingDatas.at(1001).L = 40;
    d.BuildingDatas.at(1004).L = 12;
    d.BuildingStatisticsDatas.at(1004).Q = 3;
    d.BuffDatas.at(6417).S = InfoState::B;  // Christmas drop, kept by 7147
    d.BuffDatas.at(6701).S = InfoState::B;  // Halloween drop, its keep node not bought
    // Both of these start in state B but end differently: 3001 falls back to N, while 6518 comes
    // out as U.
    d.BuffDatas.at(3001).S = InfoState::B;
    d.BuffDatas.at(6518).S = InfoState::B;
    // The pair shows that the state decides for login achievements: 18010 in U drops to N, and
    // 18011 in B stays.
    d.AchievementDatas.at(UnlockType::CumulativeLogin).at(18010).S = InfoState::U;
    d.AchievementDatas.at(UnlockType::CumulativeLogin).at(18011).S = InfoState::B;
    d.MonsterDatas.at(2001).Idx = 3;
    d.ChallengeDatas.L = 30;
    d.ChallengeDatas.KN = 50;
    d.ChallengeDatas.HL = 40;
    d.ChallengeBossDatas.at(3).Num = 9;
    d.Chests.at(2).C = 4;
    d.SettingsMusicVolume = 40;
    d.CharacterDatas.at(2001).L0 = 6;
    d.CharacterDatas.at(2001).C1 = 12;
    d.ChestDatas.at(0).V = 77;
    d.SetBuffNum(6601, 2);
    d.GoldSwitchTimer = 555;
    d.AccumulatedGameTimer = 4000;
    d.BuildingsProduceSum = 123;
    d.BuildingsProduceSum2 = 456;
    d.CandyBarStartTimer = 999;
    d.MagicArrayNumUpTimer = 300;
    d.MagicArrayNum = 2;
    d.GameSeason = 9003;
    // These are copies, not references. The checks compare them with the live maps, and a
    // reference would compare each map with itself.
    const auto nodes = d.InheritDatas;
    const auto equipment = d.CharacterDatas;
    const auto chestSlots = d.ChestDatas;

    wf::LogCapture log;
    // A false result doesn't mean that nothing happened: the reset, the save and the scene checked
    // below all belong to this call.
    EXPECT_FALSE(Hub().m_InheritsConfig.StartInherit());
    wf::Resources::SetRoot(root);

    // Kept: the tree, magic coins, lifetime gold, candy, quality, kill counters, chests, settings.
    EXPECT_EQ(d.InheritDatas, nodes);
    EXPECT_EQ(d.MagicCoinCurrent, 10);
    EXPECT_EQ(d.MagicCoinHistory, 20);
    EXPECT_EQ(d.GoldenCoinHistory, 1E+6);
    EXPECT_EQ(d.HalloweenCandy, 7);
    EXPECT_EQ(d.BuildingStatisticsDatas.at(1004).Q, 3);
    EXPECT_EQ(d.ChallengeBossDatas.at(3).Num, 9);
    EXPECT_EQ(d.Chests.at(2).C, 4);
    EXPECT_EQ(d.SettingsMusicVolume, 40);
    EXPECT_EQ(d.CharacterDatas, equipment);
    EXPECT_EQ(d.ChestDatas, chestSlots);
    EXPECT_EQ(d.BuffNum, (wf::OrderedMap<int, int>{{6601, 2}}));
    EXPECT_EQ(d.GoldSwitchTimer, 555);
    EXPECT_EQ(d.AccumulatedGameTimer, 4000);
    EXPECT_EQ(d.ChallengeDatas.HL, 40);
    EXPECT_EQ(d.BuffDatas.at(6417).S, InfoState::B);
    EXPECT_EQ(d.AchievementDatas.at(UnlockType::CumulativeLogin).at(18011).S, InfoState::B);

    // Reset: the round.
    for (const auto& [type, balance] : d.Coins) EXPECT_EQ(balance, 0) << NameOf(type);
    EXPECT_EQ(d.BuildingDatas.at(1001).L, 0);
    EXPECT_EQ(d.BuildingDatas.at(1004).L, 0);
    EXPECT_EQ(d.BuffDatas.at(6701).S, InfoState::N);
    EXPECT_EQ(d.BuffDatas.at(3001).S, InfoState::N);
    EXPECT_EQ(d.BuffDatas.at(6518).S, InfoState::U);
    EXPECT_EQ(d.AchievementDatas.at(UnlockType::CumulativeLogin).at(18010).S, InfoState::N);
    EXPECT_EQ(d.MonsterDatas.at(2001).S, InfoState::N);
    EXPECT_EQ(d.MonsterDatas.at(2001).Idx, 0);
    // Attacker 2000 is already unlocked in a new round, unlike 2001, which has to be unlocked
    // again by Calc.
    EXPECT_EQ(d.MonsterDatas.at(2000).S, InfoState::U);
    EXPECT_EQ(d.BuildingsProduceSum, 0);
    EXPECT_EQ(d.BuildingsProduceSum2, 0);
    // Not every start value is zero: the level returns to 1 and MagicArrayNum to 3, while the
    // highest level HL keeps its 40.
    EXPECT_EQ(d.ChallengeDatas.L, 1);
    EXPECT_EQ(d.ChallengeDatas.KN, 0);
    EXPECT_EQ(d.CandyBarStartTimer, 0);
    EXPECT_EQ(d.MagicArrayNumUpTimer, 0);
    EXPECT_EQ(d.MagicArrayNum, 3);
    EXPECT_EQ(d.GameSeason, 0);
    EXPECT_EQ(Hub().GetUnlockTypeValue(20701, UnlockType::MagicStartNum, 0, 3), 3);

    // The restart: saved on the way, then "Main" again.
    EXPECT_EQ(d.IsGameState, GameState::ReStartGame);
    EXPECT_TRUE(log.Has("GameState StartGame to: ReStartGame"));
    EXPECT_TRUE(log.Has("SavePlyaerData:重新启动游戏"));
    EXPECT_EQ(engine_->SceneName(), "Main");

    // The new round's start rebuilds the table from the kept nodes.
    control_->Calc();
    // The rebirth left this building at 0, so the 5 levels come from the kept nodes and not from
    // the old 40.
    EXPECT_EQ(d.BuildingDatas.at(1001).L, 5);
    EXPECT_EQ(d.MonsterDatas.at(2001).S, InfoState::U);
    EXPECT_EQ(Effect(EffectType::MonsterOneProduce), 1.1);
}

}  // namespace
