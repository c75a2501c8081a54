// A player saved two hours ago on the real server starts the game from its
// scene files, sees the offline panel (drawn offscreen to a picture), watches
// the desktop video through clicks and ends with twice the offline gold,
// uploaded at once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "SceneStartFixture.h"
#include "TestOutput.h"
#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/scenes/GameOffLineView.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/input/EventSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/Text.h"
#include "platform/RewardedVideoStandIn.h"
#include "server/ServerHarness.h"
#include "tables/GameConfig.h"

namespace {

constexpr const char* kPanel = "Canvas/UIControl/SmallGameView/GameOffLineView";

class OfflineEarningsEndToEnd : public SceneStartFixture {
protected:
    void SetUp() override {
        standIn_ = std::make_shared<RewardedVideoStandIn>();
        standIn_->settings.countdown = 2;
        context_.UseVideos(standIn_);
        SceneStartFixture::SetUp();
    }

    std::shared_ptr<RewardedVideoStandIn> standIn_;
    wf::LogCapture log_;
};

TEST_F(OfflineEarningsEndToEnd, TwoHoursAwayPaidDoubleAfterAWatchedVideo) {
    // The save of two hours ago, with 1000 gold.
    const int savedAt = static_cast<int>(server_.clock.now.load()) - 7200;
    {
        SavedData saved;
        saved.Init();
        saved.CheckData();
        saved.IsGameState = GameState::StartGame;
        saved.LastSavedTimer = savedAt;
        saved.Coins[CoinType::GoldenCoin] = 1000;
        ASSERT_EQ(server_.Upload(ToolsJson::SaveJsonFile2(saved)).Ret(), "OK");
    }

    LoadStartGame();
    ASSERT_TRUE(StepUntil([&] { return Shown(kPanel) || log_.Contains("ShowLetter"); }));
    ASSERT_TRUE(Shown(kPanel));
    UserControl& control = *UserControl::Instance;
    EXPECT_EQ(runner_->GetEngine().SceneName(), "Main");
    EXPECT_EQ(control.m_SData->IsGameState, GameState::Empty);
    GameOffLineView& panel = *runner_->Find(kPanel)->GetComponent<GameOffLineView>();
    EXPECT_GE(panel.OfflineSeconds(), 7200);
    EXPECT_LT(panel.OfflineSeconds(), 7260);
    EXPECT_EQ(TextOf(std::string(kPanel) + "/View/GameObject1/Text"), "当前拥有金币：1,000");
    EXPECT_EQ(TextOf(std::string(kPanel) + "/View/Num2/Text"),
              "10倍收益时间：" + ToolsManager::SecondToHour2(panel.OfflineSeconds()));
    ASSERT_TRUE(StepUntil([&] { return control.m_ADManager.m_RewardedVideoSdk.CheckRewardAd(); }));

    // What the player sees.
    auto renderer = wf::SdlRenderer::CreateOffscreen(360, 640);
    ASSERT_TRUE(renderer);
    auto screenshot = [&](const char* name) {
        wf::Presenter presenter(runner_->GetEngine(), *renderer);
        presenter.DrawFrame();
        const std::string file = wf::test::OutputFile(name);
        ASSERT_TRUE(renderer->SavePng(file));
        std::printf("screenshot: %s\n", file.c_str());
    };
    screenshot("offline_panel.png");

    // The video, watched to its close button.
    ASSERT_TRUE(input_->Click(std::string(kPanel) + "/View/ButtonAD"));
    ASSERT_NE(RewardedVideoStandIn::Overlay(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Shown("RewardedVideo/ButtonClose"); }));
    screenshot("offline_video.png");
    ASSERT_TRUE(input_->Click("RewardedVideo/ButtonClose"));
    ASSERT_TRUE(StepUntil([&] { return !Shown(kPanel); }));
    // Paid for the time away when the answer arrived, the moment the collection was saved.
    const int away = control.m_SData->LastSavedTimer - savedAt;
    EXPECT_GE(away, 7200);
    const double gold = control.GetCoins(CoinType::GoldenCoin);
    EXPECT_DOUBLE_EQ(gold, 1000 + 2 * GameOffLineView::OfflineCoin(away, panel.m_LevelSum, 0.3, 10800));
    EXPECT_GT(gold, 1000 + 2 * 7200 * panel.m_LevelSum * 0.3 - 1e-6);
    EXPECT_EQ(control.m_SData->ShowADCount, 1);
    EXPECT_EQ(control.m_SData->IsGameState, GameState::StartGame);
    screenshot("offline_collected.png");

    // Uploaded at once: the server holds the doubled gold and the new save time.
    const std::string uploaded = ToolsJson::SaveJsonFile2(*control.m_SData);
    ASSERT_TRUE(StepUntil([&] { return server_.Stored() == uploaded; }));
    EXPECT_GT(control.m_SData->LastSavedTimer, savedAt);
    EXPECT_NE(uploaded.find("\"LastSavedTimer\":" + std::to_string(control.m_SData->LastSavedTimer)), std::string::npos);
}

}  // namespace
