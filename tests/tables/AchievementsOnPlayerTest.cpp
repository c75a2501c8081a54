// The achievement rules on a UserControl with a new player: the unlock pass
// through the hub's unlock rule, the demotion of unclaimed rungs at a
// rebirth, and the claim of a rung with its reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestContext.h"
#include "core/EconomyFixture.h"
#include "engine/Log.h"

namespace {

// A payer like the reward rule's: gold is paid at once; the completion of a
// bottle reward is kept, as the server's answer arrives later.
struct HeldPayment {
    std::vector<RewardType> kinds;
    std::vector<int32_t> values;
    CallbackFun5 done;
    bool accept = true;

    AchievementsConfig::RewardPayer Payer() {
        return [this](RewardType kind, int32_t value, const CallbackFun5& callback) {
            kinds.push_back(kind);
            values.push_back(value);
            if (!accept) return false;
            if (kind == RewardType::G) {
                callback(true, "", value);
            } else {
                done = callback;
            }
            return true;
        };
    }
    void Answer(bool paid) {
        CallbackFun5 callback = std::move(done);
        done = nullptr;
        callback(paid, paid ? "{\"ret\":\"OK\"}" : "timeout", 5);
    }
};

class AchievementsOnPlayer : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Player().CheckData();
        // A new player has logged in on one day: its first pass finds 18010.
        ASSERT_EQ(Achievements().CheckAchievementUnlock(), 1);
    }
    AchievementsConfig& Achievements() { return config_.m_AchievementsConfig; }
    AchievementData& Record(int id) {
        return *Player().AchievementDatas.Find(Achievements().GetAchTypeByID(id))->Find(id);
    }
    InfoState State(int id) { return Record(id).S; }
    // The ids of `type`'s rungs in state `state`.
    std::vector<int> In(UnlockType type, InfoState state) {
        std::vector<int> ids;
        for (const auto& [id, record] : *Player().AchievementDatas.Find(type)) {
            if (record.S == state) ids.push_back(id);
        }
        return ids;
    }
    std::vector<int> Reached(UnlockType type) { return In(type, InfoState::U); }
    // Login rungs reached up to `days`, the first one claimed already.
    void LoginRungsReached(int days) {
        control_->m_UData.AccumulatedDays = days;
        Achievements().CheckAchievementUnlock();
        Record(18010).S = InfoState::B;
    }
    int32_t ClaimLogin(HeldPayment& server) {
        return Achievements().ClaimReward(UnlockType::CumulativeLogin, control_->m_SData, server.Payer());
    }
};

TEST_F(AchievementsOnPlayer, ANewPlayerReachesItsFirstLoginDayOnly) {
    // The fixture's first pass found it; nothing else is reached.
    EXPECT_EQ(State(18010), InfoState::U);
    EXPECT_EQ(control_->GetAchievementDatasUlockCount(), 1);
    EXPECT_EQ(Achievements().CheckAchievementUnlock(), 0);
}

TEST_F(AchievementsOnPlayer, ThousandTapsClimbFiveRungsInOnePass) {
    Player().DevilsEyeClickGoldenCookiesNum = 1000;
    EXPECT_EQ(Achievements().CheckAchievementUnlock(), 5);
    EXPECT_EQ(Reached(UnlockType::ClickGoldenCookiesNum), (std::vector<int>{20803, 20804, 20805, 20806, 20807}));
    EXPECT_EQ(Record(20804).T, RewardType::G);
    EXPECT_EQ(Record(20807).T, RewardType::M);
    EXPECT_EQ(Achievements().CheckAchievementUnlock(), 0);
}

TEST_F(AchievementsOnPlayer, LaddersStopAtTheirFirstUnreachedRung) {
    const auto days = [this](int n) { control_->m_UData.AccumulatedDays = n; };
    days(98);
    EXPECT_EQ(Achievements().CheckAchievementUnlock(), 4);
    EXPECT_EQ(Reached(UnlockType::CumulativeLogin), (std::vector<int>{18010, 18011, 18012, 18013, 18014}));
    days(99);
    EXPECT_EQ(Achievements().CheckAchievementUnlock(), 1);
    EXPECT_EQ(State(18015), InfoState::U);

    Coin(CoinType::GoldenCoinSum) = 1e25;
    Achievements().CheckAchievementUnlock();
    std::vector<int> gold;
    for (int id = 20001; id <= 20016; ++id) gold.push_back(id);
    EXPECT_EQ(Reached(UnlockType::GoldenSumCoin), gold);
    EXPECT_EQ(State(20017), InfoState::N);

    // Building 1001 at 100 and the others at 0: the next rung (1002 at level 1) ends the ladder.
    Building(1001).L = 100;
    Achievements().CheckAchievementUnlock();
    EXPECT_EQ(Reached(UnlockType::BuildingLevelUp), std::vector<int>{20201});
    EXPECT_EQ(State(20202), InfoState::N);
}

TEST_F(AchievementsOnPlayer, ARebirthDemotesUnclaimedRungsOnly) {
    Player().DevilsEyeClickGoldenCookiesNum = 30;
    Achievements().CheckAchievementUnlock();
    Record(20803).S = InfoState::B;
    ASSERT_EQ(Reached(UnlockType::ClickGoldenCookiesNum), (std::vector<int>{20804, 20805}));

    EXPECT_FALSE(config_.m_InheritsConfig.StartInherit());
    EXPECT_EQ(State(20803), InfoState::B);
    EXPECT_EQ(State(20804), InfoState::N);
    EXPECT_EQ(State(20805), InfoState::N);
    EXPECT_EQ(State(18010), InfoState::N);
    // The tap count is kept, so the next pass finds them again.
    Achievements().CheckAchievementUnlock();
    EXPECT_EQ(Reached(UnlockType::ClickGoldenCookiesNum), (std::vector<int>{20804, 20805}));
}

TEST_F(AchievementsOnPlayer, GoldRewardIsPaidAndMarkedAtOnce) {
    control_->m_UData.AccumulatedDays = 3;
    Achievements().CheckAchievementUnlock();
    Player().ChallengeDatas.L = 11;  // an opponent pays 38
    // 18010 pays 15 opponents' gold.
    EXPECT_EQ(Achievements().ClaimReward(UnlockType::CumulativeLogin), 18010);
    EXPECT_EQ(State(18010), InfoState::B);
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 15 * 38);
    EXPECT_FALSE(Achievements().IsClaimPending(18010));
}

TEST_F(AchievementsOnPlayer, BottleRewardIsMarkedOnlyWhenTheServerConfirms) {
    LoginRungsReached(3);
    HeldPayment server;
    const auto claim = [&] { return ClaimLogin(server); };

    EXPECT_EQ(claim(), 18011);
    EXPECT_EQ(server.kinds, std::vector<RewardType>{RewardType::M});
    EXPECT_EQ(server.values, std::vector<int32_t>{5});
    EXPECT_EQ(State(18011), InfoState::U);
    EXPECT_TRUE(Achievements().IsClaimPending(18011));
    // While it waits, the same rung is not asked for again; 18012 is unreached.
    EXPECT_EQ(claim(), 0);
    EXPECT_EQ(server.kinds.size(), 1u);

    wf::LogCapture log;
    server.Answer(false);
    EXPECT_TRUE(log.Has("ClaimReward failed id:18011"));
    EXPECT_EQ(State(18011), InfoState::U);
    EXPECT_FALSE(Achievements().IsClaimPending(18011));

    EXPECT_EQ(claim(), 18011);
    server.Answer(true);
    EXPECT_EQ(State(18011), InfoState::B);
    EXPECT_FALSE(Achievements().IsClaimPending(18011));
    EXPECT_EQ(claim(), 0);
    EXPECT_EQ(server.kinds.size(), 2u);
}

TEST_F(AchievementsOnPlayer, PendingRungIsPassedOverAndAConfirmationAfterARebirthStillMarksIt) {
    LoginRungsReached(15);
    HeldPayment server;
    const auto claim = [&] { return ClaimLogin(server); };
    EXPECT_EQ(claim(), 18011);
    // The next tap pays the next reached rung, a gold one, at once.
    EXPECT_EQ(claim(), 18012);
    EXPECT_EQ(server.kinds.back(), RewardType::G);
    EXPECT_EQ(server.values.back(), 30);
    EXPECT_EQ(State(18012), InfoState::B);
    EXPECT_EQ(State(18013), InfoState::U);

    // A rebirth before the answer: the rung goes back to N, then the bottles
    // arrive and it is claimed for good.
    Player().Reset();
    EXPECT_EQ(State(18011), InfoState::N);
    EXPECT_EQ(State(18013), InfoState::N);
    server.Answer(true);
    EXPECT_EQ(State(18011), InfoState::B);
    EXPECT_EQ(State(18012), InfoState::B);
    EXPECT_FALSE(Achievements().IsClaimPending(18011));
}

TEST_F(AchievementsOnPlayer, ClaimsThatFindNothingToPay) {
    wf::LogCapture log;
    // Nothing reached yet.
    EXPECT_EQ(Achievements().ClaimReward(UnlockType::GoldenSumCoin), 0);
    // A kind without records.
    EXPECT_EQ(Achievements().ClaimReward(UnlockType::BuyBiscuit), 0);
    EXPECT_TRUE(log.Has("AchievementDatas:BuyBiscuit"));
    // The rule refuses a bottle reward it cannot send: the rung stays claimable.
    LoginRungsReached(3);
    HeldPayment refusing;
    refusing.accept = false;
    EXPECT_EQ(ClaimLogin(refusing), 0);
    EXPECT_EQ(State(18011), InfoState::U);
    EXPECT_FALSE(Achievements().IsClaimPending(18011));
}

TEST(AchievementsWithoutPlayer, ClaimLogsAndPaysNothing) {
    wf::test::TestContext context;
    context.UsePlayer(nullptr);
    AchievementsConfig achievements;
    wf::LogCapture log;
    EXPECT_EQ(achievements.ClaimReward(UnlockType::CumulativeLogin), 0);
    EXPECT_TRUE(log.Has("m_SData"));
}

}  // namespace
