// The tween presets on the manual clock: each one's value halfway (its easing)
// and at its end (its duration and end value), the pulse whatever the scale was,
// loops, and completing an object's tweens at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/tools/ToolsGlide.h"
#include "engine/HeadlessRunner.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace {

// The times probed below fall on whole frames of this length, for example 0.1 s on frame 4, 0.15 s
// on frame 6 and 0.45 s on frame 18, so no expected value has to allow for part of a frame.
constexpr double kFrame = 0.025;

class ToolsGlideTest : public ::testing::Test {
protected:
    ToolsGlideTest() {
        go->Transform().sizeDelta = {100, 100};
        image = go->AddComponent<wf::Image>();
    }
    // Runs until `seconds` after the preset started (it first moves in the frame after it was made).
    void Until(double seconds) {
        // Turns an absolute time into the frames still to run: after Until(0.3) has run 12 frames,
        // Until(0.45) runs 18 - 12 = 6 more. Adding 0.5 rounds to the nearest frame, since a
        // quotient a hair below 12 would otherwise be cut to 11. The count starts with the
        // fixture, not with the latest preset.
        int frames = static_cast<int>(seconds / kFrame + 0.5) - done;
        runner.Step(frames);
        done += frames;
    }
    size_t Running() { return wf::TweenManager::For(runner.GetEngine()).ActiveCount(go); }

    wf::HeadlessRunner runner{kFrame};
    wf::GameObject* go = runner.GetEngine().CreateObject("Go");
    wf::Image* image = nullptr;
    int done = 0;
};

struct PresetCase {
    const char* name;
    std::function<void(wf::GameObject*)> start;
    std::function<float(wf::GameObject*)> probe;
    double mid;
    float midValue;
    double end;
    float endValue;
};

float ScaleX(wf::GameObject* g) { return g->Transform().localScale.x; }
float PosX(wf::GameObject* g) { return g->LocalPosition().x; }
float PosY(wf::GameObject* g) { return g->LocalPosition().y; }
float Alpha(wf::GameObject* g) { return g->GetComponent<wf::Image>()->color.a; }
// Takes the curve from the engine itself, so the tables check which easing a preset uses and
// between which values, not the curve's own shape.
float Eased(wf::Ease e, float t) { return wf::Evaluate(e, t); }

TEST_F(ToolsGlideTest, EachPresetEasesToItsEndInItsTime) {
    using wf::Ease;
    const PresetCase cases[] = {
        {"GlideMove position", [](auto* g) { ToolsGlide::GlideMove(g, {10, 20, 0}, {110, 220, 0}); }, PosX, 0.5,
         10 + 100 * Eased(Ease::OutExpo, 0.5f), 1.0, 110},
        {"GlideMove scale", [](auto* g) { ToolsGlide::GlideMove(g, {10, 20, 0}, {110, 220, 0}); }, ScaleX, 0.5,
         Eased(Ease::OutBounce, 0.5f), 1.0, 1},
        {"GlideMove2 grows from its scale",
         [](auto* g) {
             g->Transform().localScale = {0.5f, 0.5f, 0.5f};
             ToolsGlide::GlideMove2(g, {0, 0, 0}, {0, 50, 0});
         },
         ScaleX, 0.5, 0.5f + 0.5f * Eased(Ease::OutBounce, 0.5f), 1.0, 1},
        {"GlideScale", [](auto* g) { ToolsGlide::GlideScale(g, {0.5f, 0.5f, 0.5f}, {2, 2, 2}, 1, 0.4f); }, ScaleX, 0.2,
         0.5f + 1.5f * Eased(Ease::InOutCubic, 0.5f), 0.4, 2},
        {"GlideScale2 from any scale",
         [](auto* g) {
             // Far from the expected values: 1.05 after 0.1 s and 1 at the end show that the
             // starting scale has no effect.
             g->Transform().localScale = {3, 3, 3};
             ToolsGlide::GlideScale2(g);
         },
         ScaleX, 0.1, 1.05f, 0.3, 1},
        {"GlideFade", [](auto* g) { ToolsGlide::GlideFade(g, 0.2f, 0.8f, 1, 0.2f); }, Alpha, 0.2, 0.2f, 0.4, 0.8f},
        {"GlideBottomToTop", [](auto* g) { ToolsGlide::GlideBottomToTop(g, 100); }, PosY, 0.15,
         -2000 + 2100 * Eased(Ease::OutQuart, 0.5f), 0.3, 100},
        {"GlideRightToLeft", [](auto* g) { ToolsGlide::GlideRightToLeft(g, -50); }, PosX, 0.15,
         1000 - 1050 * Eased(Ease::OutQuart, 0.5f), 0.3, -50},
    };
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine per case starts the clock at zero and keeps one preset's tweens out of
        // the next one's count.
        wf::HeadlessRunner fresh{kFrame};
        wf::GameObject* g = fresh.GetEngine().CreateObject("Go");
        g->Transform().sizeDelta = {100, 100};
        g->AddComponent<wf::Image>();
        c.start(g);
        fresh.Step(static_cast<int>(c.mid / kFrame + 0.5));
        EXPECT_NEAR(c.probe(g), c.midValue, 1e-3);
        fresh.Step(static_cast<int>((c.end - c.mid) / kFrame + 0.5));
        EXPECT_NEAR(c.probe(g), c.endValue, 1e-4);
        // Another 0.5 s, so a preset that looped would be caught away from its end value or still
        // counted as active.
        fresh.Step(20);
        EXPECT_NEAR(c.probe(g), c.endValue, 1e-4) << "and stays there";
        EXPECT_EQ(wf::TweenManager::For(fresh.GetEngine()).ActiveCount(g), 0u) << "played once";
    }
}

TEST_F(ToolsGlideTest, TheSlideInsKeepTheOtherAxis) {
    go->Transform().anchoredPosition = {40, 60};
    ToolsGlide::GlideBottomToTop(go, 100);
    // Read before a frame has run: the preset puts the object at its starting offset at once.
    EXPECT_FLOAT_EQ(PosX(go), 40);
    EXPECT_FLOAT_EQ(PosY(go), -2000);
    Until(0.3);
    ToolsGlide::GlideRightToLeft(go, -50);
    EXPECT_FLOAT_EQ(PosX(go), 1000);
    EXPECT_FLOAT_EQ(PosY(go), 100);
}

TEST_F(ToolsGlideTest, LoopsRepeatAndForeverNeverEnds) {
    ToolsGlide::GlideScale(go, {0, 0, 0}, {1, 1, 1}, 2, 0.2f);
    Until(0.3);
    EXPECT_NEAR(ScaleX(go), Eased(wf::Ease::InOutCubic, 0.5f), 1e-3) << "halfway through the second play";
    Until(0.45);
    EXPECT_EQ(Running(), 0u);

    ToolsGlide::GlideFade(go, 0.0f, 1.0f, -1, 0.1f);
    // Counted from the fixture's start: 18 frames are done, so 422 - 18 = 404 frames or 10.1 s are
    // left for the fade. That is 50.5 passes of 0.2 s, and half a pass ends at the first alpha, 0.
    Until(10.55);  // 50.5 passes of 0.2 s
    EXPECT_EQ(Running(), 1u);
    EXPECT_NEAR(Alpha(go), 0.0f, 1e-3) << "each pass fades to the first alpha, then to the second";
}

TEST_F(ToolsGlideTest, GlideCompleteJumpsToTheEndAtOnce) {
    ToolsGlide::GlideMove(go, {0, 0, 0}, {300, 100, 0});
    ToolsGlide::GlideScale2(go);
    Until(0.05);
    ASSERT_GT(Running(), 0u);
    // No frame is run after this call, so the end values and the empty count must come from the
    // call itself.
    ToolsGlide::GlideComplete(go);
    EXPECT_FLOAT_EQ(PosX(go), 300);
    EXPECT_FLOAT_EQ(PosY(go), 100);
    EXPECT_FLOAT_EQ(ScaleX(go), 1);
    EXPECT_EQ(Running(), 0u);
}

}  // namespace
