// Magic ball 2001 fired by taps on the attacker row: each tap runs the checks
// of festivals 10017, 10019 and 10028, and only the current one drops.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "panels/FightFixture.h"

namespace {

class FestivalBallTapTest : public FightFixture {};

TEST_F(FestivalBallTapTest, TapsOnBall2001DropOnlyForTheCurrentFestival) {
    Own(7574);
    Unlock(2001);
    LoadMain();
    StartFight();
    Run(0.5);
    Attacker(2000).AttSum = Attacker(2001).AttSum = 0;  // the troublemaker outlives the taps
    Player().GameSeason = 10019;
    Coin(CoinType::GoldenCoin) = 100;
    wf::Random::Shared().Seed(7);
    for (int tap = 0; tap < 40; ++tap) {
        Emitter(1, "AlignToDirection")->Stop();
        Emitter(1, "AlignToDirection")->Clear();
        Run(0.05);
        Attacker(2001).M = config_.m_MonstersConfig.GetCD(Attacker(2001));
        ASSERT_TRUE(events_.Click(kRow + std::string("1")));
    }
    int unlocked = 0;
    for (int id = 70817; id <= 70824; ++id) unlocked += Player().BuffDatas.at(id).S == InfoState::U;
    EXPECT_GE(unlocked, 2) << "20 % a tap over 40 taps";
    for (int id = 70921; id <= 70924; ++id) EXPECT_EQ(Player().BuffDatas.at(id).S, InfoState::N) << "10028 is not current";
    for (int id = 70793; id <= 70796; ++id) EXPECT_EQ(Player().BuffDatas.at(id).S, InfoState::N) << "nor 10017";
    EXPECT_EQ(Player().BuffNum.at(70921), -1);
}

}  // namespace
