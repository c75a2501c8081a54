// The game's start-up, saves, magic bottles and gift codes against the real
// server on a loopback port, through the real HTTP client, with the headless
// engine.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "E2eSteps.h"
#include "ServedGameTest.h"
#include "core/NetSettings.h"
#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/scenes/StartGameControl.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "engine/Application.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/http/CurlHttpClient.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "TestContext.h"
#include "server/ServerHarness.h"
#include "tables/GameConfig.h"

namespace {

using wf::server::test::ServerHarness;

// One start of the StartGame scene: the controller, the screen with its
// letter and the toast layer.
class GameStart {
public:
    GameStart() {
        wf::Engine& engine = runner_.GetEngine();
        wf::GameObject* registry = engine.CreateObject("UIControl");
        engine.CreateObject("TipsView", registry)->AddComponent<TipsView>();
        registry->AddComponent<UIControl>();
        wf::GameObject* screen = engine.CreateObject("StartGameControl");
        screen_ = screen->AddComponent<StartGameControl>();
        screen_->m_Letter = engine.CreateObject("Letter", screen);  // set after the wake: hidden here
        screen_->m_Letter->SetActive(false);
        control_ = engine.CreateObject("UserControl")->AddComponent<UserControl>();
    }

    bool StepUntil(const std::function<bool()>& done) { return ::StepUntil(runner_, done); }

    UserControl& Control() { return *control_; }
    StartGameControl& Screen() { return *screen_; }

private:
    wf::HeadlessRunner runner_{0.1};
    StartGameControl* screen_ = nullptr;
    UserControl* control_ = nullptr;
};

class CloudSave : public ServedGameTest {
protected:
    wf::LogCapture log_;
};

TEST_F(CloudSave, NewPlayerSavesAndTheNextStartDownloadsTheSameText) {
    std::string id;
    std::string uploaded;
    {
        GameStart game;
        UserControl& control = game.Control();
        ASSERT_TRUE(game.StepUntil([&] { return control.IsSessionReady() || game.Screen().IsLetterShown(); }));
        ASSERT_TRUE(control.IsSessionReady()) << "letter " << game.Screen().ErrorCode();
        EXPECT_TRUE(log_.Has("服务端没有存储数据"));
        EXPECT_EQ(control.m_Timestamp.Times, 1'700'000'000);  // the account reply's clock
        EXPECT_EQ(control.m_UData.FirstStartTimer, 1'700'000'000);
        EXPECT_EQ(control.m_UData.MagicBottle, 0);
        id = control.GetGUID();

        // A running game saves; the server holds exactly the text that was made.
        control.SetGameState(GameState::StartGame);
        control.m_SData->MagicArrayNum = 3;
        control.m_SData->UserName = "小 女巫";
        control.SavePlyaerData(ExitGameType::Empty, "自动保存");
        uploaded = ToolsJson::SaveJsonFile2(*control.m_SData);
        ASSERT_TRUE(game.StepUntil([&] { return !server_.Stored(id).empty(); }));
        EXPECT_EQ(server_.Stored(id), uploaded);
        EXPECT_NE(uploaded.find("\"UserName\":\"\\u5c0f\\u5973\\u5deb\""), std::string::npos);
    }
    {
        GameStart game;
        UserControl& control = game.Control();
        ASSERT_TRUE(game.StepUntil([&] { return control.IsSessionReady() || game.Screen().IsLetterShown(); }));
        ASSERT_TRUE(control.IsSessionReady()) << "letter " << game.Screen().ErrorCode();
        EXPECT_TRUE(log_.Has("服务端有存储数据"));
        EXPECT_EQ(control.GetGUID(), id);
        EXPECT_EQ(control.m_SData->MagicArrayNum, 3);
        EXPECT_EQ(control.m_SData->UserName, "小女巫");

        // The download hands back the uploaded text byte for byte.
        std::string downloaded = "<none>";
        control.SendGet(control.GetUrl(AppInfo::GET_PLAYER_DATA_URL(), "0"),
                        [&](bool ret, const std::string& str, int) { downloaded = control.GetRetPlayerData(ret, str); },
                        0);
        ASSERT_TRUE(game.StepUntil([&] { return downloaded != "<none>"; }));
        EXPECT_EQ(downloaded, uploaded);

        // Deleting the server data: confirmed, so the player's settings go and the game quits.
        control.DelGameData();
        ASSERT_TRUE(game.StepUntil([] { return wf::Application::QuitRequested(); }));
        EXPECT_EQ(server_.Stored(id), "");
        EXPECT_FALSE(settings_.Store().HasKey("TQGUID"));
    }
    wf::Application::ClearQuit();
    {
        // The next start is a new device and a new player on the same server.
        GameStart game;
        UserControl& control = game.Control();
        ASSERT_TRUE(game.StepUntil([&] { return control.IsSessionReady() || game.Screen().IsLetterShown(); }));
        ASSERT_TRUE(control.IsSessionReady()) << "letter " << game.Screen().ErrorCode();
        EXPECT_NE(control.GetGUID(), id);
        EXPECT_EQ(control.m_SData->MagicArrayNum, 0);
    }
}

TEST_F(CloudSave, GiftCodesAndMagicBottleSpending) {
    wf::server::GiftCode bottles;
    bottles.code = "WELCOME-50";
    bottles.type = wf::server::GiftType::MagicBottle;
    bottles.amount = 50;
    ASSERT_TRUE(server_.storage->AddGift(bottles));

    GameStart game;
    UserControl& control = game.Control();
    ASSERT_TRUE(game.StepUntil([&] { return control.IsSessionReady(); }));
    const std::string id = control.GetGUID();

    control.GetSubmitCheck("WELCOME-50");
    ASSERT_TRUE(game.StepUntil([&] { return control.m_UData.MagicBottle == 50; }));
    EXPECT_TRUE(log_.Has("ShowInformation:InformationTitle,恭喜您，获得魔法糖果：50个,2.000000"));
    // Once only.
    control.GetSubmitCheck("WELCOME-50");
    ASSERT_TRUE(game.StepUntil([&] { return log_.Contains("礼包码已兑换"); }));
    EXPECT_EQ(control.m_UData.MagicBottle, 50);
    EXPECT_EQ(server_.Balance(id), 50);
    control.GetSubmitCheck("NO-SUCH-CODE");
    ASSERT_TRUE(game.StepUntil([&] { return log_.Contains("礼包码不存在"); }));

    // Spending: granted by the server, which alone moves the balance.
    std::vector<std::string> heard;
    auto completion = [&](bool ret, const std::string& str, int value) {
        heard.push_back((control.GetCurrency(ret, str, true) ? "granted " : "refused ") + std::to_string(value));
    };
    ASSERT_TRUE(control.DelCurrency(completion, -30));
    ASSERT_TRUE(game.StepUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard.back(), "granted -30");
    EXPECT_EQ(control.m_UData.MagicBottle, 20);
    EXPECT_EQ(server_.Balance(id), 20);

    // A spend the client believes it can afford is refused by the server.
    control.m_UData.MagicBottle = 100;
    ASSERT_TRUE(control.DelCurrency(completion, -30));
    ASSERT_TRUE(game.StepUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard.back(), "refused -30");
    EXPECT_EQ(server_.Balance(id), 20);

    // And one above the known balance never leaves the game.
    control.m_UData.MagicBottle = 20;
    EXPECT_FALSE(control.DelCurrency(completion, -21));
    EXPECT_TRUE(log_.Contains("抱歉，您没有足够的魔法糖果"));
}

TEST_F(CloudSave, AServerThatIsGoneShowsLetterOne) {
    server_.Close();
    GameStart game;
    ASSERT_TRUE(game.StepUntil([&] { return game.Screen().IsLetterShown(); }));
    EXPECT_EQ(game.Screen().ErrorCode(), "1");
    EXPECT_EQ(game.Control().m_SData, nullptr);
}

}  // namespace
