// The golden coin in play: when coins come (server time, season factor,
// effect 21) and how long they stay, the weighted outcome, and what a tap pays
// through the reward dialog: the base reward, the tenfold video, no video
// ready, and two coins whose dialogs overlap.
#include <gtest/gtest.h>

#include <string>

#include "ScriptedRandom.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "panels/FightFixture.h"
#include "platform/RewardedVideoService.h"
#include "tables/small/DevilsEyeConfig.h"

namespace {

// A loaded video that is never shown; the test answers for it.
struct ReadyVideo : RewardedVideo {
    // Being ready is enough for ButtonAD to leave an ad pending. Show drops its listener, so the
    // reward waits until a test calls CallbackAD(true).
    bool IsReady() const override { return true; }
    void Show(RewardedVideoShowListener) override {}
    void Release() override {}
};

// Each test taps coins and dialog buttons in the scene and compares the gold before and after.
// Expected sums are multiples of Troublemaker(), so they follow the monster config, while the
// multipliers of the outcome rows are fixed in the tests.
class GoldenCoinTest : public FightFixture {
protected:
    // Frames short enough that game seconds keep pace with the server clock.
    static constexpr double kStep = 0.25;
    // Ends in a slash, so a child's name is appended to it directly.
    static constexpr const char* kDialog = "Canvas/UIControl/TipsView/DevilsEye/Popup/Popup - Small/";

    // The session starts as after the account reply, so the per-second
    // activity runs once the game state is StartGame.
    void SetUp() override {
        FightFixture::SetUp();
        // The base SetUp runs first because control_ is used from here on. If the session is not
        // ready after the one frame, the fatal assertion keeps the test body from running.
        control_->StartSession();
        runner_.Step(1, kFrame);
        ASSERT_TRUE(control_->IsSessionReady());
    }

    GameDevilsEye& Coin() { return control_->m_SmallGameManager->DevilsEye; }
    size_t CoinsOnScreen() { return Floating().m_DevilsEyeObjList.size(); }
    double Gold() { return control_->GetCoins(CoinType::GoldenCoin); }
    double Troublemaker() { return config_.m_MonstersConfig.GetBossCoins(0, false); }

    // Taps the newest coin with the outcome draw r (1-100) scripted.
    void TapNewest(int r) {
        // A failed assertion returns from this helper only; the calling test goes on.
        ASSERT_GT(CoinsOnScreen(), 0u);
        wf::GameObject* coin = Floating().m_DevilsEyeObjList.back().Go.Get();
        ASSERT_NE(coin, nullptr);
        // The upper bound of Range is exclusive, so this draws 1 to 100. The script has to be in
        // place before the click, because the click handler makes the draw.
        random_.Script({[r](wf::Random& g) { return g.Range(1, 101) == r; }});
        coin->GetComponent<wf::Button>()->onClick.Invoke();
        // A tap that also makes the double draw would fail here, so the test with node 7094
        // scripts its tap itself.
        ASSERT_TRUE(random_.Drawn(1)) << "one draw, the outcome";
    }
    std::string LastToast() {
        auto toasts = UIControl::Find<TipsView>(ViewType::TipsView)->Toasts();
        if (toasts.empty()) return "<none>";
        wf::GameObject* text = toasts.back()->Find("Text");
        return text ? text->GetComponent<wf::Text>()->GetText() : "<no text>";
    }
    std::string Paid(double amount) {
        // Built from the text row and NumFormat, so a toast check turns on the amount and not on
        // copied wording.
        return config_.m_TextConfig.GetText(TextType::Config142, std::string_view(ToolsManager::NumFormat(amount)));
    }

    ScriptedRandom random_;
};

TEST_F(GoldenCoinTest, IntervalFollowsTheSeasonFactorAndEffect21) {
    struct Case {
        int season;
        double effect;
        int64_t interval;
    };
    // The base is 120 s: season 10012 gives 95% of it (114) and 9003 gives 97.5% (117). An effect
    // of 0 counts as none and leaves 120, while 0.5 halves it. The last case shows both factors at
    // work: 0.9 alone would give 108, and the season brings it down to 105.
    const Case cases[] = {{0, 1, 120}, {10012, 1, 114}, {9003, 1, 117}, {0, 0, 120}, {0, 0.5, 60}, {9004, 0.9, 105}};
    for (const Case& c : cases) {
        Player().GameSeason = c.season;
        control_->SetEffectDataValue(EffectType::GoldenCookiesPro, 0, c.effect);
        EXPECT_EQ(Coin().GetInterval(), c.interval) << c.season << " " << c.effect;
    }
}

TEST_F(GoldenCoinTest, OutcomeDrawWalksTheWeights) {
    // The draws sit on both edges of each row: 1-70, 71-90, 91-96, 97-99 and 100, which makes the
    // weights 70, 20, 6, 3 and 1.
    const std::pair<int, int> cases[] = {{1, 1}, {70, 1}, {71, 2}, {90, 2}, {91, 3}, {96, 3}, {97, 4}, {99, 4}, {100, 5}};
    for (const auto& [r, id] : cases) {
        const DevilsEyeInfo* info = GameDevilsEye::PickOutcome(r);
        ASSERT_NE(info, nullptr) << r;
        EXPECT_EQ(info->ID, id) << r;
    }
    // The weights add up to 100, so 101 runs past the last row and finds no outcome.
    EXPECT_EQ(GameDevilsEye::PickOutcome(101), nullptr);
}

TEST_F(GoldenCoinTest, CoinsComeEachIntervalOfPlayAndStayTheirTime) {
    StartGame();
    // Starting the timer at the present puts the next coin 120 s away: none at 119 s, one by 120.5
    // s.
    Player().GameDevilsEyeTimer = control_->GetTime();
    Run(119, kStep);
    EXPECT_EQ(CoinsOnScreen(), 0u);
    Run(1.5, kStep);
    ASSERT_EQ(CoinsOnScreen(), 1u) << "one interval after the last";
    // The coin came somewhere in the last 1.5 s, so it is now 10 to 11.5 s old, still under 12.
    // The next 2.5 s take it past 12 in either case.
    Run(10, kStep);
    EXPECT_EQ(CoinsOnScreen(), 1u);
    Run(2.5, kStep);
    EXPECT_EQ(CoinsOnScreen(), 0u) << "gone after 12 s, untapped";

    // Back after an hour: a coin at once, the next a full interval later.
    Player().GameDevilsEyeTimer = control_->GetTime() - 3600;
    // An hour holds 30 intervals, yet a single coin comes: missed ones are not made up, and the
    // timer moves to about now.
    Run(1, kStep);
    EXPECT_EQ(CoinsOnScreen(), 1u);
    const int64_t first = Player().GameDevilsEyeTimer;
    EXPECT_GE(first, control_->GetTime() - 1);
    Run(118, kStep);
    EXPECT_EQ(Player().GameDevilsEyeTimer, first);
    // About 118 s after the coin the timer has not moved; these 3 s carry play past 120 and
    // advance it by exactly one interval.
    Run(3, kStep);
    EXPECT_EQ(Player().GameDevilsEyeTimer, first + 120);
}

TEST_F(GoldenCoinTest, CoinsWaitWhileTheGameIsNotStarted) {
    // The coin is long overdue, so only the game state can be holding it back.
    Player().GameDevilsEyeTimer = control_->GetTime() - 3600;
    Run(3, kStep);
    EXPECT_EQ(CoinsOnScreen(), 0u) << "offline gold not collected yet";
    StartGame();
    Run(1.5, kStep);
    EXPECT_EQ(CoinsOnScreen(), 1u);
}

TEST_F(GoldenCoinTest, TapOffersTheOutcomeAndCancelPaysTheBaseReward) {
    StartGame();
    Coin().ShowGoldenCoin();
    // No frame is stepped between this reading and the last gold check, so the difference is the
    // reward alone.
    const double gold = Gold();
    TapNewest(71);  // row 2: 45 troublemakers
    const double offer = Troublemaker() * 45;
    EXPECT_EQ(Coin().m_Sum, offer);
    EXPECT_EQ(Player().DevilsEyeClickGoldenCookiesNum, 1);
    EXPECT_EQ(TextAt(std::string(kDialog) + "Headline/Text"), "糖果守护者");
    ASSERT_TRUE(Shown(std::string(kDialog) + "ButtonCancel"));
    ASSERT_TRUE(events_.Click(std::string(kDialog) + "ButtonCancel"));
    EXPECT_EQ(Gold(), gold + offer);
    EXPECT_EQ(LastToast(), Paid(offer));
    EXPECT_EQ(Player().ADDevilsEyeCount, 0);
}

TEST_F(GoldenCoinTest, TenfoldByVideoPaysTenTimesAndCountsTheDay) {
    StartGame();
    control_->m_ADManager.m_RewardedVideoSdk.rewardAd = std::make_shared<ReadyVideo>();
    Coin().ShowGoldenCoin();
    const double gold = Gold();
    TapNewest(100);  // row 5: 90 troublemakers
    const double offer = Troublemaker() * 90;
    ASSERT_TRUE(events_.Click(std::string(kDialog) + "ButtonAD"));
    // The click closes the dialog at once, but the payment waits for the ad's answer.
    EXPECT_FALSE(Shown("Canvas/UIControl/TipsView/DevilsEye"));
    ASSERT_TRUE(control_->m_ADManager.HasPending());
    EXPECT_EQ(Gold(), gold) << "nothing before the video's answer";
    control_->m_ADManager.CallbackAD(true);
    EXPECT_EQ(Gold(), gold + offer * 10);
    EXPECT_EQ(Player().ADDevilsEyeCount, 1);
    EXPECT_EQ(LastToast(), Paid(offer * 10));
}

TEST_F(GoldenCoinTest, WithoutAVideoTheDialogStaysAndStillPaysTheBaseReward) {
    StartGame();
    // With no ad loaded, ButtonAD shows a toast and leaves the dialog open, so ButtonCancel can
    // still pay 30 troublemakers.
    control_->m_ADManager.m_RewardedVideoSdk.rewardAd = nullptr;
    Coin().ShowGoldenCoin();
    const double gold = Gold();
    TapNewest(1);
    const double offer = Troublemaker() * 30;
    ASSERT_TRUE(events_.Click(std::string(kDialog) + "ButtonAD"));
    EXPECT_TRUE(Shown("Canvas/UIControl/TipsView/DevilsEye")) << "the reward is not lost";
    EXPECT_FALSE(control_->m_ADManager.HasPending());
    EXPECT_EQ(LastToast(), "广告加载中，请稍后尝试！");
    ASSERT_TRUE(events_.Click(std::string(kDialog) + "ButtonCancel"));
    EXPECT_EQ(Gold(), gold + offer);
    EXPECT_EQ(Player().ADDevilsEyeCount, 0);
}

TEST_F(GoldenCoinTest, OverlappingCoinsEachPayTheirOwnAmount) {
    StartGame();
    control_->m_ADManager.m_RewardedVideoSdk.rewardAd = std::make_shared<ReadyVideo>();
    Coin().ShowGoldenCoin();
    Coin().ShowGoldenCoin();
    const double gold = Gold();
    const double unit = Troublemaker();
    // This takes the back of the list, so the front is the coin not yet tapped.
    TapNewest(100);  // 90 troublemakers, taken tenfold by video
    ASSERT_TRUE(events_.Click(std::string(kDialog) + "ButtonAD"));
    ASSERT_TRUE(control_->m_ADManager.HasPending());
    // The other coin is tapped while the video plays.
    wf::GameObject* other = Floating().m_DevilsEyeObjList.front().Go.Get();
    random_.Script({[](wf::Random& g) { return g.Range(1, 101) == 1; }});
    other->GetComponent<wf::Button>()->onClick.Invoke();
    // The second tap overwrites m_Sum while the first reward is pending. A callback that read
    // m_Sum only now would pay 30 * 10 = 300 units instead of 90 * 10 = 900.
    EXPECT_EQ(Coin().m_Sum, unit * 30);
    control_->m_ADManager.CallbackAD(true);
    EXPECT_EQ(Gold(), gold + unit * 900) << "the video pays its own coin's offer";
    ASSERT_TRUE(events_.Click(std::string(kDialog) + "ButtonCancel"));
    EXPECT_EQ(Gold(), gold + unit * 900 + unit * 30);
}

TEST_F(GoldenCoinTest, WithNode7094ALuckyDrawDoublesTheOffer) {
    StartGame();
    Own(7094);
    Coin().ShowGoldenCoin();
    wf::GameObject* coin = Floating().m_DevilsEyeObjList.back().Go.Get();
    // The double draw (1 in 99 with DevilsEyeDouble 1), then the outcome.
    random_.Script({[](wf::Random& g) { return g.Range(1, 100) == 1; },
                    [](wf::Random& g) { return g.Range(1, 101) == 1; }});
    // The order of the script matters: the double draw comes first and has 99 values, the outcome
    // draw has 100.
    coin->GetComponent<wf::Button>()->onClick.Invoke();
    ASSERT_TRUE(random_.Drawn(2));
    const double offer = Troublemaker() * 30 * 2;
    EXPECT_EQ(Coin().m_Sum, offer);
    // A doubled offer wraps the outcome's name in text row Config156; an undoubled one shows the
    // bare name.
    EXPECT_EQ(TextAt(std::string(kDialog) + "Headline/Text"),
              config_.m_TextConfig.GetText(TextType::Config156, std::string_view("欢乐的驱散者")));
}

}  // namespace
