// The game's whole start through simulated clicks against the real server on a
// loopback port: fresh settings show the description screen, "play" leads to
// the Login scene, the desktop sign-in dialog signs the player in, and the
// start-up lands on the main scene with the player kept under the signed-in
// id. A second start skips the description and signs in silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "E2eSteps.h"
#include "core/NetSettings.h"
#include "game/RegisterGameComponents.h"
#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/net/LoginControl.h"
#include "engine/Application.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/input/EventSystem.h"
#include "platform/DesktopStore.h"
#include "TestContext.h"
#include "server/ServerHarness.h"

namespace {

using wf::server::test::ServerHarness;

// One run of the game from its first scene.
class GameRun {
public:
    // The event system already exists when this body runs, because its member initialiser comes
    // before it. Loading the scene only sets the start; frames run when a test steps.
    GameRun() { runner_.GetEngine().LoadScene("Boot"); }
    // The event system was built on the runner's engine, so it goes first, while that engine still
    // exists.
    ~GameRun() { events_.reset(); }

    // The leading colons pick the free helper; without them the name would resolve to this member.
    // A frame runs before each check, so a condition that already holds still costs one step.
    bool StepUntil(const std::function<bool()>& done) { return ::StepUntil(runner_, done); }
    // False covers both a path that finds no object and an object that is inactive itself or
    // through a parent.
    bool Active(const std::string& path) {
        wf::GameObject* object = runner_.Find(path);
        return object && object->ActiveInHierarchy();
    }
    bool Click(const std::string& path) { return events_->Click(path); }
    void Type(const std::string& text) { events_->TextInput(text); }
    const std::string& Scene() { return runner_.GetEngine().SceneName(); }

private:
    wf::HeadlessRunner runner_{0.1};
    // Declared after the runner because its initialiser uses the runner's engine; members are
    // initialised in declaration order.
    std::unique_ptr<wf::EventSystem> events_ = std::make_unique<wf::EventSystem>(runner_.GetEngine());
};

// Server, settings and store belong to the fixture, not to a run, so a second GameRun in the same
// test meets what the first one left behind, like a restarted program.
class LoginChain : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(server_.port, 0);
        server_.version.VersionAndroid = wf::Application::Version();  // up to date: no update panel
        settings_.Server("127.0.0.1", server_.port);
        context_.UseHttp(std::make_shared<wf::CurlHttpClient>());
        // This opener reports failure for every address, so no browser starts during the test and
        // the update button's result is predictable.
        store_ = std::make_shared<wf::DesktopStore>([](std::string_view) { return false; });
        context_.UseStore(store_);
        RegisterGameComponents();
        context_.UseRoot(std::string(WF_SOURCE_DIR) + "/assets");
        // The quit request is static and outlives a test, so it is cleared before and after each
        // one.
        wf::Application::ClearQuit();
    }
    void TearDown() override {
        context_.Restore();
        wf::Application::ClearQuit();
    }
    // Saves the running game and waits until the server holds it under `id`.
    bool SavedUnder(GameRun& game, const std::string& id) {
        // The wait ends at the first non-empty text under the id. It therefore proves a new upload
        // only while the server holds nothing for that id.
        UserControl::Instance->SetGameState(GameState::StartGame);
        UserControl::Instance->SavePlyaerData(ExitGameType::Empty, "自动保存");
        return game.StepUntil([&] { return !server_.Stored(id).empty(); });
    }

    ServerHarness server_;
    NetSettings settings_;
    wf::test::TestContext context_;
    std::shared_ptr<wf::DesktopStore> store_;
    wf::LogCapture log_;
};

TEST_F(LoginChain, FirstStartSignsInThroughTheDialogAndTheNextStartSignsInSilently) {
    std::string id;
    {
        GameRun game;
        // A condition that is true at once runs exactly one frame, enough for the first screen to
        // show.
        game.StepUntil([] { return true; });
        ASSERT_TRUE(game.Active("Canvas/PrivacyControl/GameDesc")) << "fresh settings show the description";
        ASSERT_TRUE(game.Click("Canvas/PrivacyControl/GameDesc/Buttons/Play"));
        ASSERT_TRUE(game.StepUntil([&] { return game.Active("Canvas/ButtonPlay"); })) << game.Scene();
        EXPECT_EQ(game.Scene(), "Login");
        EXPECT_TRUE(log_.Has("无版本更新：" + wf::Application::Version() + "->" + wf::Application::Version()));

        ASSERT_TRUE(game.Click("Canvas/ButtonPlay"));
        ASSERT_TRUE(game.StepUntil([&] { return game.Active("DesktopSignIn/Panel/Name"); }));
        ASSERT_TRUE(game.Click("DesktopSignIn/Panel/Name"));
        game.Type("Mia");
        ASSERT_TRUE(game.Click("DesktopSignIn/Panel/Confirm"));
        ASSERT_TRUE(game.StepUntil([&] { return game.Scene() == "Main"; })) << game.Scene();

        const std::string openId = settings_.Store().GetString(wf::DesktopStore::kOpenIdKey);
        ASSERT_FALSE(openId.empty());
        id = openId;
        // The player id is the store's open id with each slash turned into a 1: "ab/c/d" would
        // become "ab1c1d".
        std::replace(id.begin(), id.end(), '/', '1');
        ASSERT_NE(UserControl::Instance, nullptr);
        EXPECT_EQ(UserControl::Instance->GetGUID(), id);
        EXPECT_EQ(UserControl::Instance->m_SData->OpenID, id);
        EXPECT_EQ(UserControl::Instance->m_SData->UserName, "Mia");
        EXPECT_TRUE(log_.Has("服务端没有存储数据"));
        EXPECT_EQ(settings_.Store().GetString("LoginState"), "LoginOK");
        ASSERT_TRUE(SavedUnder(game, id));
        EXPECT_NE(server_.Stored(id).find("\"OpenID\":\"" + id + "\""), std::string::npos);
        // The device id has its own settings key. An empty text there shows that the save went
        // only to the signed-in id.
        EXPECT_EQ(server_.Stored(settings_.Store().GetString("TQGUID")), "") << "nothing under the device id";
    }
    {
        GameRun game;
        game.StepUntil([] { return true; });
        EXPECT_FALSE(game.Active("Canvas/PrivacyControl/GameDesc")) << "signed in before: no description";
        ASSERT_TRUE(game.StepUntil([&] { return game.Scene() == "Main"; })) << game.Scene();
        EXPECT_EQ(store_->Dialog(), nullptr) << "a silent sign-in";
        EXPECT_TRUE(log_.Has("已登录"));
        EXPECT_EQ(UserControl::Instance->GetGUID(), id);
        EXPECT_TRUE(log_.Has("服务端有存储数据"));
        EXPECT_EQ(UserControl::Instance->m_SData->UserName, "Mia");
    }
}

TEST_F(LoginChain, ANewerVersionOnTheServerOffersTheUpdate) {
    // Set before the game is made, so its version request meets these values instead of the
    // matching version from SetUp.
    server_.version.FlagAndroid = 1;
    server_.version.VersionAndroid = "99.0.0";
    server_.version.UrlAndroid = "https://store.example/wrenfell";
    // With this state stored, the start passes the description screen without a click.
    settings_.Store().SetString("LoginState", "LoginOK");
    GameRun game;
    ASSERT_TRUE(game.StepUntil([&] { return game.Active("Canvas/UpdateVersion"); })) << game.Scene();
    EXPECT_FALSE(game.Active("Canvas/UpdateVersion/Buttons/Play1")) << "a forced update";
    EXPECT_TRUE(log_.Has("有最新版本强制更新：" + wf::Application::Version() + "->99.0.0"));
    ASSERT_TRUE(game.Click("Canvas/UpdateVersion/Buttons/Play2"));
    // Waiting on the prefix alone ends the wait for either outcome; the next check then pins it to
    // False.
    ASSERT_TRUE(game.StepUntil([&] { return log_.Contains("isSuccess:"); }));
    EXPECT_TRUE(log_.Has("isSuccess:False")) << "the test's opener opens nothing";
    EXPECT_EQ(game.Scene(), "Login");
}

}  // namespace
