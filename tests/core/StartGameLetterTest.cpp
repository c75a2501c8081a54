// The StartGame scene as the game loads it, against a scripted HTTP client: a
// start-up that stops shows the letter with its code and texts, its buttons act
// when clicked, and it draws as a dimmed backdrop with a panel and pink buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "CaseNames.h"
#include "NetChainFixture.h"
#include "TestOutput.h"
#include "game/RegisterGameComponents.h"
#include "core/scenes/StartGameControl.h"
#include "engine/Resources.h"
#include "engine/input/EventSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/Text.h"

namespace {

using wf::FakeReply;

// Runs the start-up from the real scene file while the HTTP replies are scripted. Tests call
// OpenScene first, look at the waiting screen, then step past the reply to reach the letter.
class StartGameLetter : public NetChainFixture {
protected:
    void SetUp() override {
        NetChainFixture::SetUp();
        RegisterGameComponents();
        // The old root must be saved before SetRoot replaces it, or TearDown would put the assets
        // folder back and leave it set for later tests.
        root_ = wf::Resources::Root();
        wf::Resources::SetRoot(std::string(WF_SOURCE_DIR) + "/assets");  // the game's own scene files
        // The time request is answered every time it is asked, so that the player download is the
        // step that decides the outcome.
        fake_->ReplyAlways(std::string(kBase) + "/api/timestamp.php", FakeReply::Ok("1700000000,318"));
    }

    // Loads the scene file with the download answered by `download` half a second after it is sent.
    void OpenScene(FakeReply download) {
        // The delay leaves a stretch in which the scene is loaded but unanswered. Without it the
        // tests could not check that the letter starts hidden.
        fake_->Reply(std::string(kBase) + "/api/GetPlayerData.php", std::move(download).After(0.5));
        runner_.GetEngine().LoadScene("StartGame");
        Step();
        // A failed ASSERT in a helper leaves only the helper. The calling test carries on, so its
        // own checks must still hold up the result.
        ASSERT_EQ(runner_.GetEngine().SceneName(), "StartGame");
        ASSERT_NE(StartGameControl::Instance, nullptr);
    }
    void TearDown() override {
        // The root is global state and goes back before the base fixture is taken down.
        wf::Resources::SetRoot(root_);
        NetChainFixture::TearDown();
    }
    // Gives a marker with the path instead of failing, so that a mismatch in the caller's check
    // names the widget that was not found.
    std::string TextOf(const std::string& path) {
        wf::GameObject* object = runner_.Find(path);
        wf::Text* text = object ? object->GetComponent<wf::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    // False both for a hidden letter and for one that does not exist. An expected false therefore
    // proves little until a later check finds the letter active.
    bool LetterActive() {
        wf::GameObject* letter = runner_.Find("Canvas/Letter");
        return letter && letter->ActiveInHierarchy();
    }

    std::string root_;
    // Bound to the engine when the fixture is constructed, before SetUp. This works because the
    // base class, which holds the runner, is built first.
    wf::EventSystem events_{runner_.GetEngine()};
};

// The first string in each row fills the NamedCase base and becomes the test's name. The rest are
// the scripted reply and the code and description the letter must then show.
struct StopCase : wf::test::NamedCase {
    FakeReply download;
    const char* code;
    const char* message;
};

class StartGameStops : public StartGameLetter, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StartGameStops, TheLetterShowsItsCodeAndTexts) {
    const StopCase& c = GetParam();
    OpenScene(c.download);
    EXPECT_FALSE(LetterActive()) << "hidden until the reply";
    // The id is read back from the settings store instead of being fixed, since the start-up puts
    // it there. The label shows it on a second line below the version.
    const std::string id = settings_.Store().GetString("TQGUID");
    EXPECT_EQ(TextOf("Canvas/Version"), "Version:" + wf::Application::Version() + "\n" + id);
    EXPECT_EQ(StartGameControl::Instance->VersionLine(), TextOf("Canvas/Version"));

    // Carries the clock past the half-second delay, so the reply arrives and the start-up can stop
    // on it.
    Step(10);
    ASSERT_TRUE(LetterActive());
    EXPECT_TRUE(StartGameControl::Instance->IsLetterShown());
    EXPECT_EQ(TextOf("Canvas/Letter/ErrorCode"), c.code);
    EXPECT_EQ(TextOf("Canvas/Letter/Title"), "错误提示");
    EXPECT_EQ(TextOf("Canvas/Letter/Desc"), c.message);
    EXPECT_EQ(TextOf("Canvas/Letter/ButtonPlay/Text"), "退出游戏");
    EXPECT_EQ(TextOf("Canvas/Letter/Buttons/Play1/Text"), "加入玩家群");
    EXPECT_EQ(TextOf("Canvas/Letter/Buttons/Play2/Text"), "删除存档");
    // The scene's paths and the code that looks them up must agree. A button that was not found
    // would leave this text in the log.
    EXPECT_FALSE(log_.Contains("transform:")) << "every letter button is wired";
}

// The first row fails in transport and gives code 1 with a message. The second arrives as a good
// reply whose \"data\" is a string holding JSON of its own. The outer layer parses, the state
// \"Flying\" inside does not, and the letter shows code 2 with no description.
INSTANTIATE_TEST_SUITE_P(
    StartGameLetter, StartGameStops,
    ::testing::Values(StopCase{"NoReply", FakeReply::Fail("Couldn't connect to server"), "1", "网络连接失败，请检查网络后重试"},
                      StopCase{"UnreadableState",
                               FakeReply::Ok("{\"ret\":\"OK\",\"data\":\"{\\\"IsGameState\\\":\\\"Flying\\\"}\"}"), "2",
                               ""}),
    wf::test::CaseName());

TEST_F(StartGameLetter, TheLetterFollowsThePlayersLanguage) {
    OpenScene(FakeReply::Fail("Couldn't connect to server"));
    Step(10);
    ASSERT_TRUE(LetterActive());
    auto player = std::make_shared<SavedData>();
    // The letter first came up with no player installed and used the Chinese texts. Language 2
    // selects the English ones.
    player->SettingsLanguage = 2;
    UserControl::Instance->InstallPlayerData(player);
    // Installing a player does not rewrite a letter already on screen, so it is shown again with
    // the same code 1 to pick up the new language.
    StartGameControl::Instance->ShowLetter(1);
    EXPECT_EQ(TextOf("Canvas/Letter/Title"), "Error");
    EXPECT_EQ(TextOf("Canvas/Letter/Desc"), "Connection failed. Check your network and try again.");
    EXPECT_EQ(TextOf("Canvas/Letter/Buttons/Play2/Text"), "Delete Save");
}

TEST_F(StartGameLetter, ItsButtonsActWhenClicked) {
    OpenScene(FakeReply::Fail("Couldn't connect to server"));
    Step(10);
    ASSERT_TRUE(LetterActive());

    // No community link configured: nothing opens, a warning says so.
    ASSERT_TRUE(events_.Click("Canvas/Letter/Buttons/Play1"));
    // The click is taken and ends in a log line. Neither it nor the delete below may ask the
    // application to quit.
    EXPECT_TRUE(log_.Contains("the community link cannot be opened"));
    EXPECT_FALSE(wf::Application::QuitRequested());

    // Deleting sends the request; the server out of reach keeps the player here.
    ASSERT_EQ(Sent("/api/UserData.php", "clearuser"), 0u);
    ASSERT_TRUE(events_.Click("Canvas/Letter/Buttons/Play2"));
    // The count was checked as 0 just before the click, so this one request must come from the
    // button.
    ASSERT_EQ(Sent("/api/UserData.php", "clearuser"), 1u);
    // Gives the request time to fail. Only then do the next checks show that a failed delete
    // neither quits nor closes the letter.
    Step(2);
    EXPECT_FALSE(wf::Application::QuitRequested());
    EXPECT_TRUE(LetterActive());

    // Clicked last, because the checks above need the quit request to be still unset.
    ASSERT_TRUE(events_.Click("Canvas/Letter/ButtonPlay"));
    EXPECT_TRUE(wf::Application::QuitRequested());
}

// Compares red, green and blue separately and ignores alpha. A tolerance of 0.03 allows about 7
// steps of an 8-bit channel, enough for rounding in blending.
bool Near(wf::Color a, wf::Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// The parse result is used unchecked, so pass only well-formed colour literals.
wf::Color Hex(const char* text) { return *wf::Color::FromHex(text); }

TEST_F(StartGameLetter, TheLetterDrawsOverADimmedBackdrop) {
    OpenScene(FakeReply::Fail("Couldn't connect to server"));
    auto renderer = wf::SdlRenderer::CreateOffscreen(360, 640);
    ASSERT_TRUE(renderer);
    wf::Presenter presenter(runner_.GetEngine(), *renderer);
    // Canvas units; the output is half the canvas.
    auto at = [&](float x, float y) {
        // Test points are given in canvas units and converted here, so they follow the scene's
        // layout and not the picture's size. Canvas (360, 640) lands in the middle of the 360 by
        // 640 output.
        wf::Vec2 p = renderer->CanvasToPixels({x, y});
        return renderer->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const wf::Color background = wf::Presenter::kBackground;
    presenter.DrawFrame();
    // The same point is read again after the reply and must then be the panel's colour, which
    // shows that the letter itself changed it.
    EXPECT_TRUE(Near(at(80, 640), background)) << "no letter before the reply";

    Step(10);
    ASSERT_TRUE(LetterActive());
    presenter.DrawFrame();
    const std::string file = wf::test::OutputFile("start_game_letter.png");
    ASSERT_TRUE(renderer->SavePng(file));
    std::printf("letter screenshot: %s\n", file.c_str());

    // Black at 55% leaves 1 - 0.55 = 0.45 of each background channel.
    const wf::Color dimmed{background.r * 0.45f, background.g * 0.45f, background.b * 0.45f, 1};
    EXPECT_TRUE(Near(at(30, 1100), dimmed)) << "black at 55% over the background";
    EXPECT_TRUE(Near(at(80, 640), Hex("#2A1A4A"))) << "the panel";
    EXPECT_TRUE(Near(at(360, 640 + 180 + 36), Hex("#FFD45C"))) << "the seal behind the code";
    const wf::Color pink = Hex("#FF6FB1");
    EXPECT_TRUE(Near(at(110, 578), pink)) << "Buttons/Play1";
    EXPECT_TRUE(Near(at(610, 482), pink)) << "Buttons/Play2";
    EXPECT_TRUE(Near(at(110, 386), pink)) << "ButtonPlay";
    // Labels: dark glyphs on the pink; the title: light glyphs on the panel.
    int dark = 0, light = 0;
    // Two canvas units are one output pixel, so this visits each pixel of the two bands once: 250
    // by 20 samples on the button and 250 by 30 on the title. The wider tolerance also accepts
    // glyph pixels partly blended with what lies behind them.
    for (float x = 110; x < 610; x += 2) {
        for (float y = 366; y < 406; y += 2) dark += Near(at(x, y), Hex("#1B1030"), 0.08f);
        for (float y = 890; y < 950; y += 2) light += Near(at(x, y), Hex("#FFF6FF"), 0.08f);
    }
    // Counts are used because exact glyph positions depend on the font. More than 20 matches show
    // that text was drawn without fixing its shape.
    EXPECT_GT(dark, 20);
    EXPECT_GT(light, 20);
}

}  // namespace
