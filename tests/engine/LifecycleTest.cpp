/*
 * Checks the order in which the engine calls components as objects are loaded, activated, paused
 * and destroyed. Recorder components write each callback to a shared journal as
 * "<label>.<callback>", and the tests compare that list with the expected sequence. The journal
 * keeps growing until it is cleared, so a test clears it just before the steps it wants to see.
 * Time moves only through the headless runner's Step, which makes delays exact counts of frames.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Application.h"
#include "engine/Log.h"

using namespace wf;
using namespace wf::test;
using Lines = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // The component types have to be registered before the scene file that uses them is
        // loaded.
        RegisterTestComponents();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // scene's objects being there.
        ASSERT_TRUE(runner.LoadSceneFile(TemplatePath("Lifecycle.json")));
    }
    // Each step is a quarter of a second, so a delay of 0.5 takes two steps.
    HeadlessRunner runner{0.25};
};

TEST_F(Lifecycle, EveryWakeOfASceneRunsBeforeAnyStart) {
    // Loading between frames wakes at once; starts wait for the frame.
    EXPECT_EQ(Journal(), (Lines{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "D.Awake"}));
    Journal().clear();
    runner.Step();
    // All starts run before the first update of the same frame. C is missing because its object is
    // inactive, and D because its component is disabled.
    EXPECT_EQ(Journal(), (Lines{"A.Start", "B.Start", "A.Update", "B.Update"}));
    EXPECT_TRUE(runner.Find("A")->GetComponent<Recorder>()->IsStarted());

    Journal().clear();
    runner.Find("C")->SetActive(true);  // first activation wakes, start comes with the next frame
    EXPECT_EQ(Journal(), (Lines{"C.Awake", "C.OnEnable"}));
    runner.Step();
    EXPECT_EQ(JournalOf("C."), (Lines{"C.Awake", "C.OnEnable", "C.Start", "C.Update"}));
    EXPECT_TRUE(JournalOf("D.").empty());  // disabled: woken once, never enabled
}

TEST_F(Lifecycle, ActivationChangesEnableAndDisable) {
    runner.Step();
    Journal().clear();
    GameObject* a = runner.Find("A");
    a->SetActive(false);
    // Deactivating the parent disables the child as well, parent first. The child keeps its own
    // flag, which is why ActiveSelf stays true below while ActiveInHierarchy turns false.
    EXPECT_EQ(Journal(), (Lines{"A.OnDisable", "B.OnDisable"}));
    EXPECT_FALSE(runner.Find("A/B")->ActiveInHierarchy());
    EXPECT_TRUE(runner.Find("A/B")->ActiveSelf());
    runner.Step();
    EXPECT_EQ(Journal().size(), 2u);  // no updates while inactive

    Journal().clear();
    // B is already inactive through its parent, so clearing its own flag calls nothing.
    runner.Find("A/B")->SetActive(false);
    a->SetActive(true);  // B stays out: its own flag is off
    EXPECT_EQ(Journal(), (Lines{"A.OnEnable"}));
    runner.Find("A/B")->SetActive(true);
    runner.Step();  // no second Awake or Start
    EXPECT_EQ(Journal(), (Lines{"A.OnEnable", "B.OnEnable", "A.Update", "B.Update"}));

    Journal().clear();
    Recorder* d = runner.Find("D")->GetComponent<Recorder>();
    d->SetEnabled(true);
    runner.Find("A")->GetComponent<Recorder>()->SetEnabled(false);
    runner.Step();
    // Enabling and disabling call back at once, before the step. D was never enabled until now, so
    // its one Start comes in this frame, ahead of the updates. Only A's component was disabled,
    // not its object, so the child B still updates.
    EXPECT_EQ(Journal(), (Lines{"D.OnEnable", "A.OnDisable", "D.Start", "B.Update", "D.Update"}));
}

TEST_F(Lifecycle, DestroyWaitsForItsDelayAndTheEndOfTheFrame) {
    runner.Step();
    GameObject* a = runner.Find("A");
    // Handles do not keep their target alive. They are taken here so that the test can ask about
    // the objects after they are gone, when the plain pointer must no longer be used.
    Handle<GameObject> handle = a;
    Handle<Recorder> b = runner.Find("A/B")->GetComponent<Recorder>();
    runner.GetEngine().Destroy(a, 0.5f);
    Journal().clear();
    runner.Step();  // a quarter second later: still there
    EXPECT_TRUE(handle.IsAlive());
    EXPECT_EQ(JournalOf("A."), (Lines{"A.Update"}));
    runner.Step();  // half a second later: updates, then destroyed at the end of the frame
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(b.Get(), nullptr);
    EXPECT_EQ(runner.Find("A"), nullptr);
    // The journal covers both steps, hence the two rounds of updates. On destruction the whole
    // subtree is disabled before any OnDestroy runs, parents first in both passes.
    EXPECT_EQ(Journal(), (Lines{"A.Update", "B.Update", "A.Update", "B.Update", "A.OnDisable", "B.OnDisable",
                                "A.OnDestroy", "B.OnDestroy"}));

    // Scaled time: a stopped clock never reaches the delay.
    GameObject* d = runner.Find("D");
    runner.GetEngine().Destroy(d, 0.1f);
    Time::SetTimeScale(0);
    // Eight steps would be two seconds of normal time, far more than the delay of 0.1. Once the
    // scale is back at 1, a single quarter second is enough.
    runner.Step(8);
    EXPECT_NE(runner.Find("D"), nullptr);
    Time::SetTimeScale(1);
    runner.Step();
    EXPECT_EQ(runner.Find("D"), nullptr);
}

TEST_F(Lifecycle, DestroyDuringAFrameIsAppliedAtItsEnd) {
    runner.Step();
    Journal().clear();
    Recorder* a = runner.Find("A")->GetComponent<Recorder>();
    Engine& engine = runner.GetEngine();
    // The callback runs in the middle of A's update, while the engine is still walking the
    // components. The child can still be found there, and B even gets its update before both are
    // destroyed.
    a->onUpdate = [&](Recorder& self) {
        LogCapture log;
        engine.DestroyImmediate(&self.Owner());  // unsafe now: queued instead
        EXPECT_TRUE(log.Contains("destroyed at the end of the frame"));
        EXPECT_NE(engine.Find("A/B"), nullptr);
        self.onUpdate = nullptr;
    };
    runner.Step();
    EXPECT_EQ(Journal(), (Lines{"A.Update", "B.Update", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
    // Between frames DestroyImmediate is immediate, components alone too.
    Journal().clear();
    // D's component was never enabled, so there is no OnDisable before its OnDestroy. The object
    // itself survives with no components.
    engine.DestroyImmediate(engine.Find("D")->GetComponent<Recorder>());
    EXPECT_EQ(Journal(), (Lines{"D.OnDestroy"}));
    EXPECT_EQ(engine.Find("D")->ComponentCount(), 0u);
}

TEST(Engine, UpdatePriorityOrdersUpdatesAcrossObjects) {
    RegisterTestComponents();
    HeadlessRunner runner;
    Engine& engine = runner.GetEngine();
    // The objects are created as late, first, middle, so creation order alone could not produce
    // the expected result. Lower priorities update earlier.
    auto add = [&](const char* label, int priority) {
        auto* r = engine.CreateObject(label)->AddComponent<Recorder>();
        r->label = label;
        r->SetUpdatePriority(priority);
        return r;
    };
    add("late", 10);
    add("first", -5);
    Recorder* middle = add("middle", 0);
    // This step takes the starts out of the way, so that the journal compared below holds updates
    // only.
    runner.Step();
    Journal().clear();
    runner.Step();
    EXPECT_EQ(Journal(), (Lines{"first.Update", "middle.Update", "late.Update"}));
    // A priority changed at run time counts from the next frame: 20 moves middle behind late,
    // which has 10.
    middle->SetUpdatePriority(20);
    Journal().clear();
    runner.Step();
    EXPECT_EQ(Journal(), (Lines{"first.Update", "late.Update", "middle.Update"}));
}

TEST(Engine, PauseReachesEnabledComponentsAndStopsTheLoopUnlessRunningInBackground) {
    RegisterTestComponents();
    HeadlessRunner runner;
    Engine& engine = runner.GetEngine();
    auto* r = engine.CreateObject("P")->AddComponent<Recorder>();
    r->label = "P";
    int inputs = 0;
    engine.AddHook(FramePhase::Input, [&] { ++inputs; });
    runner.Step();
    Journal().clear();
    engine.SetPaused(true);
    engine.SetPaused(true);  // told once
    runner.Step(3);
    EXPECT_EQ(Journal(), (Lines{"P.Pause"}));
    // One step before the pause and three during it make 4 runs of the input hook, while the
    // component got no update in those three.
    EXPECT_EQ(inputs, 4);  // input still flows, so the window can see it come back
    Application::SetRunInBackground(true);
    runner.Step();
    // The setting is static and would carry over into other tests, so it is reset straight after
    // the one step that needs it. That step accounts for the single P.Update.
    Application::SetRunInBackground(false);
    engine.SetPaused(false);
    EXPECT_EQ(Journal(), (Lines{"P.Pause", "P.Update", "P.Resume"}));
}
