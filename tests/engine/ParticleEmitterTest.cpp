// Particle emitter: emission counts over cycles, per-particle finish and stop
// events, stop versus clear, the pool's cap, the attractor, drawing, templates.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/HeadlessRunner.h"
#include "engine/Template.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/RegisterFx.h"
#include "engine/render/Canvas.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Presenter.h"
#include "engine/ShapeRecorder.h"

namespace wf {
namespace {

// Each test sets the emitter's fields while its host is still inactive, calls Start and then steps
// the runner by a fixed 0.05 s. The two counters total the events seen so far, so a test can tell
// a finished particle from a stopped emitter.
class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() {
        ComponentRegistry::Register<Canvas>("Canvas");
        RegisterFx();
        GameObject* canvas = runner.GetEngine().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* host = runner.GetEngine().CreateObject("Emitter", canvas);
        host->SetActive(false);  // set up before it wakes and plays
        emitter = host->AddComponent<ParticleEmitter>();
        emitter->particleFinished.AddListener([this] { ++finished; });
        emitter->stopped.AddListener([this] { ++stops; });
    }
    // Waking the host is what starts play; no test here calls Play for the first cycle. Fields
    // must be set before this, or the first cycle would begin on the defaults.
    void Start() { emitter->Owner().SetActive(true); }

    // Twenty steps make one second, the figure behind the step counts in these tests.
    HeadlessRunner runner{0.05};
    ParticleEmitter* emitter = nullptr;
    int finished = 0;
    int stops = 0;
};

TEST_F(ParticleTest, OneCycleEmitsItsBurstAndRateThenStopsOnce) {
    emitter->loop = false;
    emitter->duration = 1;
    emitter->rateOverTime = 10;
    emitter->burst = 3;
    emitter->lifetime = 0.5f;
    Start();
    EXPECT_TRUE(emitter->IsPlaying());
    // A rate of 10 per second adds half a particle per 0.05 s step, so fractions must carry over
    // between steps: 20 steps give 10 particles on top of the burst of 3.
    runner.Step(20);  // the whole cycle
    EXPECT_FALSE(emitter->IsEmitting());
    EXPECT_TRUE(emitter->IsPlaying()) << "still playing while its particles fly";
    EXPECT_EQ(stops, 0);
    // The last particle leaves at about 1 s and lives 0.5 s, so it is gone by 1.5 s. That is step
    // 30 of the 31 run so far, with one step to spare for rounding.
    runner.Step(11);
    EXPECT_EQ(finished, 13) << "3 at the start and 10 over the second";
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(emitter->IsPlaying());
    runner.Step(20);
    EXPECT_EQ(finished, 13);
    EXPECT_EQ(stops, 1) << "once";

    // Replaying must reset the cycle's clock and its burst, so the same 31 steps add another 13
    // finishes and one more stop.
    emitter->Play();  // a new cycle
    runner.Step(31);
    EXPECT_EQ(finished, 26);
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleTest, StopLetsParticlesInFlightFinish) {
    emitter->loop = true;
    emitter->duration = 0.5f;
    emitter->rateOverTime = 20;
    emitter->burst = 1;
    emitter->lifetime = 0.3f;
    Start();
    runner.Step(20);  // two cycles: 2 bursts and 20 by rate
    size_t flying = emitter->ParticleCount();
    EXPECT_GT(flying, 0u);
    int before = finished;
    emitter->Stop();
    // Stop ends IsPlaying at once even with particles in flight, unlike a cycle that runs out by
    // itself and counts as playing until its last particle is gone.
    EXPECT_FALSE(emitter->IsPlaying()) << "stopped at once";
    // Ten steps are 0.5 s, longer than the 0.3 s life of the youngest particle, so all those in
    // flight run out.
    runner.Step(10);
    EXPECT_EQ(finished - before, static_cast<int>(flying)) << "each particle in flight finished";
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(emitter->ParticleCount(), 0u);
}

TEST_F(ParticleTest, ClearDropsParticlesWithoutTheirEvents) {
    emitter->rateOverTime = 100;
    emitter->lifetime = 10;
    Start();
    // 100 per second over 0.05 s is 5 particles a step, so 25 after five steps. With a 10 s life
    // none of them can finish by itself, so a finish event could come only from Clear.
    runner.Step(5);
    EXPECT_EQ(emitter->ParticleCount(), 25u);
    emitter->Clear();
    EXPECT_EQ(emitter->ParticleCount(), 0u);
    EXPECT_TRUE(emitter->IsPlaying()) << "clearing does not stop emission";
    emitter->Stop();
    runner.Step();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(stops, 1) << "nothing left in flight: stopped";

    emitter->Owner().SetActive(false);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(ParticleTest, PoolCapsTheParticlesAlive) {
    emitter->maxParticles = 5;
    emitter->rateOverTime = 1000;
    emitter->lifetime = 10;
    Start();
    // Each step asks for 1000 * 0.05 = 50 particles, but the pool holds 5. The 10 s life outlasts
    // this half second, so no slot comes free and the count stays exactly at the cap.
    runner.Step(10);
    EXPECT_EQ(emitter->ParticleCount(), 5u);
}

TEST_F(ParticleTest, ParticlesLandOnTheAttractorAsTheyFinish) {
    GameObject* target = runner.GetEngine().CreateObject("Target", emitter->Owner().Parent());
    target->Transform().anchoredPosition = {200, 300};  // canvas (560, 940); the emitter sits at (360, 640)
    emitter->attractor = target;
    emitter->rateOverTime = 0;
    emitter->burst = 1;
    emitter->lifetime = 1;
    emitter->startSpeed = 400;
    emitter->loop = false;
    // The burst comes at the start of a cycle, so a 2 s cycle keeps a single particle in the
    // picture for the 21 steps run here.
    emitter->duration = 2;
    int landed = 0;
    emitter->particleFinished.AddListener([&] { ++landed; });
    test::ShapeRecorder renderer;
    // The presenter has to exist before the steps, because each step then draws a frame into the
    // recorder.
    Presenter presenter(runner.GetEngine(), renderer);
    Start();
    // The newborn particle is drawn at the emitter itself, before any movement, so its age is zero
    // on this first frame.
    runner.Step();
    ASSERT_EQ(renderer.shapes.size(), 1u);
    EXPECT_NEAR(renderer.shapes[0].centre.x, 360, 0.01);
    EXPECT_NEAR(renderer.shapes[0].centre.y, 640, 0.01);
    runner.Step(10);  // half its life: between its own path (straight up) and the target
    // At age 0.5 s its own path has climbed 400 * 0.5 = 200 units to (360, 840). The attractor
    // then pulls it a quarter of the way to (560, 940), which gives (410, 865); a quarter is the
    // square of half its life.
    Vec2 half = renderer.shapes.back().centre;
    EXPECT_NEAR(half.x, 360 + (560 - 360) * 0.25f, 0.5);
    EXPECT_NEAR(half.y, 640 + 200 + (940 - 840) * 0.25f, 0.5);
    runner.Step(9);
    // At 0.95 of its life the particle is one step short of the target, hence the wide tolerance
    // of 25 units.
    Vec2 last = renderer.shapes.back().centre;
    EXPECT_NEAR(last.x, 560, 25);
    EXPECT_NEAR(last.y, 940, 25);
    runner.Step();
    EXPECT_EQ(landed, 1);
}

TEST_F(ParticleTest, ListenersMayRestartTheEmitter) {
    emitter->loop = false;
    emitter->duration = 0.1f;
    emitter->burst = 2;
    emitter->rateOverTime = 0;
    emitter->lifetime = 0.1f;
    int restarts = 0;
    emitter->stopped.AddListener([&] {
        // The first two stops start a new cycle and the third does not, so three cycles of 2
        // particles make the 6 finishes expected below.
        if (++restarts < 3) emitter->Play();
    });
    // This listener was added after the fixture's counting one. Clearing on the first finish must
    // not cost the second particle of the same step its own event.
    emitter->particleFinished.AddListener([&] { emitter->Clear(); });
    Start();
    runner.Step(20);
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(finished, 6) << "every particle of one step finishes before a listener clears";
}

TEST(ParticleTemplateTest, EmitterFromATemplateFliesToItsAttractor) {
    ComponentRegistry::Register<Canvas>("Canvas");
    RegisterFx();
    auto scene = Template::Parse(R"({"name": "Scene", "children": [{"name": "Canvas",
        "components": [{"type": "Canvas"}],
        "children": [
          {"name": "Boss"},
          {"name": "Stream", "components": [{"type": "ParticleEmitter", "fields": {
             "rateOverTime": 4, "lifetime": 0.5, "startSize": 40, "texture": "Art/Monsters/ColorBubble",
             "attractor": "Canvas/Boss", "spreadAngle": 30}}]}]}]})",
                                 "test");
    ASSERT_NE(scene, nullptr);
    HeadlessRunner runner(0.25);
    runner.GetEngine().LoadScene(scene, "Fx");
    // The attractor is written as a path in the template and must have become a reference to the
    // Boss object by the time the scene is loaded.
    auto* stream = runner.Find("Canvas/Stream")->GetComponent<ParticleEmitter>();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->attractor.Get(), runner.Find("Canvas/Boss"));
    NullRenderer renderer;
    Presenter presenter(runner.GetEngine(), renderer);
    // Each 0.25 s step adds one particle at 4 per second, and a 0.5 s life leaves only a couple
    // alive, each drawn with one call in the last frame.
    runner.Step(4);
    EXPECT_TRUE(stream->IsPlaying()) << "plays when it wakes";
    EXPECT_EQ(renderer.drawCalls, static_cast<int>(stream->ParticleCount()));
    EXPECT_GT(renderer.drawCalls, 0);
}

}  // namespace
}  // namespace wf
