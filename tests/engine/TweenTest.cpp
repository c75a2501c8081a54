// Tweens on the engine's injected clock: values at chosen times, easing curves,
// sequences and parallel groups, loops, complete versus kill, destroyed targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace wf {
namespace {

// Frames of a quarter second: exact in binary, below the engine's cap on one frame.
constexpr double kFrame = 0.25;

// Gives each test a new engine with quarter-second frames, one object to animate, a float to tween
// and a list of the callbacks that ran. Tweens write to value and calls through captured this.
class TweenTest : public ::testing::Test {
protected:
    // Stands first because the initialiser of go already uses the engine.
    HeadlessRunner runner{kFrame};
    GameObject* go = runner.GetEngine().CreateObject("Go");
    float value = 0;
    std::vector<std::string> calls;

    // The target is go, so completing, killing or destroying by go reaches this tween too. The
    // getter supplies the start value unless From sets one. The manager frees a tween once it has
    // finished, so the returned reference is good only while it plays; keep its Id to ask about it
    // later.
    ValueTween<float>& FloatTo(float to, float duration) {
        return Tweens::Value<float>(
            go, [this] { return value; }, [this](const float& v) { value = v; }, to, duration);
    }
    // The text is captured by value because the callback runs long after this call has returned.
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    // Adding 0.5 rounds to the nearest whole frame before the cast cuts off the fraction: 1.25 s
    // gives 5.5 and so 5 steps. The division uses kFrame, so this holds only while the runner
    // keeps that frame length.
    void Seconds(double s) { runner.Step(static_cast<int>(s / kFrame + 0.5)); }
};

struct EaseCase {
    Ease ease;
    float quarter, half, threeQuarters;
};

TEST(EasingTest, CurvesAtChosenPoints) {
    // Reference values of the standard curves.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InSine, 0.076120f, 0.292893f, 0.617317f},
        {Ease::OutSine, 0.382683f, 0.707107f, 0.923880f},
        {Ease::InOutSine, 0.146447f, 0.500000f, 0.853553f},
        {Ease::InQuad, 0.062500f, 0.250000f, 0.562500f},
        {Ease::OutQuad, 0.437500f, 0.750000f, 0.937500f},
        {Ease::InOutQuad, 0.125000f, 0.500000f, 0.875000f},
        {Ease::InCubic, 0.015625f, 0.125000f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875000f, 0.984375f},
        {Ease::InOutCubic, 0.062500f, 0.500000f, 0.937500f},
        {Ease::InQuart, 0.003906f, 0.062500f, 0.316406f},
        {Ease::OutQuart, 0.683594f, 0.937500f, 0.996094f},
        {Ease::InOutQuart, 0.031250f, 0.500000f, 0.968750f},
        {Ease::InQuint, 0.000977f, 0.031250f, 0.237305f},
        {Ease::OutQuint, 0.762695f, 0.968750f, 0.999023f},
        {Ease::InOutQuint, 0.015625f, 0.500000f, 0.984375f},
        {Ease::InExpo, 0.005524f, 0.031250f, 0.176777f},
        {Ease::OutExpo, 0.823223f, 0.968750f, 0.994476f},
        {Ease::InOutExpo, 0.015625f, 0.500000f, 0.984375f},
        {Ease::InCirc, 0.031754f, 0.133975f, 0.338562f},
        {Ease::OutCirc, 0.661438f, 0.866025f, 0.968246f},
        {Ease::InOutCirc, 0.066987f, 0.500000f, 0.933013f},
        {Ease::InBack, -0.064137f, -0.087698f, 0.182590f},
        {Ease::OutBack, 0.817410f, 1.087697f, 1.064137f},
        {Ease::InOutBack, -0.099682f, 0.500000f, 1.099682f},
        {Ease::InElastic, -0.005524f, -0.015625f, 0.088388f},
        {Ease::OutElastic, 0.911612f, 1.015625f, 1.005524f},
        {Ease::InOutElastic, 0.011969f, 0.500000f, 0.988031f},
        {Ease::InBounce, 0.027344f, 0.234375f, 0.527344f},
        {Ease::OutBounce, 0.472656f, 0.765625f, 0.972656f},
        {Ease::InOutBounce, 0.117188f, 0.500000f, 0.882812f},
    };
    // Takes InOutBounce as the last value of the enum. A curve added behind it has to take its
    // place here, or the check no longer covers every curve.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(Ease::InOutBounce) + 1) << "every curve has a row";
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // Names have to survive the way there and back for every curve.
        EXPECT_EQ(EaseFromName(EaseName(c.ease)), c.ease);
        // The two ends are compared exactly, unlike the points between: a tween has to land on its
        // target without a rounding error. The table has six decimals, hence the tolerance of
        // 1e-5.
        EXPECT_EQ(Evaluate(c.ease, 0), 0.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 1e-5);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5);
        EXPECT_NEAR(Evaluate(c.ease, 0.75f), c.threeQuarters, 1e-5);
        EXPECT_EQ(Evaluate(c.ease, 1), 1.0f);
        EXPECT_EQ(Evaluate(c.ease, 2), 1.0f) << "clamped";
    }
    // The lookup respects upper and lower case, and an unknown name gives an empty optional
    // instead of some default curve.
    EXPECT_FALSE(EaseFromName("outquad").has_value());
}

TEST_F(TweenTest, ValueFollowsTheEasedCurveFrameByFrame) {
    FloatTo(100, 1).SetEase(Ease::InOutCubic);
    std::vector<float> seen;
    // Four frames make up the full second; the fifth shows that the value then stays.
    for (int i = 0; i < 5; ++i) {
        runner.Step();
        seen.push_back(value);
    }
    // InOutCubic at a quarter is 4 * 0.25^3 = 0.0625, which is 6.25 on the way from 0 to 100.
    EXPECT_NEAR(seen[0], 6.25f, 1e-3);
    EXPECT_NEAR(seen[1], 50, 1e-3);
    EXPECT_NEAR(seen[2], 93.75f, 1e-3);
    EXPECT_EQ(seen[3], 100);
    EXPECT_EQ(seen[4], 100);
    EXPECT_EQ(TweenManager::For(runner.GetEngine()).ActiveCount(), 0u) << "freed once finished";
}

TEST_F(TweenTest, TransformTweensReadTheirStartWhenTheyBegin) {
    go->Transform().anchoredPosition = {10, 20};
    Tweens::LocalMove(*go, {110, -80, 5}, 1).SetEase(Ease::Linear);
    Tweens::Scale(*go, 3, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Tweens::Rotate(*go, 90, 0.5f).SetEase(Ease::Linear);
    Seconds(0.25);  // during the delay, the scale changes from elsewhere: the tween starts from it
    go->Transform().localScale = {2, 2, 2};
    Seconds(0.25);
    // Halfway through the move: x goes from 10 to 110 and stands at 60, y from 20 to -80 and
    // stands at -30, z from 0 to 5 and stands at 2.5.
    EXPECT_EQ(go->LocalPosition(), (Vec3{60, -30, 2.5f}));
    EXPECT_EQ(go->Transform().rotation, 90);
    // The delay of 0.5 s ends exactly here, so the scale still has the value set from outside.
    EXPECT_EQ(go->Transform().localScale.x, 2);
    Seconds(0.25);
    // A quarter of the way from 2 to 3. A start read when the tween was made would have been the
    // old scale and given another value.
    EXPECT_EQ(go->Transform().localScale, (Vec3{2.25f, 2.25f, 2.25f}));
    Seconds(1);
    EXPECT_EQ(go->LocalPosition(), (Vec3{110, -80, 5}));
    EXPECT_EQ(go->Transform().localScale, (Vec3{3, 3, 3}));

    // Only x and y are reset; z keeps the 5 from the first move, and neither one-axis tween
    // touches it.
    go->Transform().anchoredPosition = {0, 0};
    Tweens::LocalMoveX(*go, 40, 0.5f).SetEase(Ease::Linear);
    Tweens::LocalMoveY(*go, -40, 0.5f).SetEase(Ease::Linear);
    Seconds(0.25);
    EXPECT_EQ(go->LocalPosition(), (Vec3{20, -20, 5})) << "two one-axis moves do not fight";
}

TEST_F(TweenTest, FadeTargetsTheImage) {
    Image* image = go->AddComponent<Image>();
    Tweens::Fade(*image, 0, 1).SetEase(Ease::Linear);
    Seconds(0.25);
    EXPECT_EQ(image->color.a, 0.75f);
    // CompleteAll returns how many tweens it completed, matched by their target.
    EXPECT_EQ(Tweens::CompleteAll(*go), 0) << "the image is the target, not its object";
    EXPECT_EQ(Tweens::CompleteAll(*image), 1);
    EXPECT_EQ(image->color.a, 0);
}

TEST_F(TweenTest, SliderValueIsHeardByItsListeners) {
    Slider* slider = go->AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    Tweens::SliderValue(*slider, 1, 0.5f).SetEase(Ease::Linear);
    Seconds(0.5);
    // One call for each of the two frames and none for the start value.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));
}

TEST_F(TweenTest, ScaledTimeByDefaultRealTimeOnRequest) {
    float real = 0;
    FloatTo(100, 1).SetEase(Ease::Linear);
    // The empty target ties this tween to no object, so it ends only by finishing or by being
    // completed or killed.
    Tweens::Value<float>({}, [&] { return real; }, [&](const float& v) { real = v; }, 100, 1)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    Time::SetTimeScale(0.5f);
    Seconds(0.5);
    // Half a second of real time at scale 0.5 is 0.25 s of scaled time: a quarter of the way for
    // value, half of it for real.
    EXPECT_EQ(value, 25);
    EXPECT_EQ(real, 50);
    Time::SetTimeScale(0);
    Seconds(0.5);
    EXPECT_EQ(value, 25) << "time scale 0 stops scaled tweens";
    EXPECT_EQ(real, 100);
}

TEST_F(TweenTest, SequencePlaysInOrderJoinsAndIntervals) {
    // The parts lie on one time line: growing from 0 to 0.5 s, and the joined count from 0 to 1 s,
    // as Join starts together with the part before it. The interval begins when the longer of the
    // two ends and lasts to 1.5 s, where the callback runs; shrinking takes the rest up to 2 s.
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::Scale(*go, 2, 0.5f).SetEase(Ease::Linear).OnComplete(Note("grown")))
        .Join(FloatTo(10, 1).SetEase(Ease::Linear).OnComplete(Note("counted")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("callback"))
        .Append(Tweens::Scale(*go, 1, 0.5f).SetEase(Ease::Linear).OnComplete(Note("shrunk")));
    s.OnComplete(Note("sequence"));
    EXPECT_EQ(s.Duration(), 2.0f);
    EXPECT_EQ(TweenManager::For(runner.GetEngine()).ActiveCount(), 1u) << "the parts belong to the sequence";
    EXPECT_EQ(s.Target().Get(), go) << "takes its first part's target";

    Seconds(0.25);
    EXPECT_EQ(go->Transform().localScale.x, 1.5f);
    EXPECT_EQ(value, 2.5f);
    Seconds(1.25);
    // At exactly 1.5 s the callback has run and the shrinking has begun without having moved yet.
    EXPECT_EQ(go->Transform().localScale.x, 2) << "the second scale starts after the interval";
    EXPECT_EQ(calls, (std::vector<std::string>{"grown", "counted", "callback"}));
    Seconds(0.25);
    EXPECT_EQ(go->Transform().localScale.x, 1.5f) << "starts from where the first one ended";
    Seconds(0.25);
    EXPECT_EQ(go->Transform().localScale.x, 1);
    // In the last frame the part reports before the sequence that holds it.
    EXPECT_EQ(calls, (std::vector<std::string>{"grown", "counted", "callback", "shrunk", "sequence"}));
}

TEST_F(TweenTest, PulseOfAScaleSequenceEndsAtItsBase) {
    // A pulse to 1.05 and back whatever the scale was: the 0.1 s and 0.2 s halves.
    runner.SetFrameSeconds(0.05);
    go->Transform().localScale = {1, 1, 1};
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::Scale(*go, 1.05f, 0.1f)).Append(Tweens::Scale(*go, 1, 0.2f));
    // The Id is taken now because the sequence is freed on finishing, after which s must not be
    // used.
    TweenId id = s.Id();
    runner.Step(2);
    EXPECT_FLOAT_EQ(go->Transform().localScale.x, 1.05f);
    runner.Step(4);
    EXPECT_EQ(go->Transform().localScale.x, 1);
    EXPECT_FALSE(TweenManager::For(runner.GetEngine()).IsActive(id)) << "finished in exactly 0.3 s";
}

TEST_F(TweenTest, ParallelGroupStartsEveryPartAtOnce) {
    float other = 0;
    Sequence& p = Tweens::NewParallel(go);
    p.Append(FloatTo(10, 1).SetEase(Ease::Linear))
        .Append(Tweens::Value<float>({}, [&] { return other; }, [&](const float& v) { other = v; }, 4, 0.5f)
                    .SetEase(Ease::Linear))
        .AppendCallback(Note("at start"));
    // In a parallel group Append starts each part at 0, so the duration is that of the longest
    // part: 1 s out of 1 s, 0.5 s and an instant callback.
    EXPECT_EQ(p.Duration(), 1.0f);
    Seconds(0.25);
    EXPECT_EQ(value, 2.5f);
    // Half of this part's own 0.5 s has passed, so it stands at 2 of 4, while value is at a
    // quarter of 10.
    EXPECT_EQ(other, 2);
    EXPECT_EQ(calls, std::vector<std::string>{"at start"});
}

TEST_F(TweenTest, OnlyFreshTweensJoinASequence) {
    LogCapture log;
    auto& started = FloatTo(1, 1);
    // One frame is enough to start the tween, and from then on a sequence refuses it.
    runner.Step();
    Sequence& s = Tweens::NewSequence();
    // The five-second interval keeps the otherwise empty sequence playing, so that it counts as
    // started and not as finished when the next part is offered.
    s.Append(started).AppendInterval(5);
    // An interval takes time but does not count as a part.
    EXPECT_EQ(s.Size(), 0u);
    EXPECT_TRUE(log.Contains("only a tween made this frame"));
    EXPECT_TRUE(started.IsActive()) << "the refused tween plays on by itself";

    runner.Step();  // a started sequence refuses new parts
    s.Append(FloatTo(2, 1));
    EXPECT_TRUE(log.Contains("a sequence that has started cannot change"));
}

TEST_F(TweenTest, LoopsRestartYoyoAndForever) {
    // From fixes the start at 0 for every pass.
    FloatTo(4, 1).From(0).SetEase(Ease::Linear).SetLoops(3).OnComplete(Note("restart"));
    float yoyo = 0;
    // A null getter will do here because From supplies the start.
    Tweens::Value<float>({}, nullptr, [&](const float& v) { yoyo = v; }, 4, 1)
        .From(0)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    Seconds(0.5);
    EXPECT_EQ(value, 2);
    // At 1.25 s both are a quarter into their second pass: the restarted one at 1, the yoyo one on
    // its way back at 4 - 1 = 3.
    Seconds(0.75);
    EXPECT_EQ(value, 1) << "the second pass starts again from the start";
    EXPECT_EQ(yoyo, 3) << "a yoyo pass runs backwards";
    Seconds(1.5);
    EXPECT_TRUE(calls.empty()) << "no callback between loops";
    // The three passes end at 3 s. The yoyo tween finished at 2 s, and its last pass left it at
    // its start value.
    Seconds(0.25);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(yoyo, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"restart"});

    auto& forever = FloatTo(1, 0.5f).From(0).SetLoops(Tween::kForever).OnComplete(Note("never"));
    // Forty passes of half a second, and none of them runs OnComplete.
    Seconds(20);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenTest, LoopingSequenceReplaysItsPartsAndTheirCallbacks) {
    Sequence& s = Tweens::NewSequence(go);
    // The second part has no From, so it reads its start when it begins, where the first part left
    // the value at 1.
    s.Append(FloatTo(1, 0.5f).From(0).SetEase(Ease::Linear).OnComplete(Note("up")))
        .Append(FloatTo(0, 0.5f).SetEase(Ease::Linear).OnComplete(Note("down")));
    s.SetLoops(2).OnComplete(Note("done"));
    Seconds(1.25);
    // At 1.25 s the second pass is halfway through its first part.
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"up", "down"}));
    Seconds(0.75);
    EXPECT_EQ(value, 0);
    // The callbacks of the parts run in every pass, that of the sequence only after the last.
    EXPECT_EQ(calls, (std::vector<std::string>{"up", "down", "up", "down", "done"}));
}

TEST_F(TweenTest, CompleteAllRunsCallbacksKillDoesNot) {
    GameObject* other = runner.GetEngine().CreateObject("Other");
    Tweens::Scale(*go, 2, 1).OnComplete(Note("scale"));
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(*go, 50, 1).OnComplete(Note("move")));
    s.AppendCallback(Note("sequence callback"));
    Tweens::Rotate(*go, 45, 1).SetLoops(Tween::kForever).OnComplete(Note("spin"));
    Tweens::Scale(*other, 5, 10).OnComplete(Note("other"));
    Seconds(0.5);

    // The three are the scale, the sequence and the rotation. The sequence counts once, and
    // matches because it took go as its target from its first part.
    EXPECT_EQ(Tweens::CompleteAll(*go), 3);
    EXPECT_EQ(go->Transform().localScale.x, 2);
    EXPECT_EQ(go->LocalPosition().x, 50);
    EXPECT_EQ(go->Transform().rotation, 45) << "a forever loop completes at the end of its pass";
    // Completing a sequence also runs the callbacks it had not yet reached, in their order on the
    // time line.
    EXPECT_EQ(calls, (std::vector<std::string>{"scale", "move", "sequence callback", "spin"}));
    EXPECT_LT(other->Transform().localScale.x, 5) << "other targets play on";

    Tweens::Scale(*go, 4, 1).OnComplete(Note("killed"));
    Seconds(0.5);
    // Read back instead of written as a number, because the value halfway depends on the default
    // ease.
    float halfway = go->Transform().localScale.x;
    EXPECT_EQ(Tweens::Kill(*go), 1);
    Seconds(1);
    EXPECT_EQ(go->Transform().localScale.x, halfway) << "a killed tween stays where it stood";

    Tweens::KillAll();
    Seconds(1);
    EXPECT_LT(other->Transform().localScale.x, 5);
    EXPECT_EQ(calls.size(), 4u) << "kill runs no callback";
    EXPECT_EQ(TweenManager::For(runner.GetEngine()).ActiveCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetTakesItsTweensWithIt) {
    Tweens::Scale(*go, 2, 1).OnComplete(Note("scale"));
    Sequence& s = Tweens::NewSequence();
    // The sequence has go as its target through its first part, so it disappears with go as well.
    s.Append(Tweens::LocalMoveX(*go, 50, 1)).OnComplete(Note("sequence"));
    auto& unrelated = Tweens::Value<float>({}, nullptr, [this](const float& v) { value = v; }, 1, 10);
    Seconds(0.25);
    Destroy(go);
    Seconds(0.25);
    auto& manager = TweenManager::For(runner.GetEngine());
    EXPECT_EQ(manager.ActiveCount(), 1u);
    EXPECT_TRUE(unrelated.IsActive());
    // By now 1.5 s have passed, longer than both tweens of go would have lasted, so the silence
    // shows that they are gone and not merely unfinished.
    Seconds(1);
    EXPECT_TRUE(calls.empty()) << "no callback for a vanished target";

    // A new object, perhaps at the same address, is not moved by the old tweens.
    GameObject* fresh = runner.GetEngine().CreateObject("Fresh");
    EXPECT_EQ(manager.ActiveCount(fresh), 0u);
    Seconds(0.5);
    EXPECT_EQ(fresh->Transform().localScale.x, 1);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndStartTweens) {
    // A callback that changes scene kills everything, the sequence it runs in included.
    Sequence& s = Tweens::NewSequence(go);
    // The first callback removes the sequence while it is being played, so the manager and the
    // sequence must bear that. The interval and the second callback are then not reached.
    s.AppendCallback([] { Tweens::KillAll(); }).AppendInterval(0.5f).AppendCallback(Note("after kill"));
    TweenId victim = FloatTo(3, 1).OnComplete(Note("victim")).Id();
    Seconds(1);
    EXPECT_FALSE(TweenManager::For(runner.GetEngine()).IsActive(victim));
    EXPECT_TRUE(calls.empty());

    // A part that completes its own sequence's target, and a callback that chains a tween.
    Sequence& t = Tweens::NewSequence(go);
    // The callback completes the very sequence that is running it. The scale jumps to its end and
    // reports, then the sequence's own callback starts a new tween.
    t.AppendCallback([this] { Tweens::CompleteAll(*go); })
        .Append(Tweens::Scale(*go, 3, 1).OnComplete(Note("rest")))
        .OnComplete([this] { FloatTo(7, 0.25f).OnComplete(Note("chained")); });
    Seconds(0.25);
    EXPECT_EQ(go->Transform().localScale.x, 3);
    // "chained" is not here yet although that tween lasts a single frame: a tween made during the
    // update first moves in the next frame.
    EXPECT_EQ(calls, std::vector<std::string>{"rest"});
    Seconds(0.25);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"rest", "chained"}));
}

TEST_F(TweenTest, TweensLeaveWithTheirEngine) {
    // A second engine beside the fixture's, so it can be torn down while calls is still there to
    // be read.
    auto engine = std::make_unique<HeadlessRunner>(kFrame);
    GameObject* o = engine->GetEngine().CreateObject("O");
    Tweens::Scale(*o, 2, 1).OnComplete(Note("never"));
    engine.reset();  // objects and manager go; nothing runs
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace wf
