// The rewarded-video bridge on the desktop stand-in: a request from ShowAD to
// its answer one game second after the video ends, with the log lines, the
// watched-video counter, the toasts, and the answer bound when the video ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "platform/RewardedVideoStandIn.h"
#include "tests/core/SpineFixture.h"

namespace {

class ADBridge : public SpineFixture {
protected:
    void SetUp() override {
        standIn_ = std::make_shared<RewardedVideoStandIn>();
        standIn_->settings.loadDelay = 0;
        standIn_->settings.countdown = 3;
        context_.UseVideos(standIn_);
        SpineFixture::SetUp();
        wf::Engine& engine = runner_->GetEngine();
        input_ = std::make_unique<wf::EventSystem>(engine);
        wf::GameObject* registry = engine.CreateObject("UIControl");
        engine.CreateObject("TipsView", registry)->AddComponent<TipsView>();
        registry->AddComponent<UIControl>();
        ReadyPlayer(GameState::StartGame);
        runner_->Step(2);  // the service is initialised and the first video loaded
        ASSERT_TRUE(Sdk().CheckRewardAd());
    }
    void TearDown() override {
        // The event system was made on the runner's engine, so it goes before the base TearDown.
        input_.reset();
        SpineFixture::TearDown();
    }
    RewardedVideoSdk& Sdk() { return control_->m_ADManager.m_RewardedVideoSdk; }
    void Ask(ADFunType type = ADFunType::AD_OffLine) {
        control_->m_ADManager.ShowAD([this](CallbackType t) { answers_.push_back(t); }, type);
    }
    // Plays the shown video to its close button and presses it.
    void WatchToTheEnd() {
        // Four seconds outlast the countdown of 3 set in SetUp, so the close button can be
        // pressed. A failed ASSERT leaves only this helper, and the calling test runs on.
        runner_->Step(4);
        ASSERT_TRUE(input_->Click("RewardedVideo/ButtonClose"));
    }
    int Toasts(const std::string& text) {
        int n = 0;
        // Matches the whole log line, in which the toast's time is printed with six decimals; each
        // match adds 1.
        for (const auto& line : log_.Lines()) n += line.text == "ShowInformation:InformationErrorTitle," + text + ",2.000000";
        return n;
    }
    static constexpr const char* kLoading = "广告加载中，请稍后尝试！";
    static constexpr const char* kFailed = "展示广告失败，请稍后尝试！";

    std::shared_ptr<RewardedVideoStandIn> standIn_;
    std::unique_ptr<wf::EventSystem> input_;
    std::vector<CallbackType> answers_;
    wf::LogCapture log_;
};

TEST_F(ADBridge, AWatchedVideoIsAnsweredOneSecondAfterItsCloseAndTheNextIsLoaded) {
    Ask();
    ASSERT_NE(RewardedVideoStandIn::Overlay(), nullptr);
    WatchToTheEnd();
    EXPECT_TRUE(answers_.empty());
    runner_->Step(1);
    EXPECT_EQ(answers_, std::vector<CallbackType>{CallbackType::Confirm});
    EXPECT_EQ(control_->m_SData->ShowADCount, 1);
    std::vector<std::string> bridge;
    for (const auto& line : log_.Lines()) {
        // Filtering by prefix lets the comparison check the order and number of these lines
        // without depending on whatever else is logged.
        if (line.text.starts_with("ShowAD") || line.text.starts_with("AD_")) bridge.push_back(line.text);
    }
    EXPECT_EQ(bridge, (std::vector<std::string>{"ShowAD1:AD_OffLine", "ShowAD2:AD_Adwell", "AD_Adwell,True"}));
    EXPECT_EQ(standIn_->LoadCount(), 2) << "the close asks for the next video";
    EXPECT_EQ(standIn_->LastRequest().userId, control_->GetGUID());
    EXPECT_TRUE(Sdk().CheckRewardAd());
}

TEST_F(ADBridge, ASkipCountsAsWatchedAndAnErrorAsFailed) {
    struct Case {
        const char* name;
        RewardedVideoStandInSettings::Ending ending;
        CallbackType answer;
        int count;
        int failedToasts;
    };
    const Case cases[] = {
        {"skip", RewardedVideoStandInSettings::Ending::Close, CallbackType::Confirm, 1, 0},
        {"error", RewardedVideoStandInSettings::Ending::Error, CallbackType::Cancel, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so counter, answers and log start over for each; otherwise
        // the error case would still find the skip's Confirm and its count of 1.
        control_->m_SData->ShowADCount = 0;
        answers_.clear();
        log_.Clear();
        // The ending is set before the load below, since the video left ready by the earlier case
        // was made with the earlier setting.
        standIn_->settings.ending = c.ending;
        runner_->Step();
        Sdk().LoadRewardAd();  // a video made with these settings
        runner_->Step();
        Ask();
        // Only the skip needs a click; the error case ends by itself during the steps below.
        if (c.ending == RewardedVideoStandInSettings::Ending::Close) {
            ASSERT_TRUE(input_->Click("RewardedVideo/ButtonSkip"));
        }
        runner_->Step(3);
        EXPECT_EQ(answers_, std::vector<CallbackType>{c.answer});
        EXPECT_EQ(control_->m_SData->ShowADCount, c.count);
        EXPECT_EQ(Toasts(kFailed), c.failedToasts);
        EXPECT_EQ(RewardedVideoStandIn::Overlay(), nullptr) << "the video is gone either way";
        EXPECT_TRUE(Sdk().CheckRewardAd()) << "and the next one is ready";
    }
}

TEST_F(ADBridge, WithoutAVideoOneToastNoAnswerAndANewLoad) {
    // The first load has to fail so that no video is ready; loading is allowed again before ShowAD
    // so that its own request for a video can succeed.
    standIn_->settings.loads = false;
    Sdk().LoadRewardAd();
    runner_->Step();
    ASSERT_FALSE(Sdk().CheckRewardAd());
    standIn_->settings.loads = true;
    const int loads = standIn_->LoadCount();
    bool earlier = false;
    control_->m_ADManager.ShowAD([&](CallbackType) { earlier = true; }, ADFunType::AD_DoubleAtt);
    EXPECT_EQ(Toasts(kLoading), 1);
    EXPECT_EQ(RewardedVideoStandIn::Overlay(), nullptr);
    EXPECT_EQ(standIn_->LoadCount(), loads + 1) << "ShowAD itself asks for a video";
    runner_->Step(3);
    EXPECT_TRUE(Sdk().CheckRewardAd());

    Ask();
    WatchToTheEnd();
    runner_->Step(1);
    EXPECT_EQ(answers_, std::vector<CallbackType>{CallbackType::Confirm});
    EXPECT_FALSE(earlier) << "the replaced request is never answered";
    // Still 1, because the second request found a video and added no toast.
    EXPECT_EQ(Toasts(kLoading), 1);
}

TEST_F(ADBridge, TheOfferOfOneMoreVideoIsDeclined) {
    standIn_->settings.offersAgain = true;
    Sdk().LoadRewardAd();
    runner_->Step();
    Ask();
    WatchToTheEnd();
    runner_->Step(1);
    EXPECT_TRUE(log_.Has("RewardedVideo declined 1 more"));
    EXPECT_EQ(answers_, std::vector<CallbackType>{CallbackType::Confirm});
    // The declined offer adds neither a second answer nor a second count.
    EXPECT_EQ(control_->m_SData->ShowADCount, 1);
}

TEST_F(ADBridge, TheWatchedCounterStopsAt10000) {
    // Starting at 9999 shows the last step up to the limit, starting at 10000 that a further video
    // leaves the counter there.
    for (int start : {9999, 10000}) {
        control_->m_SData->ShowADCount = start;
        Ask();
        // Reports the end directly, without playing the video to its button.
        control_->SDKCallbackAD(true);
        runner_->Step(1);
        EXPECT_EQ(control_->m_SData->ShowADCount, 10000) << start;
    }
}

TEST_F(ADBridge, TheAnswerBelongsToTheRequestPendingWhenTheVideoEnded) {
    // Two reports for one video: the first answers, the second finds nothing.
    Ask();
    // The first report takes the pending request with it, so Cancel is the answer and the true
    // that follows neither counts nor answers.
    control_->SDKCallbackAD(false);
    control_->SDKCallbackAD(true);
    runner_->Step(1);
    EXPECT_EQ(answers_, std::vector<CallbackType>{CallbackType::Cancel});
    EXPECT_TRUE(log_.Has("m_Call is null"));
    EXPECT_EQ(control_->m_SData->ShowADCount, 0);

    // A request made while an answer waits is not answered by it.
    answers_.clear();
    Ask();
    control_->SDKCallbackAD(true);
    bool later = false;
    // The earlier callback was bound by the report above, so this request stays pending and needs
    // a report of its own.
    control_->m_ADManager.ShowAD([&](CallbackType) { later = true; }, ADFunType::AD_CandyBar);
    runner_->Step(1);
    EXPECT_EQ(answers_, std::vector<CallbackType>{CallbackType::Confirm});
    EXPECT_FALSE(later);
    EXPECT_TRUE(control_->m_ADManager.HasPending());
}

TEST_F(ADBridge, ARequestWhoseRequesterIsGoneIsDropped) {
    wf::GameObject* panel = runner_->GetEngine().CreateObject("Panel");
    bool called = false;
    control_->m_ADManager.ShowAD([&](CallbackType) { called = true; }, ADFunType::AD_ChestRefresh,
                                 wf::Handle<wf::Object>(panel));
    control_->SDKCallbackAD(true);
    // Destroyed after the report and before the waiting second is over, so the requester has to be
    // checked when the answer is delivered, not only when the video ends.
    runner_->GetEngine().DestroyImmediate(panel);
    runner_->Step(1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log_.Has("CallbackAD: the requester is gone; AD_Adwell dropped"));

    // Without a requester of its own, a request lives as long as the main scene's registry.
    control_->m_ADManager.ShowAD([&](CallbackType) { called = true; }, ADFunType::AD_ChestRefresh);
    control_->SDKCallbackAD(true);
    runner_->GetEngine().DestroyImmediate(runner_->Find("UIControl"));
    runner_->Step(1);
    // The flag is shared with the first half, so false here means that neither request was
    // answered.
    EXPECT_FALSE(called);
}

}  // namespace
