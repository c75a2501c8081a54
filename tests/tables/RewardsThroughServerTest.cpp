// Rewards and bottle purchases end to end: the request goes to a scripted
// account server, and only its reply pays or marks anything.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EconomyFixture.h"
#include "core/NetChainFixture.h"
#include "core/NetSettings.h"
#include "engine/Log.h"

namespace {

using wf::FakeReply;

// Account requests land in fake_, tests script their outcome with Answer, and Step runs the frames
// that deliver it. Whatever is checked between a request and its Step is therefore the state while
// the reply is still outstanding.
class RewardsThroughServer : public EconomyFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that the host and port are in place for anything it
        // starts.
        settings_.Server("h", 83);
        EconomyFixture::SetUp();
        AddPanels();
        Player().CheckData();
        // Installed over the fixture's; its TearDown restores the one before both.
        wf::HttpClient::SetShared(fake_);
        // The starting balance that the expected totals build on, such as 10 + 10 = 20.
        control_->m_UData.MagicBottle = 10;
    }
    void Step(int frames = 2) { runner_.Step(frames); }

    // Only the result code, the change and the balance after it vary between tests; the other
    // values are fixed.
    static std::string Account(const std::string& ret, int value, int bottles) {
        return NetChainFixture::AccountReply(ret, value, 1700000300, 318, bottles);
    }
    // Scripts the reply of the next account request not yet answered.
    void Answer(FakeReply reply) {
        fake_->Reply(std::string(NetChainFixture::kBase) + "/api/UserData.php?o=delcurrency", std::move(reply));
    }
    // The signed bottle change of every account request so far.
    std::vector<std::string> Changes() const { return NetChainFixture::BottleChanges(*fake_); }
    // Completions heard by a reward's caller.
    CallbackFun5 Heard() {
        // One text per completion lets a single comparison check the number of calls, their order,
        // outcome and amount. The callback holds the fixture's pointer, so it must not run after
        // the fixture is gone.
        return [this](bool paid, const std::string&, int value) {
            heard_.push_back((paid ? "paid " : "unpaid ") + std::to_string(value));
        };
    }

    NetSettings settings_;
    // Shared with the client slot, so tests can still script and inspect it once SetUp has
    // installed it.
    std::shared_ptr<wf::FakeHttpClient> fake_ = std::make_shared<wf::FakeHttpClient>();
    std::vector<std::string> heard_;
    wf::LogCapture log_;
};

TEST_F(RewardsThroughServer, BottleRewardIsPaidByTheServersReply) {
    Answer(FakeReply::Ok(Account("OK", 10, 20)));
    // True means that the request went out, not that anything was paid: the caller hears nothing
    // and the balance stays at 10 until Step.
    ASSERT_TRUE(config_.Receive(RewardType::M, 10, true, Heard()));
    EXPECT_EQ(Changes(), std::vector<std::string>{"10"});
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(control_->m_UData.MagicBottle, 10);

    Step();
    EXPECT_EQ(heard_, std::vector<std::string>{"paid 10"});
    EXPECT_EQ(control_->m_UData.MagicBottle, 20);
    EXPECT_TRUE(log_.Has("ChangeMagicBottle:10"));
    EXPECT_TRUE(log_.Has("ShowInformation:InformationTitle,恭喜您，获得魔法糖果：10个,2.000000"));
}

// Covers three ways to fail: a broken connection, a refusal inside a normal reply, and an HTTP
// error status. The refusal carries a balance of 99, which would show up below if the game took it
// over.
TEST_F(RewardsThroughServer, BottleRewardTheServerDoesNotConfirmPaysNothing) {
    Answer(FakeReply::Fail("Connection reset"));
    Answer(FakeReply::Ok(Account("error_balance", 0, 99)));
    Answer(FakeReply::Status(500, "{}"));
    // All three requests are open at once and take the scripted replies in order.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(config_.Receive(RewardType::M, 5, true, Heard()));
    Step();
    // The caller still hears the amount asked for, marked as unpaid.
    EXPECT_EQ(heard_, (std::vector<std::string>{"unpaid 5", "unpaid 5", "unpaid 5"}));
    EXPECT_EQ(control_->m_UData.MagicBottle, 10);
    EXPECT_FALSE(log_.Contains("ChangeMagicBottle"));
    EXPECT_FALSE(log_.Contains("ShowInformation:InformationTitle"));
}

TEST_F(RewardsThroughServer, GoldRewardPaysThatManyTroublemakersAtOnce) {
    Player().ChallengeDatas.L = 11;
    const double boss = config_.m_MonstersConfig.GetBossCoins(0, false);
    // Fixes the unit value first, so that the 190 in the message below is known to be 38 * 5.
    ASSERT_EQ(boss, 38);
    EXPECT_TRUE(config_.ReceiveOther(RewardType::G, 5, Heard()));
    // Gold needs no server: the completion is heard without a Step, and no request is recorded.
    EXPECT_EQ(heard_, std::vector<std::string>{"paid 5"});
    EXPECT_EQ(Coin(CoinType::GoldenCoin), boss * 5);
    EXPECT_TRUE(log_.Has("ShowInformation:InformationTitle,恭喜您，获得金币：190,2.000000"));
    EXPECT_TRUE(fake_->Requests().empty());
}

TEST_F(RewardsThroughServer, AchievementBottleRungIsClaimedOnlyWhenTheServerConfirms) {
    AchievementsConfig& achievements = config_.m_AchievementsConfig;
    control_->m_UData.AccumulatedDays = 3;
    // Must follow the change of the day count, since this pass unlocks the rungs that the count
    // reaches.
    achievements.CheckAchievementUnlock();
    auto& login = *Player().AchievementDatas.Find(UnlockType::CumulativeLogin);
    login.Find(18010)->S = InfoState::B;  // 18011 pays 5 bottles; 18012 is not reached
    const auto claim = [&] { return achievements.ClaimReward(UnlockType::CumulativeLogin); };

    Answer(FakeReply::Fail("Connection reset"));
    EXPECT_EQ(claim(), 18011);
    EXPECT_EQ(claim(), 0);  // pending: not asked for twice
    EXPECT_EQ(Changes(), std::vector<std::string>{"5"});
    Step();
    // A failure leaves the rung at U and ends the pending state, so the same rung can be claimed
    // again below.
    EXPECT_EQ(login.Find(18011)->S, InfoState::U);
    EXPECT_FALSE(achievements.IsClaimPending(18011));
    EXPECT_TRUE(log_.Has("ClaimReward failed id:18011"));

    Answer(FakeReply::Ok(Account("OK", 5, 15)));
    EXPECT_EQ(claim(), 18011);
    Step();
    EXPECT_EQ(login.Find(18011)->S, InfoState::B);
    EXPECT_EQ(control_->m_UData.MagicBottle, 15);
    EXPECT_EQ(claim(), 0);
    // One entry for the failed try and one for the retry; the two claims that returned 0 sent
    // nothing.
    EXPECT_EQ(Changes(), (std::vector<std::string>{"5", "5"}));
}

TEST_F(RewardsThroughServer, QualityReplyRaisesTheBuildingItPaidFor) {
    control_->m_UData.MagicBottle = 100;
    // Makes the two purchases differ in price, 10 for 1005 and 20 for 1006, so that their requests
    // can be told apart.
    Player().BuildingStatisticsDatas[1006].Q = 1;
    Answer(FakeReply::Ok(Account("OK", -10, 90)));
    Answer(FakeReply::Fail("Connection reset"));
    ASSERT_TRUE(control_->BuyQuality(1005));
    ASSERT_TRUE(control_->BuyQuality(1006));  // asked before the first reply
    // The field already names the second building when the first reply arrives, so that reply must
    // raise 1005 without relying on it.
    EXPECT_EQ(control_->m_BuyQualityID, 1006);
    EXPECT_EQ(Changes(), (std::vector<std::string>{"-10", "-20"}));
    Step();
    EXPECT_EQ(Player().BuildingStatisticsDatas[1005].Q, 1);
    // The failed purchase changes nothing: Q stays at 1, and the balance drops by the first price
    // only, 100 - 10 = 90.
    EXPECT_EQ(Player().BuildingStatisticsDatas[1006].Q, 1);
    EXPECT_EQ(control_->m_UData.MagicBottle, 90);
    EXPECT_TRUE(log_.Has("ChangeMagicBottle:-10"));
}

}  // namespace
