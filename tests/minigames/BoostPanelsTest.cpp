// The five boost panels in the mini-game host, driven by clicks: what each
// state shows (and hides), the prices, the day counts and their rollover, the
// countdowns, and the redraw after a start. Each panel is also rendered
// offscreen into the build folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BoostsFixture.h"
#include "TestOutput.h"
#include "engine/EventBus.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/Text.h"

namespace {

using wf::FakeReply;

// Drives boost panels through clicks on a headless engine and compares the texts and visible nodes
// with expected values. Open must come first, because it sets the path prefix that TextOf, On and
// Press put before their arguments. A paid start goes through a reply queued on the fake HTTP
// client before the press and then Deliver; a video start ends when the test calls CallbackAD.
// Second moves game time on, and Save draws the current state to a PNG without comparing it to
// anything.
class BoostPanels : public BoostsFixture {
protected:
    void SetUp() override {
        BoostsFixture::SetUp();
        renderer_ = wf::SdlRenderer::CreateOffscreen(360, 640);
        ASSERT_TRUE(renderer_);
        presenter_ = std::make_unique<wf::Presenter>(runner_.GetEngine(), *renderer_);
        // The day number the panels compare with the stored one: a stored 6 makes a count stale, a
        // stored 7 keeps it.
        control_->m_UData.AccumulatedDays = 7;
    }
    // Opens the panel of `type`; later paths are below it.
    void Open(FunType type, const std::string& body = "") {
        Host().ShowView(type);
        // The prefix ends in a slash, so callers pass relative paths. The gold switch passes
        // "View/" because its nodes lie one level deeper.
        panel_ = std::string(kHost) + "/" + NameOf(type) + "/" + body;
        runner_.Step();
    }
    std::string TextOf(const std::string& path) {
        wf::GameObject* object = At(panel_ + path);
        wf::Text* text = object ? object->GetComponent<wf::Text>() : nullptr;
        // A missing node or text yields a marker naming the path, so a failed comparison says what
        // was not found. Visibility is not checked here; that is what On is for.
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    bool On(const std::string& path) { return Shown(panel_ + path); }
    bool Press(const std::string& path) {
        // Without this, a press soon after another could be swallowed by the click throttle.
        Unthrottle();
        return events_.Click(panel_ + path);
    }
    // One game second: the server clock and the tick counter move, the panel redraws.
    void Second(int seconds = 1) {
        Wait(seconds);
        control_->m_CurrentTimer += seconds;
        // A single frame whatever the number of seconds: Second(1800) jumps half an hour and
        // redraws at the end of it.
        runner_.Step();
    }
    std::string GameText(TextType type) { return config_.m_TextConfig.GetText(type); }
    void Save(const char* name) {
        runner_.Step(20);  // the bars' tweens end
        presenter_->DrawFrame();
        const std::string file = wf::test::OutputFile(name);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(renderer_->SavePng(file));
        std::printf("screenshot: %s\n", file.c_str());
    }

    std::string panel_;
    std::unique_ptr<wf::SdlRenderer> renderer_;
    // Declared after renderer_, which it is built on, so it is destroyed first.
    std::unique_ptr<wf::Presenter> presenter_;
};

TEST_F(BoostPanels, TheCandyBarPanelShowsOnlyItsCurrentState) {
    Open(FunType::GameCandyBar);
    EXPECT_EQ(TextOf("Popup/Headline/Text"), "万圣南瓜合剂");
    EXPECT_EQ(TextOf("Function/Title"), GameText(TextType::JiChuGongNeng));
    EXPECT_FALSE(On("Function/StateNot"));
    EXPECT_TRUE(On("Buttons/ButtonPlay") && On("Buttons/ButtonAD"));
    EXPECT_EQ(TextOf("Buttons/ButtonPlay/Reward/Text"), "-20");
    EXPECT_FALSE(On("Buttons/ButtonAD/Reward/Text"));
    EXPECT_EQ(TextOf("BarThinYellow/Text"), "60:00");
    EXPECT_FALSE(On("Text1") || On("Text2"));
    Save("boost_candybar_offer.png");

    // Bought with bottles: the reply starts it and the panel draws the running state.
    Http().Reply(DelCurrency(), FakeReply::Ok(Account(-20, 80)));
    ASSERT_TRUE(Press("Buttons/ButtonPlay"));
    Deliver();
    EXPECT_EQ(Games().CandyBar.IsOpen(), ActivityStatus::Open);
    EXPECT_FALSE(On("Buttons/ButtonPlay") || On("Buttons/ButtonAD"));
    EXPECT_TRUE(On("Text1"));
    EXPECT_EQ(TextOf("Text1/Text"), "启动中");
    // Half of the 3600 seconds, which leaves 1800, drawn as 30:00.
    Second(1800);
    EXPECT_EQ(TextOf("BarThinYellow/Text"), "30:00");
    Save("boost_candybar_running.png");

    // Its hour over while the panel is open: only the start-again text.
    Second(1800);
    EXPECT_FALSE(On("Text1")) << "never together with the start-again text";
    EXPECT_TRUE(On("Text2"));
    EXPECT_EQ(TextOf("Text2/Text"), GameText(TextType::Config29));
    EXPECT_EQ(TextOf("BarThinYellow/Text"), "0");
    EXPECT_FALSE(On("Buttons/ButtonPlay"));
    Save("boost_candybar_used.png");
    // One request over the whole run: neither the running time nor the end charges again.
    EXPECT_EQ(DelCurrencyRequests(), 1u);
}

TEST_F(BoostPanels, TheGoldSwitchPanelCountsTheDayAndOffersAFreeStartFromTheFifth) {
    Own(7091);
    Own(7100);
    // Stored day 6 against today's 7 makes the count of 5 stale, so the panel must open with 0
    // rather than with the free start.
    Player().ADGameGoldSwitchDay = 6;
    Player().ADGameGoldSwitchDayCount = 5;
    Open(FunType::GameGoldSwitch, "View/");
    EXPECT_EQ(TextOf("Popup/Headline/Text"), "恶魔之瞳");
    // A new day number: 0 of 5 and both buttons, as soon as it draws itself.
    EXPECT_EQ(TextOf("Text3"), "当日累计（0 / 5）次后，当日该功能限免。");
    EXPECT_TRUE(On("Buttons/ButtonPlay") && On("Buttons/ButtonAD"));
    EXPECT_EQ(TextOf("Buttons/ButtonPlay/Reward/Text"), "-20");
    EXPECT_EQ(TextOf("Text2"), "糖果乐园魔法额外增加10分钟加速（未解锁）");
    // 7091 lets the list count and 7100 adds one step: 1.5 * 1.08 = 1.62.
    EXPECT_EQ(TextOf("Function/Desc"), "糖果攻击力加成1.62倍。\n每一次开启此功能，持续10分钟。");
    EXPECT_TRUE(On("Function/StateNot"));
    EXPECT_FALSE(On("Timer"));
    EXPECT_EQ(TextOf("Upgrade/View/Num/Text"), config_.m_TextConfig.GetText(TextType::UpgradeNumGoldSwitch, 1, 6));
    Save("boost_goldswitch_offer.png");

    // A purchase announced on the bus redraws the factor.
    Own(7101);
    wf::EventBus::Shared().Publish("BuffsStateBuy");
    // 1.5 * 1.08 * 1.08 = 1.7496, shown as 1.75. No frame runs in between, so the redraw happens
    // inside Publish.
    EXPECT_EQ(TextOf("Function/Desc"), "糖果攻击力加成1.75倍。\n每一次开启此功能，持续10分钟。");

    // The fifth start of the day leaves only the free play button.
    Player().ADGameGoldSwitchDayCount = 4;
    ASSERT_TRUE(Press("Buttons/ButtonAD"));
    // The press only leaves the video pending; this answer starts the boost and raises the count
    // from 4 to 5.
    control_->m_ADManager.CallbackAD(true);
    EXPECT_TRUE(On("Function/StateStart"));
    EXPECT_EQ(TextOf("Text3"), "当日累计（5 / 5）次后，当日该功能限免。");
    EXPECT_FALSE(On("Buttons/ButtonAD"));
    EXPECT_FALSE(On("Buttons/ButtonPlay/Reward/Text")) << "no price";
    EXPECT_EQ(TextOf("Buttons/ButtonPlay/Label"), GameText(TextType::MianFei));
    Second();
    EXPECT_EQ(TextOf("Timer"), "剩余提速时间：09:59");
    Save("boost_goldswitch_running.png");

    // With the second above this makes 600, the whole duration. An end stamp equal to now already
    // counts as ended.
    Second(599);
    EXPECT_FALSE(On("Timer"));
    ASSERT_TRUE(Press("Buttons/ButtonPlay"));
    EXPECT_TRUE(Games().GoldSwitch.IsOpen());
    EXPECT_EQ(Player().FreeADCount, 1);
    // The first start was paid by video and the second was free, so no bottles were ever
    // requested.
    EXPECT_EQ(DelCurrencyRequests(), 0u);
}

TEST_F(BoostPanels, AShiningVeilStartByVideoRedrawsThePanelAtOnce) {
    Open(FunType::GameShiningVeil);
    EXPECT_EQ(TextOf("Popup/Headline/Text"), "南瓜福袋");
    EXPECT_EQ(TextOf("Function/Desc"), "击退捣蛋鬼享受1.50倍金币收益。\n每一次开启此功能，持续10分钟。");
    Save("boost_shiningveil_offer.png");
    ASSERT_TRUE(Press("Buttons/ButtonAD"));
    control_->m_ADManager.CallbackAD(true);
    EXPECT_TRUE(On("Function/StateStart"));
    EXPECT_FALSE(On("Function/StateNot"));
    EXPECT_EQ(TextOf("Text3"), "当日累计（1 / 5）次后，当日该功能限免。");
    EXPECT_TRUE(On("Buttons/ButtonPlay") && On("Buttons/ButtonAD"));
    EXPECT_TRUE(On("Timer"));

    // Shown, a gold change redraws it; hidden, it no longer listens.
    Player().ADGameShiningVeilDayCount = 2;
    // The count is written straight into the player data, so only a redraw can bring it into the
    // text.
    wf::EventBus::Shared().Publish("GoldenCoinChange");
    EXPECT_EQ(TextOf("Text3"), "当日累计（2 / 5）次后，当日该功能限免。");
    Host().Close();
    Player().ADGameShiningVeilDayCount = 3;
    wf::EventBus::Shared().Publish("GoldenCoinChange");
    // The text of the closed panel can still be read: 2 instead of 3 proves that the event no
    // longer reached it.
    EXPECT_EQ(TextOf("Text3"), "当日累计（2 / 5）次后，当日该功能限免。");
}

TEST_F(BoostPanels, TheDoubleAttackPanelCountsTheVideosAndTheSpacing) {
    // The same day number as today, so the 23 stands and 24 - 23 leaves one video.
    Player().ADGameDoubleAttDay = 7;
    Player().ADGameDoubleAttDayCount = 23;
    Open(FunType::GameDoubleAtt);
    EXPECT_EQ(TextOf("Popup/Headline/Text"), "攻击魔法提速");
    EXPECT_EQ(TextOf("Text"), "观看广告，获得30分钟加速");
    EXPECT_EQ(TextOf("Text2"), "糖果乐园魔法额外增加15分钟加速（未解锁）");
    EXPECT_EQ(TextOf("DayNumText"), "今日广告剩余次数1/24");
    EXPECT_FALSE(On("Timer"));
    EXPECT_TRUE(On("ButtonAD/Reward/Image"));
    Save("boost_doubleatt_offer.png");

    ASSERT_TRUE(Press("ButtonAD"));
    control_->m_ADManager.CallbackAD(true);
    Second();
    EXPECT_EQ(TextOf("DayNumText"), "今日广告剩余次数0/24");
    EXPECT_TRUE(On("Timer"));
    EXPECT_EQ(TextOf("Timer"), "剩余提速时间：29:59");
    EXPECT_FALSE(On("ButtonAD/Reward/Image"));
    // Two countdowns run from the same start: the boost has 1800 - 1 seconds left, the wait for
    // the next video 60 - 1.
    EXPECT_EQ(TextOf("ButtonAD/Reward/Text"), "59");
    Save("boost_doubleatt_running.png");
    Second(59);
    EXPECT_TRUE(On("ButtonAD/Reward/Image"));
    EXPECT_EQ(TextOf("ButtonAD/Reward/Text"), "");

    control_->m_UData.AccumulatedDays = 8;
    // An ordinary redraw is enough to roll the count over once the day number has changed.
    Second();
    EXPECT_EQ(TextOf("DayNumText"), "今日广告剩余次数24/24");
}

TEST_F(BoostPanels, TheDoubleSpeedPanelHasItsOwnTexts) {
    Own(7002);
    Open(FunType::GameDoubleSpeed);
    EXPECT_EQ(TextOf("Popup/Headline/Text"), "金币魔法提速");
    EXPECT_EQ(TextOf("Tips/Image/Text"), GameText(TextType::DoubleTips1));
    EXPECT_EQ(TextOf("Text2"), "糖果乐园魔法额外增加15分钟加速");
    ASSERT_TRUE(Press("ButtonAD"));
    control_->m_ADManager.CallbackAD(true);
    Second();
    // 7002 lengthens the boost from 1800 to 2700 seconds, so after one second 44:59 remain. The
    // extra-time text above therefore lacks the locked suffix.
    EXPECT_EQ(TextOf("Timer"), "剩余提速时间：44:59");
    Save("boost_doublespeed_running.png");
}

}  // namespace
