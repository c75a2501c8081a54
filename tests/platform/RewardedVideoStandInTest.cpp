// The desktop rewarded-video stand-in: its settings, the answers of a load,
// and a video played on screen through clicks, with the events a provider
// reports in their order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessRunner.h"
#include "engine/Settings.h"
#include "engine/input/EventSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/Text.h"
#include "platform/RewardedVideoStandIn.h"

namespace {

using Ending = RewardedVideoStandInSettings::Ending;

// Each case fills a store with string pairs and compares the five fields FromSettings reads from
// it. The empty list in the first case pins down the defaults; the last shows that an unreadable
// value falls back by itself, without failing the read.
TEST(RewardedVideoStandInSettings, ReadFromTheSettingsStore) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> values;
        bool loads;
        Ending ending;
        float loadDelay;
        float countdown;
        bool offersAgain;
    };
    const Case cases[] = {
        {{}, true, Ending::Close, 0.5f, 5, false},
        {{{"RewardedVideoLoads", "0"}, {"RewardedVideoEnding", "error"}, {"RewardedVideoLoadDelay", "2.5"},
          {"RewardedVideoCountdown", "3"}, {"RewardedVideoOffersAgain", "true"}},
         false, Ending::Error, 2.5f, 3, true},
        // Unreadable values keep the defaults.
        {{{"RewardedVideoLoads", "maybe"}, {"RewardedVideoLoadDelay", "-1"}, {"RewardedVideoCountdown", "5s"}},
         true, Ending::Close, 0.5f, 5, false},
    };
    // The process id keeps test processes running at the same time from sharing one settings file.
    const auto file = std::filesystem::temp_directory_path() / ("wf-video-settings-" + std::to_string(getpid()) + ".json");
    for (const Case& c : cases) {
        // Removed before the store is opened, so that no case can read values that an earlier one
        // left in the file.
        std::filesystem::remove(file);
        wf::Settings store(file);
        for (const auto& [key, value] : c.values) store.SetString(key, value);
        const auto s = RewardedVideoStandInSettings::FromSettings(store);
        EXPECT_EQ(s.loads, c.loads);
        EXPECT_EQ(s.ending, c.ending);
        EXPECT_FLOAT_EQ(s.loadDelay, c.loadDelay);
        EXPECT_FLOAT_EQ(s.countdown, c.countdown);
        EXPECT_EQ(s.offersAgain, c.offersAgain);
    }
    std::filesystem::remove(file);
}

class StandInVideo : public ::testing::Test {
protected:
    // Loads a video with `settings`; null when the load failed (the error is in `loadError_`).
    std::shared_ptr<RewardedVideo> LoadVideo() {
        std::shared_ptr<RewardedVideo> video;
        RewardedVideoLoadListener listener;
        // Both callbacks run inside the Step below, and this one writes to the local `video` by
        // reference. The load delay therefore has to fit into those five frames; an answer after
        // the return would write to a variable that no longer exists.
        listener.onLoaded = [&](std::shared_ptr<RewardedVideo> v) { video = std::move(v); };
        listener.onError = [&](int code, const std::string& message) {
            loadError_ = std::to_string(code) + "," + message;
        };
        standIn_.Load({"slot", "player", true, true}, std::move(listener));
        EXPECT_EQ(video, nullptr) << "answers come from a frame, not from the call";
        // Five frames of 0.1 s just cover the default load delay of 0.5 s. A test that raises
        // loadDelay needs more steps here.
        runner_.Step(5);  // 0.5 s
        return video;
    }
    // Shows `video`, recording every event by name.
    void Show(RewardedVideo& video) {
        RewardedVideoShowListener l;
        l.onShown = [this](const std::string&) { events_.push_back("shown"); };
        l.onClicked = [this] { events_.push_back("clicked"); };
        l.onSkipped = [this] { events_.push_back("skipped"); };
        l.onCompleted = [this] { events_.push_back("completed"); };
        l.onRewardVerified = [this] { events_.push_back("verified"); };
        l.onClosed = [this] { events_.push_back("closed"); };
        l.onError = [this](int, const std::string&) { events_.push_back("error"); };
        // The return value answers the offer to play again. `acceptAgain_` starts as false, so
        // offers are declined unless a test changes it.
        l.onPlayAgain = [this](int count) {
            events_.push_back("again " + std::to_string(count));
            return acceptAgain_;
        };
        video.Show(std::move(l));
        runner_.Step();
    }
    // False has three causes: no overlay, no such child, or a child that is inactive. A test that
    // needs to know the overlay is gone checks Overlay() itself.
    bool Shown(const std::string& child) {
        wf::GameObject* overlay = RewardedVideoStandIn::Overlay();
        wf::GameObject* object = overlay ? overlay->Find(child) : nullptr;
        return object && object->ActiveInHierarchy();
    }
    std::string Countdown() {
        wf::GameObject* overlay = RewardedVideoStandIn::Overlay();
        wf::GameObject* object = overlay ? overlay->Find("Countdown/Text") : nullptr;
        return object ? object->GetComponent<wf::Text>()->GetText() : "<none>";
    }

    // Seconds per frame: Step(10) is one second of video.
    wf::HeadlessRunner runner_{0.1};
    // Declared after `runner_` because members are initialised in the order of declaration and
    // this one takes the runner's engine.
    wf::EventSystem input_{runner_.GetEngine()};
    RewardedVideoStandIn standIn_;
    std::vector<std::string> events_;
    std::string loadError_;
    bool acceptAgain_ = false;
};

// Follows one video from load to close with a countdown of 2 s. The close button is reachable
// after the countdown, and the skip button until then.
TEST_F(StandInVideo, PlaysItsCountdownAndClosesOnTheCloseButton) {
    standIn_.settings.countdown = 2;
    std::shared_ptr<RewardedVideo> video = LoadVideo();
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->IsReady());
    Show(*video);
    EXPECT_FALSE(video->IsReady()) << "a video plays once";
    EXPECT_EQ(events_, std::vector<std::string>{"shown"});
    EXPECT_EQ(Countdown(), "2");
    EXPECT_TRUE(Shown("ButtonSkip"));
    EXPECT_FALSE(Shown("ButtonClose"));

    // A click on the picture is reported as "clicked" and leaves the video running, as the
    // countdown checks after it show.
    ASSERT_TRUE(input_.Click("RewardedVideo/Screen"));
    // One frame from Show and these ten make 1.1 s. That leaves 0.9 s, which the countdown shows
    // as "1", so it rounds up.
    runner_.Step(10);  // 1.1 s in
    EXPECT_EQ(Countdown(), "1");
    EXPECT_FALSE(input_.Click("RewardedVideo/ButtonClose")) << "no close during the countdown";
    // Now 2.1 s in, just past the countdown of 2 s, so the two buttons have changed places.
    runner_.Step(10);
    EXPECT_TRUE(Shown("ButtonClose"));
    EXPECT_FALSE(Shown("ButtonSkip"));
    ASSERT_TRUE(input_.Click("RewardedVideo/ButtonClose"));
    // The events and the missing overlay are checked after one more frame, which lets the close
    // take effect.
    runner_.Step();
    EXPECT_EQ(events_, (std::vector<std::string>{"shown", "clicked", "completed", "verified", "closed"}));
    EXPECT_EQ(RewardedVideoStandIn::Overlay(), nullptr);
}

TEST_F(StandInVideo, EndsBySkipErrorOrADeclinedOffer) {
    struct Case {
        const char* name;
        Ending ending;
        bool offersAgain;
        bool skip;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"skip", Ending::Close, false, true, {"shown", "skipped", "closed"}},
        // Not released after its error, the video reports its close too.
        {"error", Ending::Error, false, false, {"shown", "error", "closed"}},
        {"offer", Ending::Close, true, false, {"shown", "completed", "verified", "again 1", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through the whole loop, so events of the previous case have to go
        // first.
        events_.clear();
        standIn_.settings.ending = c.ending;
        standIn_.settings.offersAgain = c.offersAgain;
        std::shared_ptr<RewardedVideo> video = LoadVideo();
        ASSERT_NE(video, nullptr);
        Show(*video);
        // Skipped one frame into the video, while the countdown still runs and the skip button is
        // there.
        if (c.skip) {
            ASSERT_TRUE(input_.Click("RewardedVideo/ButtonSkip"));
        }
        // 60 frames are 6 s, past the default countdown of 5 s, so a video that was not skipped
        // reaches its ending.
        runner_.Step(60);
        // A skipped video may have taken its overlay down by now; then Shown is false and no click
        // is tried.
        if (Shown("ButtonClose")) {
            ASSERT_TRUE(input_.Click("RewardedVideo/ButtonClose"));
        }
        runner_.Step();
        EXPECT_EQ(events_, c.events);
        // Released after the events are compared, and followed by a frame, so the next case starts
        // without an overlay.
        video->Release();
        runner_.Step();
        EXPECT_EQ(RewardedVideoStandIn::Overlay(), nullptr);
    }
}

TEST_F(StandInVideo, AFailedLoadAndAReleasedVideo) {
    standIn_.settings.loads = false;
    EXPECT_EQ(LoadVideo(), nullptr);
    EXPECT_EQ(loadError_, "-1,no fill");

    standIn_.settings.loads = true;
    std::shared_ptr<RewardedVideo> video = LoadVideo();
    ASSERT_NE(video, nullptr);
    Show(*video);
    // Released one frame after it was shown, in the middle of its countdown.
    video->Release();
    // 6 s would be enough for the 5 s countdown to end, so a "completed" from the released video
    // would show up in `events_`.
    runner_.Step(60);
    EXPECT_EQ(events_, std::vector<std::string>{"shown"}) << "a released video reports nothing more";
    EXPECT_EQ(RewardedVideoStandIn::Overlay(), nullptr);
}

TEST_F(StandInVideo, DrawsAFullScreenVideoWithItsButtons) {
    std::shared_ptr<RewardedVideo> video = LoadVideo();
    ASSERT_NE(video, nullptr);
    Show(*video);
    runner_.Step(3);
    auto renderer = wf::SdlRenderer::CreateOffscreen(360, 640);
    ASSERT_TRUE(renderer);
    wf::Presenter presenter(runner_.GetEngine(), *renderer);
    presenter.DrawFrame();
    // The picture goes to the working directory and stays there after the test, for a look by eye.
    const std::string file = (std::filesystem::current_path() / "rewarded_video.png").string();
    ASSERT_TRUE(renderer->SavePng(file));
    std::printf("video screenshot: %s\n", file.c_str());
    // Takes canvas coordinates, not pixels: y = 800 below lies outside an image 640 pixels high
    // until CanvasToPixels scales it.
    auto at = [&](float x, float y) {
        wf::Vec2 p = renderer->CanvasToPixels({x, y});
        return renderer->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Red is 0x0B / 255, about 0.043, and blue 0x14 / 255, about 0.078. The tolerance of 0.03
    // allows for some 7 steps out of 255.
    const wf::Color backdrop = *wf::Color::FromHex("#0B0714");
    const wf::Color corner = at(8, 8);
    EXPECT_NEAR(corner.r, backdrop.r, 0.03f);
    EXPECT_NEAR(corner.b, backdrop.b, 0.03f);
    // 0x2A / 255 is about 0.165, roughly 0.12 above the backdrop's red. With a tolerance of 0.03
    // the check cannot pass on bare backdrop.
    const wf::Color panel = at(80, 800);
    EXPECT_NEAR(panel.r, 0x2A / 255.0f, 0.03f) << "the picture";
}

}  // namespace
