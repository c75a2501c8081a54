// The first scene holds the hub and, for a player who signed in before, goes
// on through Login to StartGame, whose controller wakes, survives and counts;
// the program's own options are set before the first scene, not by the hub.
// A fake HTTP client stands in for the server: unanswered, the start-up stops
// on the error letter; answered, it lands on the main scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NetSettings.h"
#include "TestContext.h"
#include "app/ApplicationOptions.h"
#include "game/RegisterGameComponents.h"
#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/scenes/StartGameControl.h"
#include "engine/Application.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/http/FakeHttpClient.h"
#include "panels/UIControl.h"
#include "platform/DesktopStore.h"
#include "tables/GameConfig.h"

namespace {

// Prepares a returning player with a fake server and the desktop store, so that each test can load
// Boot and let the scenes change without a click.
class GameScenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The log switch is global to the process, and one test here ends with logging off.
        // TearDown puts the remembered value back for the tests that follow.
        printing_ = wf::Log::IsEnabled();
        RegisterGameComponents();
        fake_ = std::make_shared<wf::FakeHttpClient>();
        context_.UseHttp(fake_);
        context_.UseStore(std::make_shared<wf::DesktopStore>());
        // Signed in before: the description screen and the sign-in pass by themselves.
        settings_.Store().SetString("LoginState", "LoginOK");
        settings_.Store().SetString(wf::DesktopStore::kOpenIdKey, "returning-player");
        settings_.Store().SetString(wf::DesktopStore::kNameKey, "Mia");
        settings_.Store().SetString(wf::DesktopStore::kSignedInKey, "1");
        // An answer that names no newer version, so the Login scene does not stop at its update
        // panel.
        fake_->ReplyAlways(AppInfo::BaseAddress() + "/api/check_anti.php", wf::FakeReply::Ok("{}"));
    }
    void TearDown() override {
        context_.Restore();
        wf::Log::SetEnabled(printing_);
    }
    // Counts the requests whose address contains the path. A query such as ?o=getinfo after the
    // path does not matter, and each comparison adds 0 or 1.
    size_t Sent(const std::string& path) const {
        size_t n = 0;
        for (const wf::FakeRecord& r : fake_->Requests()) n += r.url.find(path) != std::string::npos;
        return n;
    }

    wf::test::TestContext context_;
    NetSettings settings_;
    bool printing_ = true;
    std::shared_ptr<wf::FakeHttpClient> fake_;
};

TEST_F(GameScenes, BootFillsTheHubAndGoesOnToStartGame) {
    {
        wf::HeadlessRunner runner(1.0 / 60.0);
        wf::LogCapture log;
        runner.GetEngine().LoadScene("Boot");
        ASSERT_EQ(runner.GetEngine().SceneName(), "Boot");
        ASSERT_NE(GameConfig::Instance, nullptr);
        EXPECT_EQ(GameConfig::Instance->m_BuffsConfig.GetCount(), 1244);

        // One frame takes Boot to Login; six more cover the version check and the silent sign-in
        // and end in StartGame.
        runner.Step(1);
        EXPECT_EQ(runner.GetEngine().SceneName(), "Login");
        runner.Step(6);
        EXPECT_EQ(runner.GetEngine().SceneName(), "StartGame");
        ASSERT_NE(UserControl::Instance, nullptr);
        EXPECT_NE(GameConfig::Instance, nullptr);  // the hub survived the scene change
        EXPECT_TRUE(log.Has("GetPlayerData"));
        // 120 steps of 1/60 second make two seconds, which is the count expected from the
        // controller's timer.
        runner.Step(120);
        EXPECT_EQ(UserControl::Instance->m_CurrentTimer, 2);
        EXPECT_EQ(UserControl::Instance->GetGUID(), "returning-player");
        // Nothing answered: the scene's own letter says so.
        EXPECT_EQ(Sent("/api/GetPlayerData.php"), 1u);
        ASSERT_NE(StartGameControl::Instance, nullptr);
        EXPECT_TRUE(StartGameControl::Instance->IsLetterShown());
        EXPECT_EQ(StartGameControl::Instance->ErrorCode(), "1");
    }
    // The runner has left its scope, and the three global instances must go with its engine. A
    // pointer left behind would reach into the next test.
    EXPECT_EQ(UserControl::Instance, nullptr);
    EXPECT_EQ(GameConfig::Instance, nullptr);
    EXPECT_EQ(StartGameControl::Instance, nullptr);
}

TEST_F(GameScenes, TheProgramsOptionsHoldThroughTheHubsWaking) {
    // Applied before the first scene is loaded. If the hub changed any of these settings as it
    // wakes, the checks below would show it.
    ApplyApplicationOptions();
    wf::HeadlessRunner runner(1.0 / 60.0);
    runner.GetEngine().LoadScene("Boot");
    ASSERT_NE(GameConfig::Instance, nullptr);
    EXPECT_EQ(wf::Application::TargetFrameRate(), 60);
    EXPECT_EQ(wf::Application::VSyncCount(), 0);
    EXPECT_FALSE(wf::Application::RunInBackground());
    EXPECT_EQ(wf::Application::SleepTimeout(), wf::Application::kNeverSleep);
    EXPECT_EQ(wf::Application::BackgroundLoadingPriority(), wf::ThreadPriority::Low);
    EXPECT_EQ(wf::Application::AsyncUploadTimeSlice(), 4);
    EXPECT_EQ(wf::Application::AsyncUploadBufferSize(), 32);
    // Logging is one of the program's options too; TearDown switches it back to what it was.
    EXPECT_FALSE(wf::Log::IsEnabled());
}

TEST_F(GameScenes, AnsweredStartUpLandsOnTheMainScene) {
    const std::string base = AppInfo::BaseAddress();
    // The clock, the player download and the account request each get an answer here. With all
    // three the start-up can finish; the Boot test shows where it ends without them.
    fake_->ReplyAlways(base + "/api/timestamp.php", wf::FakeReply::Ok("1700000000,318"));
    fake_->Reply(base + "/api/GetPlayerData.php",
                 wf::FakeReply::Ok("{\"ret\":\"OK\",\"value\":0,\"timestamp\":1700000000,\"dayOfYear\":318,\"data\":\"\"}"));
    fake_->Reply(base + "/api/UserData.php?o=getinfo",
                 wf::FakeReply::Ok("{\"ret\":\"OK\",\"value\":0,\"timestamp\":1700000005,\"dayOfYear\":318,\"userInfo\":{}}"));
    wf::HeadlessRunner runner(1.0 / 60.0);
    runner.GetEngine().LoadScene("Boot");
    // Fourteen frames cover the whole way: the Boot test needs seven to reach StartGame, and the
    // rest take the answered requests and the change to Main.
    runner.Step(14);
    EXPECT_EQ(Sent("/api/UserData.php"), 1u);
    ASSERT_EQ(runner.GetEngine().SceneName(), "Main");
    ASSERT_NE(UserControl::Instance, nullptr);
    // The controller and the hub survive the change to Main, while the StartGame screen below goes
    // away with its scene.
    EXPECT_TRUE(UserControl::Instance->IsSessionReady());
    EXPECT_NE(GameConfig::Instance, nullptr);
    EXPECT_EQ(StartGameControl::Instance, nullptr) << "the StartGame screen is gone";
    ASSERT_NE(UIControl::Instance, nullptr);
    // The panel registry has to sit directly below the Canvas of the main scene.
    EXPECT_EQ(UIControl::Instance->Owner().Parent(), runner.Find("Canvas"));
}

}  // namespace
