// The settings panel from its template in the frame: rows drawn from a save and
// writing it when pressed, the account row, the delete and logout dialogs, the
// gift-code press, and the developer console, which shows only with the
// developer switch.
#include <gtest/gtest.h>

#include <cstdio>

#include "FrameFixture.h"
#include "TestOutput.h"
#include "engine/Application.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "panels/ContentPan.h"
#include "panels/SettingsView.h"

namespace {

// Presses the rows of a settings panel built from its template and checks what reaches the player
// state, the frame rate, the sound, the log and the faked server requests. The panel reads the
// save when it wakes, so stored values and the developer switch must be set before Reopen, which
// makes a new panel and shows it. From there Tap scrolls to a row and clicks it, while the dialogs
// it opens lie in a layer above and are clicked through their Tips paths.
class SettingsViewTest : public FrameFixture {
protected:
    // The system panel below the dialog layer, as in the main scene.
    std::string FramePanels() const override { return Panel("SettingsView") + "," + FrameFixture::FramePanels(); }
    // The developer switch is static and the time scale is global, so both outlive the fixture.
    // Without this reset the 2.5 set by the console test would speed up the tests after it.
    void TearDown() override {
        SettingsView::DeveloperSwitch = false;
        wf::Time::SetTimeScale(1);
        FrameFixture::TearDown();
    }
    SettingsView* Settings() { return UIControl::Find<SettingsView>(ViewType::SettingsView); }
    // The panel made anew (its wake reads the save), then shown.
    SettingsView* Reopen() {
        wf::GameObject* old = Find("Canvas/UIControl/SettingsView");
        // Removed at once and not at the end of the frame, because the new panel has the same name
        // and the lookups by path below must not find the old one.
        if (old) runner_->GetEngine().DestroyImmediate(old);
        auto panel = wf::Template::Parse(Panel("SettingsView"), "settings");
        // Moved to the front of its siblings so that the dialog layer stays on top, as in the
        // order FramePanels gives. Otherwise the new panel would cover the dialogs and take their
        // clicks.
        runner_->GetEngine().Instantiate(panel->Root(), Find("Canvas/UIControl"))->SetAsFirstSibling();
        // Registers the new panel for its view type. Settings() looks the view up by that type and
        // not by path.
        UIControl::Instance->Init(ViewType::SettingsView, "SettingsView");
        SettingsView* view = Find("Canvas/UIControl/SettingsView")->GetComponent<SettingsView>();
        view->Show(true);
        Step();
        return view;
    }
    static std::string Row(const std::string& path) {
        return "Canvas/UIControl/SettingsView/View/Scroll View/Viewport/Content/" + path;
    }
    // A row's control, scrolled into view first as a player would drag it there.
    bool Tap(const std::string& path) {
        wf::GameObject* target = Find(Row(path));
        auto* pan = Find("Canvas/UIControl/SettingsView/View/Scroll View/Viewport")->GetComponent<ContentPan>();
        if (target && pan) pan->Focus(*target);
        // One frame lets the scrolled content reach its new position, since the click is aimed at
        // where the row is now.
        Step();
        return Click(Row(path));
    }
    float SliderValue(const std::string& row) {
        return Find(Row(row + "/Slider"))->GetComponent<wf::Slider>()->value;
    }
    bool On(const std::string& path) { return Find(Row(path))->GetComponent<wf::Toggle>()->isOn; }
    void Type(const std::string& row, const std::string& text) {
        // Writes the field's text directly, with no key events, so nothing is sent or run until
        // the row's button is tapped.
        Find(Row(row + "/InputField"))->GetComponent<wf::InputField>()->text = text;
    }
};

TEST_F(SettingsViewTest, ANewSaveShowsEveryRowOnAndTheRowsWriteThePlayerState) {
    Reopen();
    EXPECT_EQ(TextOf("Canvas/UIControl/SettingsView/View/Popup/Headline/Text"), "设置");
    EXPECT_EQ(TextOf("Canvas/UIControl/SettingsView/View/Version"), "版本号：" + wf::Application::Version());
    EXPECT_FLOAT_EQ(SliderValue("Volume"), 1);
    EXPECT_FLOAT_EQ(SliderValue("DevilsEyeVolume"), 1);
    EXPECT_TRUE(On("FpsUnits/Toggle Group/Group0/Toggle"));
    EXPECT_TRUE(On("NumericalUnits/Toggle Group/Group0/Toggle"));
    EXPECT_EQ(TextOf(Row("NumericalUnits/Toggle Group/Group1/Text")), "科学");
    EXPECT_FALSE(Shown(Row("GM"))) << "no console without the developer switch";
    EXPECT_TRUE(Shown(Row("CDK")));

    // Each on/off row flips its field and its look, and back.
    struct OnOff {
        const char* row;
        // A pointer to member lets one loop check four different fields. The pairs cannot be
        // matched by name: AllSounds writes SettingsBGMusic and AllMusic writes
        // SettingsClickMusic.
        int SavedData::*field;
    };
    for (const OnOff& c : {OnOff{"AllSounds", &SavedData::SettingsBGMusic}, OnOff{"AllMusic", &SavedData::SettingsClickMusic},
                           OnOff{"DevilsEyeMusic", &SavedData::SettingsDevilsEyeMusic},
                           OnOff{"Vibrate", &SavedData::SettingsVibrate}}) {
        const std::string toggle = std::string(c.row) + "/ToggleOnOff";
        EXPECT_TRUE(Shown(Row(toggle + "/ToggleOn"))) << c.row;
        ASSERT_TRUE(Tap(toggle)) << c.row;
        // The stored flags are inverted: 0 means on and 1 means off, so a save full of zeros opens
        // with these rows on.
        EXPECT_EQ((*player_).*c.field, 1) << c.row;
        EXPECT_FALSE(Shown(Row(toggle + "/ToggleOn"))) << c.row;
        EXPECT_TRUE(Shown(Row(toggle + "/ToggleOff"))) << c.row;
        EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
        ASSERT_TRUE(Tap(toggle));
        EXPECT_EQ((*player_).*c.field, 0) << c.row;
        EXPECT_TRUE(Shown(Row(toggle + "/ToggleOn"))) << c.row;
    }
    // The music switched off mutes the background source.
    ASSERT_TRUE(Tap("AllSounds/ToggleOnOff"));
    EXPECT_TRUE(FeelControl::Instance->GetStackFeedback(FeelManagerType::BackgroundMusicLoop)
                    ->GetComponent<wf::AudioSource>()
                    ->Mute());

    ASSERT_TRUE(Tap("FpsUnits/Toggle Group/Group3/Toggle"));
    EXPECT_EQ(player_->SettingsFpsUnits, 3);
    // The choice is stored as its index, not as a rate: index 3 gives 144 frames and index 2 gives
    // 30.
    EXPECT_EQ(wf::Application::TargetFrameRate(), 144);
    ASSERT_TRUE(Tap("FpsUnits/Toggle Group/Group2/Toggle"));
    EXPECT_EQ(wf::Application::TargetFrameRate(), 30);
    ASSERT_TRUE(Tap("NumericalUnits/Toggle Group/Group1/Toggle"));
    EXPECT_EQ(player_->SettingsNumericalUnits, 1);

    // SetValue runs the change handler, which stores whole percent. 0.5 and 0.25 are exact as
    // floats, so 50 and 25 come out with no rounding loss.
    Find(Row("Volume/Slider"))->GetComponent<wf::Slider>()->SetValue(0.5f);
    EXPECT_EQ(player_->SettingsMusicVolume, 50);
    Find(Row("DevilsEyeVolume/Slider"))->GetComponent<wf::Slider>()->SetValue(0.25f);
    EXPECT_EQ(player_->SettingsDevilsEyeVolume, 25);
}

TEST_F(SettingsViewTest, AStoredStateIsDrawnWithoutBeingRewritten) {
    // These values would betray a write while the panel is drawn: if setting the slider ran its
    // change handler, 37 would come back as 36, and the save would lose a point.
    player_->SettingsMusicVolume = 37;  // 0.37 as a float reads back as 36
    player_->SettingsDevilsEyeVolume = 29;
    player_->SettingsBGMusic = 1;
    player_->SettingsNumericalUnits = 1;
    // The rows offer indices 0 to 3, so 7 stands for a value the panel does not know. It is drawn
    // as the fourth choice but kept in the save.
    player_->SettingsFpsUnits = 7;
    player_->SettingsLanguage = -1;
    // A marker rate: had opening the panel applied any frame rate choice, 45 would be gone.
    wf::Application::SetTargetFrameRate(45);
    Reopen();
    EXPECT_EQ(player_->SettingsMusicVolume, 37);
    EXPECT_EQ(player_->SettingsDevilsEyeVolume, 29);
    EXPECT_NEAR(SliderValue("Volume"), 0.37, 1e-6);
    EXPECT_TRUE(Shown(Row("AllSounds/ToggleOnOff/ToggleOff")));
    EXPECT_TRUE(On("NumericalUnits/Toggle Group/Group1/Toggle"));
    EXPECT_TRUE(On("FpsUnits/Toggle Group/Group3/Toggle")) << "an unknown choice shows as the fourth";
    EXPECT_EQ(player_->SettingsFpsUnits, 7);
    EXPECT_EQ(wf::Application::TargetFrameRate(), 45) << "and leaves the frame rate";
    // The language is the exception to leaving the save alone: -1 is replaced by 0 when the panel
    // opens.
    EXPECT_EQ(player_->SettingsLanguage, 0);
}

TEST_F(SettingsViewTest, TheAccountRowShowsNameAndIdUntilThePanelIsShownAgain) {
    SettingsView* view = Reopen();
    ASSERT_TRUE(Tap("Information/Button"));
    EXPECT_FALSE(Shown(Row("Information/Button")));
    EXPECT_EQ(TextOf(Row("Information/Text")), control_->GetUserName() + "\n" + control_->GetGUID());
    // The same panel object is hidden and shown, so it is Show that brings the button back, not a
    // new wake.
    view->Show(false);
    view->Show(true);
    EXPECT_TRUE(Shown(Row("Information/Button")));
    EXPECT_FALSE(Shown(Row("Information/Text")));
}

TEST_F(SettingsViewTest, DeletingNeedsThreePressesAndCancellingDeletesNothing) {
    Reopen();
    player_->IsGameState = GameState::StartGame;
    ASSERT_TRUE(Tap("ButtonDel/Button"));
    // A search fixed at position 0 is a test for how the text begins. The rest of the prompt is
    // left open.
    EXPECT_EQ(TextOf(Tips("Confirm2/Text1")).rfind("所有游戏进度", 0), 0u);
    ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Play")));
    ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Play")));
    // Two confirmations are already in when Quit is pressed, one short of the three that delete.
    ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Quit")));
    EXPECT_EQ(player_->IsGameState, GameState::StartGame);
    // Other requests may have been sent before, so an empty list is fine and otherwise the last
    // one must not be the delete call. The empty test comes first because back() needs an element.
    EXPECT_TRUE(fake_->Requests().empty() || fake_->Requests().back().url.find("clearuser") == std::string::npos);

    ASSERT_TRUE(Tap("ButtonDel/Button"));
    // This time the third press is on Play as well, and that is what changes the game state and
    // sends the request.
    for (int press = 0; press < 3; ++press) ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Play")));
    EXPECT_EQ(player_->IsGameState, GameState::DelReStartGame);
    ASSERT_FALSE(fake_->Requests().empty());
    EXPECT_NE(fake_->Requests().back().url.find("o=clearuser"), std::string::npos);
}

TEST_F(SettingsViewTest, CancellingTheLogoutOrTappingBesideItKeepsThePlayer) {
    Reopen();
    // Opened before the first dialog, so the check after both dismissals covers the two of them.
    // The confirmed logout at the end shows that the message does appear when it should.
    wf::LogCapture log;
    ASSERT_TRUE(Tap("ButtonLogout/Button"));
    EXPECT_EQ(TextOf(Tips("Confirm2/Buttons/Play/Reward/Text")), "确定登出");
    EXPECT_NE(TextOf(Tips("Confirm2/Text1")).find('\n'), std::string::npos) << "a two-line prompt";
    ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Quit")));
    ASSERT_TRUE(Tap("ButtonLogout/Button"));
    ASSERT_TRUE(TapBackdrop());
    EXPECT_FALSE(log.Contains("切换账号"));
    ASSERT_TRUE(Tap("ButtonLogout/Button"));
    ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Play")));
    EXPECT_TRUE(log.Has("SavePlyaerData:切换账号"));
}

TEST_F(SettingsViewTest, AGiftCodeIsSentTrimmedAndThrottled) {
    Reopen();
    Type("CDK", "  WELCOME 2 \t");
    ASSERT_TRUE(Tap("CDK/InputField/ButtonCheck"));
    ASSERT_FALSE(fake_->Requests().empty());
    const std::string url = fake_->Requests().back().url;
    EXPECT_NE(url.find("o=submit_check"), std::string::npos);
    // The & on both sides makes the match exact: the outer spaces and the tab must be gone, while
    // the inner space stays and is sent as %20.
    EXPECT_NE(url.find("&v=WELCOME%202&"), std::string::npos) << url;
    const size_t sent = fake_->Requests().size();
    // The capture starts after the first press, so the message about pressing too often can only
    // come from the second, which also must not add a request.
    wf::LogCapture log;
    ASSERT_TRUE(Tap("CDK/InputField/ButtonCheck"));
    EXPECT_EQ(fake_->Requests().size(), sent);
    EXPECT_TRUE(log.Has("ShowInformation:InformationErrorTitle,操作过于频繁请稍后再试！,2.000000"));
}

TEST_F(SettingsViewTest, TheConsoleRunsItsCommandsWithTheDeveloperSwitch) {
    SettingsView::DeveloperSwitch = true;
    Reopen();
    ASSERT_TRUE(Shown(Row("GM")));
    // A failed ASSERT_TRUE leaves only this lambda, so the test would carry on with its next
    // command.
    const auto run = [&](const std::string& line) {
        Type("GM", line);
        ASSERT_TRUE(Tap("GM/InputField/ButtonCheck"));
    };
    // Compared with a starting amount, since the save may already hold coins. The spaces around
    // the first command check that the line is trimmed.
    const double gold = player_->Coins[CoinType::GoldenCoin];
    run(" @金币|1500 ");
    EXPECT_EQ(player_->Coins[CoinType::GoldenCoin], gold + 1500);
    // A negative amount and a missing one must both leave the sum at the 1500 already added.
    run("@金币|-20");
    run("@金币|");
    EXPECT_EQ(player_->Coins[CoinType::GoldenCoin], gold + 1500) << "only a positive amount is added";

    // The key is cut to a whole number, not rounded: 5.9 addresses entry 5, and 42 goes into its
    // Num.
    run("@捣蛋鬼|5.9|42");
    EXPECT_EQ(player_->ChallengeBossDatas.Find(5)->Num, 42);
    run("@捣蛋鬼|99|42");
    // Looking for null also shows that an unknown key does not create a new entry.
    EXPECT_EQ(player_->ChallengeBossDatas.Find(99), nullptr) << "keys not in the map do nothing";
    run("@玉米糖|2.5");
    EXPECT_EQ(player_->HalloweenCandy, 2.5);
    run("@宝箱|3|100");
    EXPECT_EQ(player_->Chests.Find(3)->C, 100);
    run("@宝箱|9|100");
    EXPECT_EQ(player_->Chests.Find(9), nullptr);
    run("@碎片|2001");
    EXPECT_EQ(player_->CharacterDatas.Find(2001)->C1, 1000000);
    // An id with no character behind it. Nothing is checked afterwards: the command only has to
    // get through without a crash.
    run("@碎片|12");

    run("@timeScale|2.5");
    EXPECT_FLOAT_EQ(wf::Time::TimeScale(), 2.5f) << "the fraction is kept";
    run("@timeScale|0");
    run("@timeScale|-1");
    EXPECT_FLOAT_EQ(wf::Time::TimeScale(), 2.5f) << "nothing at or below 0";

    // Cleared first so that a true value can only come from the command, and cleared again
    // afterwards because the config is shared.
    GameConfig::Instance->IsDebug = false;
    run("@debug");
    EXPECT_TRUE(GameConfig::Instance->IsDebug);
    GameConfig::Instance->IsDebug = false;

    run("@开启魔法");
    EXPECT_EQ(control_->GetInheritDatasUlockCount(), 304);

    wf::LogCapture log;
    run("@unknown|1");
    EXPECT_TRUE(log.Has("GM:@unknown|1"));
}

// Compares with no reference picture: it fails only when the renderer cannot be made or a file
// cannot be written. The path is printed so that someone can look at the result.
TEST_F(SettingsViewTest, Screenshot) {
    SettingsView::DeveloperSwitch = true;
    Reopen();
    auto renderer = wf::SdlRenderer::CreateOffscreen(720, 1280);
    ASSERT_TRUE(renderer);
    wf::Presenter presenter(runner_->GetEngine(), *renderer);
    presenter.DrawFrame();
    const std::string file = wf::test::OutputFile("settings_panel.png");
    ASSERT_TRUE(renderer->SavePng(file));
    std::printf("settings: %s\n", file.c_str());
    // The lower rows, the console among them.
    Find("Canvas/UIControl/SettingsView/View/Scroll View/Viewport")->GetComponent<ContentPan>()->MoveBy({0, 10000});
    // The scrolled rows need a frame to settle before the second picture is drawn.
    Step();
    presenter.DrawFrame();
    ASSERT_TRUE(renderer->SavePng(wf::test::OutputFile("settings_panel_lower.png")));
}

}  // namespace
