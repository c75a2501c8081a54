// The sound pickers and the information panels in the mini-game host: each
// panel as the player sees it (rendered offscreen into the build folder), the
// pickers' sounds and their bounds, the paper's daily gift against the scripted
// account server, the sign-in address check and the magic-coin bar.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "MainSceneFixture.h"
#include "TestOutput.h"
#include "core/net/AppInfo.h"
#include "engine/Log.h"
#include "engine/http/FakeHttpClient.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "minigames/GamePaperView.h"
#include "minigames/InfoPanels.h"

namespace {

// Reads results back from the scene and the audio sources by path or type, so the tests check what
// the player sees and hears as well as the saved fields.
class InfoPanelsTest : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        // The nodes are owned before StartGames runs Init, so the mini-games start with them
        // already in place.
        for (int node : {7008, 7093, 7154}) Own(node);
        StartGames();
    }
    std::string Panel(const char* name) { return std::string(kHost) + "/" + name; }
    std::string TextOf(const std::string& path) {
        wf::GameObject* object = At(path);
        wf::Text* text = object ? object->GetComponent<wf::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // The type must be one of the sound objects MainSceneFixture builds: BackgroundMusicLoop,
    // ClickAudioSource0 or ClickAudioSource1. An empty string means that no clip has been set.
    std::string ClipOn(FeelManagerType type) {
        const wf::AudioSource* audio = FeelControl::Instance->GetStackFeedback(type)->GetComponent<wf::AudioSource>();
        return audio && audio->Clip() ? audio->Clip()->Name() : "";
    }
    static std::string Clip(AudioClipType type) { return FeelControl::GetClip(type)->Name(); }
    // The path must lead to an object with a Toggle; unlike TextOf, this has no fallback for a
    // missing one.
    bool On(const std::string& path) { return At(path)->GetComponent<wf::Toggle>()->IsOn(); }
    std::string LastToast() {
        auto toasts = UIControl::Find<TipsView>(ViewType::TipsView)->Toasts();
        wf::GameObject* text = toasts.empty() ? nullptr : toasts.back()->Find("Text");
        return text ? text->GetComponent<wf::Text>()->GetText() : "<none>";
    }
};

TEST_F(InfoPanelsTest, EachPanelOpensTitledAndIsRendered) {
    auto renderer = wf::SdlRenderer::CreateOffscreen(540, 960);
    ASSERT_TRUE(renderer);
    wf::Presenter presenter(runner_.GetEngine(), *renderer);
    struct Case {
        FunType type;
        const char* name;
        const char* headline;  // path of the headline under the panel
        std::string title;
    };
    // GameNews keeps its popup one level deeper, under View, which is why each row carries its own
    // headline path.
    const Case cases[] = {
        {FunType::GameDevilsEye, "GameDevilsEye", "/Popup/Headline/Text", "万圣南瓜"},
        {FunType::GameNews, "GameNews", "/View/Popup/Headline/Text", "小镇播报"},
        {FunType::GameGoldMusic, "GameGoldMusic", "/Popup/Headline/Text", "南瓜节拍"},
        {FunType::GameMusic, "GameMusic", "/Popup/Headline/Text", "咒语节拍"},
        {FunType::GamePositiveEnergy, "GamePositiveEnergy", "/Popup/Headline/Text", "正义之翼计划"},
        {FunType::GameMagicCoin, "GameMagicCoin", "/Popup/Headline/Text", "糖果乐园"},
        {FunType::GamePaper, "GamePaper", "/Popup/Headline/Text", config_.m_TextConfig.GetText(TextType::WPText17)},
        {FunType::GameSpinWheel, "GameSpinWheel", "/Popup/Headline/Text", "幸运转盘"},
    };
    for (const Case& c : cases) {
        Host().ShowView(c.type);
        EXPECT_TRUE(Shown(Panel(c.name))) << c.name;
        EXPECT_EQ(TextOf(Panel(c.name) + c.headline), c.title) << c.name;
        // The tests count 60 frames to a second, so this is a little over one second.
        runner_.Step(70);  // the magic-coin panel's refresh and the bars' tweens
        presenter.DrawFrame();
        const std::string file = wf::test::OutputFile(std::string("info_") + c.name + ".png");
        ASSERT_TRUE(renderer->SavePng(file));
        std::printf("screenshot: %s\n", file.c_str());
    }
    // The paper's gift page.
    Host().ShowView(FunType::GamePaper);
    // Item2 switches the paper from View1 to View2, and just one of the two pages may be visible.
    ASSERT_TRUE(events_.Click(Panel("GamePaper") + "/Popup/Buttons/Item2"));
    EXPECT_TRUE(Shown(Panel("GamePaper") + "/Popup/View2"));
    EXPECT_FALSE(Shown(Panel("GamePaper") + "/Popup/View1"));
    EXPECT_EQ(TextOf(Panel("GamePaper") + "/Popup/View2/ButtonPlay/Reward/Text"), "+5");
    runner_.Step(2);
    presenter.DrawFrame();
    ASSERT_TRUE(renderer->SavePng(wf::test::OutputFile("info_GamePaper_gift.png")));

    // The main screen with a golden coin up and a news line typed.
    Host().Close();
    // Both are started by hand, so the picture does not depend on when a coin or a news line would
    // fall due.
    control_->m_SmallGameManager->DevilsEye.ShowGoldenCoin();
    control_->m_SmallGameManager->News.Update();
    // 5.5 s gives the line time to be typed and stays under the 12 s after which an untapped coin
    // leaves.
    runner_.Step(330);
    presenter.DrawFrame();
    ASSERT_TRUE(renderer->SavePng(wf::test::OutputFile("info_coin_news.png")));
    EXPECT_NE(TextOf("Canvas/UIControl/BaseBarView/View/News/Text"), "");

    // The host is closed by now, but the panels' texts can still be read by path. A new player has
    // 0 of 12 coin upgrades and 0 of 26 news upgrades.
    EXPECT_EQ(TextOf(Panel("GameDevilsEye") + "/Popup/Upgrade/View/Num/Text"),
              config_.m_TextConfig.GetText(TextType::UpgradeNumDevilsDye, 0, 12));
    EXPECT_EQ(TextOf(Panel("GameNews") + "/View/Popup/Upgrade/View/Num/Text"),
              config_.m_TextConfig.GetText(TextType::UpgradeNumNews, 0, 26));
}

TEST_F(InfoPanelsTest, GoldMusicPickerPreviewsAndKeepsTheChoice) {
    EXPECT_EQ(Clip(AudioClipType::Click1), FeelControl::GetClip(AudioClipType::Click1)->Name());
    Host().ShowView(FunType::GameGoldMusic);
    const std::string view = Panel("GameGoldMusic") + "/Popup/View/";
    EXPECT_TRUE(On(view + "O0")) << "a new player's choice";
    // The options count from 0 and the clips from 1, so O2 stands for Click3.
    EXPECT_EQ(TextOf(view + "O2/Text"), config_.m_AudioClipConfig.GetAudioClipName(AudioClipType::Click3));
    ASSERT_TRUE(events_.Click(view + "O2"));
    // The preview plays on ClickAudioSource1, while PlayClickAudioSource0 below uses the other
    // source. Checking both shows that the choice is kept and not just heard once.
    EXPECT_EQ(ClipOn(FeelManagerType::ClickAudioSource1), Clip(AudioClipType::Click3)) << "the preview";
    EXPECT_EQ(Player().SettingsGameGoldMusicIdx, 2);
    EXPECT_FALSE(On(view + "O0"));
    FeelControl::Instance->PlayClickAudioSource0();
    EXPECT_EQ(ClipOn(FeelManagerType::ClickAudioSource0), Clip(AudioClipType::Click3)) << "the next golden coin";
}

TEST_F(InfoPanelsTest, MusicPickerRestartsTheLoopAndTheChoiceOutlivesARebirth) {
    Host().ShowView(FunType::GameMusic);
    const std::string view = Panel("GameMusic") + "/Popup/View/";
    ASSERT_TRUE(events_.Click(view + "O3"));
    EXPECT_EQ(ClipOn(FeelManagerType::BackgroundMusicLoop), Clip(AudioClipType::BG4));
    // Unlike the gold picker, the click source gets the ordinary button sound here, because the
    // chosen tune itself goes to the loop.
    EXPECT_EQ(ClipOn(FeelManagerType::ClickAudioSource1), Clip(AudioClipType::ButtonClick));
    EXPECT_EQ(Player().SettingsGameMusicIdx, 3);
    // Main's start sets the saved tune again.
    control_->m_SmallGameManager->Music.SetMusic(Player().SettingsGameMusicIdx);
    EXPECT_EQ(ClipOn(FeelManagerType::BackgroundMusicLoop), Clip(AudioClipType::BG4));
}

TEST_F(InfoPanelsTest, SavedSoundIndexOutsideTheListFallsBackToTheFirst) {
    SmallGameManager& games = *control_->m_SmallGameManager;
    // The values lie just below the list, just past its last index 3, and far beyond it.
    for (int saved : {-1, 4, 99}) {
        Player().SettingsGameGoldMusicIdx = saved;
        EXPECT_EQ(games.GoldMusic.GetMusic()->Name(), Clip(AudioClipType::Click1)) << saved;
        Player().SettingsGameMusicIdx = saved;
        games.Music.SetMusic(saved);
        EXPECT_EQ(ClipOn(FeelManagerType::BackgroundMusicLoop), Clip(AudioClipType::BG1)) << saved;
        // SetMusic also writes the corrected index back, so the bad value does not stay in the
        // save.
        EXPECT_EQ(Player().SettingsGameMusicIdx, 0) << saved;
    }
    // The panel has to apply the same fallback, or no option would appear selected.
    Player().SettingsGameGoldMusicIdx = 7;
    Host().ShowView(FunType::GameGoldMusic);
    EXPECT_TRUE(On(Panel("GameGoldMusic") + "/Popup/View/O0"));
}

TEST_F(InfoPanelsTest, PaperGiftIsAskedOnceWhileTheServerIsSlowAndOncePerDay) {
    // The cast relies on the tests having a FakeHttpClient installed as the shared client.
    auto& fake = static_cast<wf::FakeHttpClient&>(wf::HttpClient::Shared());
    wf::ManualClock& clock = runner_.Clock();
    // Reply delays follow the runner's clock, so the 6 s below pass by stepping frames and not by
    // waiting.
    fake.SetClock([&clock] { return static_cast<double>(clock.NowMicros()) / 1e6; });
    const std::string op = AppInfo::BaseAddress() + "/api/UserData.php?o=delcurrency";
    const std::string reply =
        R"({"ret":"OK","value":5,"timestamp":1700000300,"dayOfYear":318,"userInfo":{"FirstStartTimer":1690000000,)"
        R"("LastStartDay":3,"AccumulatedDays":7,"MagicBottle":5,"DailyRewardsCount":1,"DailyRewardsDay":0,)"
        R"("CumulativeConsumption":0}})";
    wf::FakeReply slow = wf::FakeReply::Ok(reply);
    slow.delay = 6;
    // Replies for the same address are used in the order they are queued: the first tap fails, the
    // second gets the slow answer.
    fake.Reply(op, wf::FakeReply::Fail("Connection reset"));
    fake.Reply(op, slow);
    // Drops requests recorded earlier, so the counts below start from zero.
    fake.ClearRequests();
    auto requests = [&] {
        size_t n = 0;
        // Counts addresses that begin with op, so parameters added after it do not matter; the
        // comparison adds 0 or 1.
        for (const auto& r : fake.Requests()) n += r.url.rfind(op, 0) == 0;
        return n;
    };
    Host().ShowView(FunType::GamePaper);
    const std::string gift = Panel("GamePaper") + "/Popup/View2/ButtonPlay";
    ASSERT_TRUE(events_.Click(Panel("GamePaper") + "/Popup/Buttons/Item2"));
    ASSERT_TRUE(Shown(gift));

    // A failed request leaves the day open.
    ASSERT_TRUE(events_.Click(gift));
    runner_.Step(10);
    EXPECT_EQ(requests(), 1u);
    // The day is stamped on success only. Stamping it when the request goes out would cost the
    // player the gift after a failed connection.
    EXPECT_NE(Player().PaperCountDay, ToolsManager::GetDayOfYear());
    runner_.Step(150);  // past the 2 s throttle

    ASSERT_TRUE(events_.Click(gift));
    EXPECT_EQ(requests(), 2u);
    // No frame has passed since the last tap, so the throttle answers this one with its toast.
    ASSERT_TRUE(events_.Click(gift));
    EXPECT_EQ(LastToast(), "操作过于频繁请稍后再试！");
    runner_.Step(180);  // 3 s: the throttle has let go, the reply has not come
    // At 3 s the 2 s throttle is over and the 6 s reply is still out, so only the check for a
    // pending request can stop this tap.
    ASSERT_TRUE(events_.Click(gift));
    EXPECT_EQ(requests(), 2u) << "no second request while one is pending";
    // 4 s more make 7 s since the request, past the reply's 6 s delay.
    runner_.Step(240);
    EXPECT_EQ(control_->m_UData.MagicBottle, 5);
    EXPECT_EQ(Player().PaperCountDay, ToolsManager::GetDayOfYear());
    EXPECT_FALSE(Shown(Panel("GamePaper"))) << "the host closes after the gift";

    Host().ShowView(FunType::GamePaper);
    ASSERT_TRUE(events_.Click(Panel("GamePaper") + "/Popup/Buttons/Item2"));
    // Waits out the throttle, so the toast below comes from the daily check and not from tapping
    // too fast.
    runner_.Step(150);
    ASSERT_TRUE(events_.Click(gift));
    EXPECT_EQ(LastToast(), "今日已经领取，请明日再来！");
    EXPECT_EQ(requests(), 2u);
}

TEST_F(InfoPanelsTest, SignInWithoutAWebAddressOpensNothingAndStampsTheDay) {
    wf::LogCapture log;
    // No day of the year is -1, so a match at the end proves that the click wrote the stamp.
    Player().ExclusiveCountDay = -1;
    Host().ShowView(FunType::GamePaper);
    ASSERT_TRUE(events_.Click(Panel("GamePaper") + "/Popup/View1/ButtonPlay"));
    EXPECT_TRUE(log.Has("SignInUrl: not a web address, not opened"));
    EXPECT_FALSE(log.Contains("OpenURL"));
    EXPECT_EQ(Player().ExclusiveCountDay, ToolsManager::GetDayOfYear());
}

TEST_F(InfoPanelsTest, SpinWheelOnlyTurnsAndClosesTheDialogLayerWhenHidden) {
    Host().ShowView(FunType::GameSpinWheel);
    const std::string wheel = Panel("GameSpinWheel") + "/Popup/SpinWheel";
    ASSERT_TRUE(events_.Click(Panel("GameSpinWheel") + "/Popup/Button"));
    runner_.Step(60);
    // More than one full turn after a second; the angle runs on below -360 and is not wrapped.
    const float midway = At(wheel)->Transform().rotation;
    EXPECT_LT(midway, -360.0f) << "turning";
    // A second spin added here would carry the wheel beyond the five turns allowed below.
    ASSERT_TRUE(events_.Click(Panel("GameSpinWheel") + "/Popup/Button"));  // ignored while it turns
    runner_.Step(150);
    const float stop = At(wheel)->Transform().rotation;
    // Four turns are 4 * 360 = 1440 degrees and five are 1800. The wheel has had 3.5 s in all to
    // come to rest.
    EXPECT_LE(stop, -1440.0f);
    EXPECT_GE(stop, -1800.0f) << "one spin of four to five turns";
    const double gold = control_->GetCoins(CoinType::GoldenCoin);
    // This dialog belongs to TipsView and not to the host, so its disappearance shows that closing
    // the wheel also closes the dialog layer.
    UIControl::Find<TipsView>(ViewType::TipsView)->ShowConfirmInformation("t", "x");
    ASSERT_TRUE(Shown("Canvas/UIControl/TipsView/ConfirmInformation"));
    Host().Close();  // as its close button does
    EXPECT_FALSE(Shown("Canvas/UIControl/TipsView/ConfirmInformation"));
    EXPECT_EQ(control_->GetCoins(CoinType::GoldenCoin), gold) << "it pays nothing";
}

TEST(SignInUrl, OnlyWebAddressesOpen) {
    // An accepted address has the scheme http or https in either letter case, a host that is not
    // empty, and no space anywhere.
    const std::pair<const char*, bool> cases[] = {
        {"https://sign.example.com/day", true}, {"http://sign.example.com", true}, {"HTTPS://Sign.Example.com", true},
        {"", false}, {"sign.example.com", false}, {"javascript:alert(1)", false}, {"file:///etc/passwd", false},
        {"mailto:a@b.c", false}, {"https://", false}, {"https:///path", false}, {"https://a.com/x y", false},
        {"ftp://a.com", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(GamePaperView::IsWebUrl(url), ok) << url;
}

TEST(MagicCoinBar, ShowsTheGoldSinceTheLastLifetimeCoinAgainstTheNext) {
    struct Case {
        double s, progress, target;
    };
    // The target is the gold between two whole coins, (s+1)^3 - s^3 in units of 1e12: 1 - 0 = 1, 8
    // - 1 = 7 and 27 - 8 = 19.
    const Case cases[] = {{0, 0, 1e12}, {1, 0, 7e12}, {2, 0, 19e12}};
    for (const Case& c : cases) {
        // Starting at -1 makes the check fail if the call leaves a value unset, since 0 is an
        // expected progress.
        double progress = -1, target = -1;
        GameMagicCoinView::MagicCoinProgress(c.s, progress, target);
        EXPECT_EQ(progress, c.progress) << c.s;
        EXPECT_EQ(target, c.target) << c.s;
    }
    double progress = 0, target = 0;
    // This s stands for 1.5e12 gold. One whole coin takes 1e12 of it and leaves 0.5e12; the
    // tolerance absorbs the rounding of the cube root.
    GameMagicCoinView::MagicCoinProgress(std::cbrt(1.5), progress, target);
    EXPECT_NEAR(progress, 0.5e12, 1e3);
}

}  // namespace
