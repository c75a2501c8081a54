// The offline-earnings panel: its formula, and the game's own Main scene
// started for a player saved a while ago, collected through clicks: plainly,
// after a watched or a failed video, without a video, and racing a late
// video answer. The skip rule for new players and rebirths.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/RegisterGameComponents.h"
#include "core/scenes/GameControl.h"
#include "core/scenes/GameOffLineView.h"
#include "core/tools/ToolsManager.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"
#include "platform/RewardedVideoStandIn.h"
#include "tests/core/SpineFixture.h"

namespace {

TEST(OfflineCoin, FullRateForTheBestTimeATenthBeyondNothingPastTenDays) {
    // L = 1000 and p = 0.3: r = 300 gold a second; the best time is 10800 s.
    struct Case {
        int seconds;
        double best;
        double gold;
    };
    const Case cases[] = {
        {3600, 10800, 3600 * 300.0},
        {20000, 10800, 10800 * 300.0 + 9200 * 30.0},
        {864000, 10800, 10800 * 300.0 + (864000 - 10800) * 30.0},
        {900000, 10800, 10800 * 300.0 + (864000 - 10800) * 30.0},
        {0, 10800, 0},
        {-50, 10800, 0},
        // A best time beyond ten days pays the full rate for it and nothing negative.
        {950000, 900000, 900000 * 300.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(GameOffLineView::OfflineCoin(c.seconds, 1000, 0.3, c.best), c.gold) << c.seconds;
    }
}

class OfflinePanel : public SpineFixture {
protected:
    static constexpr const char* kPanel = "Canvas/UIControl/SmallGameView/GameOffLineView";

    void SetUp() override {
        standIn_ = std::make_shared<RewardedVideoStandIn>();
        standIn_->settings.loadDelay = 0;
        standIn_->settings.countdown = 2;
        context_.UseVideos(standIn_);
        SpineFixture::SetUp();
        RegisterGameComponents();
    }
    void TearDown() override {
        input_.reset();
        SpineFixture::TearDown();
    }

    // A player saved `away` seconds ago (0: never), in `state`, starting the Main scene.
    void Start(int away, GameState state = GameState::Empty) {
        SavedData& data = NewPlayer();
        control_->StartSession();
        data.IsGameState = state;
        data.LastSavedTimer = away == 0 ? 0 : control_->GetTime() - away;
        data.Coins[CoinType::GoldenCoin] = 500;
        wf::Resources::SetRoot(std::string(WF_SOURCE_DIR) + "/assets");
        runner_->GetEngine().LoadScene("Main");
        // A video made with the settings of this start.
        control_->m_ADManager.m_RewardedVideoSdk.LoadRewardAd();
        // Off the canvas centre, so that the pin point shows it was computed.
        runner_->Find("SceneObject")->Transform().anchoredPosition = {0, -40};
        input_ = std::make_unique<wf::EventSystem>(runner_->GetEngine());
        fake_->ClearRequests();
        runner_->Step(2);
        log_.Clear();
    }
    GameOffLineView* Panel() {
        wf::GameObject* panel = runner_->Find(kPanel);
        return panel ? panel->GetComponent<GameOffLineView>() : nullptr;
    }
    bool PanelShown() {
        wf::GameObject* panel = runner_->Find(kPanel);
        return panel && panel->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        wf::GameObject* object = runner_->Find(std::string(kPanel) + "/" + path);
        wf::Text* text = object ? object->GetComponent<wf::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    bool Click(const std::string& button) { return input_->Click(std::string(kPanel) + "/View/" + button); }
    double Gold() { return control_->m_SData->Coins[CoinType::GoldenCoin]; }
    size_t Uploads() {
        size_t n = 0;
        for (const auto& r : fake_->Requests()) n += r.url.find("SetPlayerData") != std::string::npos;
        return n;
    }
    // What a collection pays now, by the panel's own inputs.
    double PlainNow() {
        return GameOffLineView::OfflineCoin(Panel()->OfflineSeconds(), Panel()->m_LevelSum, 0.3, 10800);
    }

    std::shared_ptr<RewardedVideoStandIn> standIn_;
    std::unique_ptr<wf::EventSystem> input_;
    wf::LogCapture log_;
};

TEST_F(OfflinePanel, ShowsTheTimeAwayAndWhatItPays) {
    for (int away : {3600, 20000}) {
        SCOPED_TRACE(away);
        Start(away);
        ASSERT_TRUE(PanelShown());
        GameOffLineView& panel = *Panel();
        // The pin point: the scene object's place on the canvas.
        EXPECT_FLOAT_EQ(GameControl::Instance->GetPintPos().x, 0);
        EXPECT_FLOAT_EQ(GameControl::Instance->GetPintPos().y, -40);
        EXPECT_DOUBLE_EQ(panel.m_LevelSum, hub_->m_MonstersConfig.GetBossCoins(0, false) / 3);
        const int t = panel.OfflineSeconds();
        EXPECT_GE(t, away);
        EXPECT_LE(t, away + 3);
        EXPECT_EQ(TextOf("View/Popup/Headline/Text"), "离线奖励");
        EXPECT_EQ(TextOf("Name"), "《Wrenfell》");
        EXPECT_EQ(TextOf("View/ButtonCancel/Text"), "直接领取");
        EXPECT_EQ(TextOf("View/ButtonAD/Reward/Text"), "2倍领取（金币收益）");
        EXPECT_EQ(TextOf("View/GameObject1/Text"), "当前拥有金币：500");
        EXPECT_EQ(TextOf("View/GameObject2/Text"), "离线收益：" + ToolsManager::NumFormat(PlainNow()));
        EXPECT_EQ(TextOf("View/Num1/Text"), "离线时间：" + ToolsManager::SecondToHour2(t));
        // The full-rate part: the whole time away, or the best time when that is shorter.
        EXPECT_EQ(TextOf("View/Num2/Text"),
                  std::string("10倍收益时间：") + (away < 10800 ? ToolsManager::SecondToHour2(t) : "03:00:00"));
        // It redraws each game second while the time away grows.
        runner_->Step(3);
        EXPECT_EQ(TextOf("View/Num1/Text"), "离线时间：" + ToolsManager::SecondToHour2(t + 3));
        EXPECT_EQ(control_->m_SData->IsGameState, GameState::Empty) << "nothing runs until it is collected";
    }
}

TEST_F(OfflinePanel, NeverSavedOrJustRebornSkipsThePanel) {
    for (auto [away, state] : {std::pair{0, GameState::Empty}, std::pair{7200, GameState::ReStartGame}}) {
        SCOPED_TRACE(away);
        Start(away, state);
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(control_->m_SData->IsGameState, GameState::StartGame);
        EXPECT_DOUBLE_EQ(Gold(), 500);
    }
}

TEST_F(OfflinePanel, CollectedPlainlyOrAfterAVideoOnceAndUploaded) {
    struct Case {
        const char* name;
        const char* button;
        RewardedVideoStandInSettings::Ending ending;
        double factor;
        int failedToasts;
    };
    const Case cases[] = {
        {"plain", "ButtonCancel", RewardedVideoStandInSettings::Ending::Close, 1, 0},
        {"watched", "ButtonAD", RewardedVideoStandInSettings::Ending::Close, 2, 0},
        {"failed video", "ButtonAD", RewardedVideoStandInSettings::Ending::Error, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standIn_->settings.ending = c.ending;
        Start(3600);
        ASSERT_TRUE(PanelShown());
        // Collected this frame or at a later one; the amount is computed when it is paid.
        double expected = 500 + c.factor * PlainNow();
        ASSERT_TRUE(Click(c.button));
        for (int frame = 0; frame < 10 && PanelShown(); ++frame) {
            if (RewardedVideoStandIn::Overlay()) {
                // The close button shows once the countdown is over (never on an erroring video).
                input_->Click("RewardedVideo/ButtonClose");
            }
            expected = 500 + c.factor * GameOffLineView::OfflineCoin(Panel()->OfflineSeconds() + 1, Panel()->m_LevelSum,
                                                                     0.3, 10800);
            runner_->Step();
        }
        EXPECT_DOUBLE_EQ(Gold(), expected);
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(control_->m_SData->IsGameState, GameState::StartGame);
        EXPECT_EQ(Uploads(), 1u) << "the collection is saved at once";
        EXPECT_EQ(control_->m_SData->LastSavedTimer, control_->GetTime());
        int failed = 0;
        for (const auto& line : log_.Lines()) failed += line.text.find("展示广告失败，请稍后尝试！") != std::string::npos;
        EXPECT_EQ(failed, c.failedToasts);
    }
}

TEST_F(OfflinePanel, WithoutAVideoNothingIsPaidAndThePanelStays) {
    standIn_->settings.loads = false;
    Start(3600);
    ASSERT_FALSE(control_->m_ADManager.m_RewardedVideoSdk.CheckRewardAd());
    ASSERT_TRUE(PanelShown());
    ASSERT_TRUE(Click("ButtonAD"));
    ASSERT_TRUE(Click("ButtonAD"));  // within the throttle's two ticks: dropped
    runner_->Step(3);
    int loading = 0;
    for (const auto& line : log_.Lines()) loading += line.text.find("广告加载中，请稍后尝试！") != std::string::npos;
    EXPECT_EQ(loading, 1);
    EXPECT_TRUE(log_.Contains("操作过于频繁请稍后再试！"));
    EXPECT_TRUE(PanelShown());
    EXPECT_DOUBLE_EQ(Gold(), 500);
    EXPECT_EQ(control_->m_SData->IsGameState, GameState::Empty);
    // The plain button still collects.
    const double plain = 500 + PlainNow();
    ASSERT_TRUE(Click("ButtonCancel"));
    EXPECT_DOUBLE_EQ(Gold(), plain);
}

TEST_F(OfflinePanel, APlainCollectionBeforeALateVideoAnswerPaysOnce) {
    Start(3600);
    ASSERT_TRUE(Click("ButtonAD"));
    runner_->Step(3);
    ASSERT_TRUE(input_->Click("RewardedVideo/ButtonClose"));
    runner_->Step(1, 0.5);
    // The video has closed; its answer is half a second away.
    ASSERT_TRUE(Click("ButtonCancel"));
    const double paid = Gold();
    EXPECT_GT(paid, 500);
    runner_->Step(2);
    EXPECT_DOUBLE_EQ(Gold(), paid);
    EXPECT_TRUE(log_.Has("GameOffLineView: already collected; Confirm ignored"));
    EXPECT_EQ(Uploads(), 1u);
}

}  // namespace
