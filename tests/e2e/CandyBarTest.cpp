// A candy bar bought with magic bottles on the real server: the game starts
// from its scene files, redeems bottles, opens the candy bar's panel and
// presses its price button twice while the reply is on its way. The server
// takes the price once, troublemakers pay three times the gold for the hour,
// and when the server's clock has moved an hour on the gold is plain again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneStartFixture.h"
#include "core/loop/UserControl.h"
#include "minigames/SmallGameManager.h"
#include "minigames/SmallGameView.h"
#include "panels/UIControl.h"
#include "platform/RewardedVideoStandIn.h"

namespace {

constexpr const char* kPanel = "Canvas/UIControl/SmallGameView/GameCandyBar";

class CandyBarEndToEnd : public SceneStartFixture {
protected:
    void SetUp() override {
        context_.UseVideos(std::make_shared<RewardedVideoStandIn>());
        SceneStartFixture::SetUp();
    }

    wf::LogCapture log_;
};

TEST_F(CandyBarEndToEnd, BoughtWithBottlesItTriplesTroublemakerGoldForItsHourAndCostsItsPriceOnce) {
    wf::server::GiftCode bottles;
    bottles.code = "CANDY-50";
    bottles.type = wf::server::GiftType::MagicBottle;
    bottles.amount = 50;
    ASSERT_TRUE(server_.storage->AddGift(bottles));

    LoadStartGame();
    ASSERT_TRUE(StepUntil([&] { return UserControl::Instance && UserControl::Instance->IsStartGame(); }));
    UserControl& control = *UserControl::Instance;
    SmallGameManager& games = *control.m_SmallGameManager;
    control.GetSubmitCheck("CANDY-50");
    ASSERT_TRUE(StepUntil([&] { return control.m_UData.MagicBottle == 50; }));
    ASSERT_EQ(server_.Balance(), 50);

    control.m_SData->ChallengeDatas.L = 41;
    const double plain = config_.m_MonstersConfig.GetBossCoins(0, false);
    ASSERT_GT(plain, 100);

    // The player opens the panel and presses the price, then again while the reply is on its way.
    UIControl::Find<SmallGameView>(ViewType::SmallGameView)->ShowView(FunType::GameCandyBar);
    runner_->Step();
    const std::string play = std::string(kPanel) + "/Buttons/ButtonPlay";
    ASSERT_TRUE(input_->Click(play));
    ASSERT_TRUE(games.CandyBar.IsPending());
    control.m_ClickDelayManager.m_Dic.clear();  // past the throttle: only the pending guard stands
    ASSERT_TRUE(input_->Click(play));
    EXPECT_TRUE(log_.Has("ShowInformation:InformationErrorTitle,请稍后再试,2.000000"));
    ASSERT_TRUE(StepUntil([&] { return games.CandyBar.IsOpen() == ActivityStatus::Open; }));
    const int64_t end = control.m_SData->CandyBarStartTimer;
    EXPECT_NEAR(static_cast<double>(end - control.GetTime()), 3600, 1);
    EXPECT_EQ(control.m_UData.MagicBottle, 30);
    EXPECT_EQ(server_.Balance(), 30) << "the price, taken once";
    EXPECT_FALSE(runner_->Find(play)->ActiveInHierarchy());

    // A troublemaker beaten now pays three times the gold.
    const double before = control.GetCoins(CoinType::GoldenCoin);
    const double paid = config_.m_MonstersConfig.GetBossCoins(0, true);
    EXPECT_NEAR(paid, 3 * plain, 3);
    EXPECT_EQ(control.GetCoins(CoinType::GoldenCoin), before + paid);

    // An hour later by the server's clock the candy bar is used up and the gold plain again.
    server_.clock.now += 3600;
    control.GetTimestamp();
    ASSERT_TRUE(StepUntil([&] { return control.GetTime() >= end; }));
    EXPECT_EQ(games.CandyBar.IsOpen(), ActivityStatus::Satisfy);
    EXPECT_EQ(config_.m_MonstersConfig.GetBossCoins(0, false), plain);
    ASSERT_TRUE(StepUntil([&] { return runner_->Find(std::string(kPanel) + "/Text2")->ActiveInHierarchy(); }));
    EXPECT_EQ(server_.Balance(), 30);
}

}  // namespace
