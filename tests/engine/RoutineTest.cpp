/*
 * Runs coroutine routines on a headless engine with a fixed time step and checks on which frame
 * each one resumes. A Recorder component starts the routines, which run at once up to their first
 * wait and are then resumed by the runner's steps. The tests cover scaled and real waits, nesting,
 * the ways a routine ends, and what happens when one throws or cannot start.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Log.h"

using namespace wf;
using namespace wf::test;

namespace {

// Counts frames until a wait is over.
Routine WaitThenMark(std::function<Routine()> wait, int64_t& resumedAt) {
    // The wait is passed as a factory, so it is created only when this routine runs. The result
    // goes through a reference, which the caller must keep alive until the routine ends.
    co_await wait();
    resumedAt = Time::FrameCount();
}

// Wrapping both kinds of wait as a Routine gives them one type, so a single function object can
// return either.
Routine Scaled(double s) { co_await WaitForSeconds(s); }
Routine Real(double s) { co_await WaitForSecondsRealtime(s); }

struct TimingCase {
    const char* name;
    float timeScale;
    bool realtime;
    double seconds;
    int64_t expectedFrame;  // -1: never within 40 frames
};

}  // namespace

TEST(Routines, WaitsFollowScaledAndRealTime) {
    // With 0.25 s steps, 1 s takes 4 frames at scale 1, but 2 at scale 2, where each frame counts
    // for 0.5 s. Real waits take 4 frames whatever the scale, and a zero wait still gives up one
    // frame.
    const TimingCase cases[] = {
        {"scaled at 1", 1, false, 1.0, 4},   {"scaled at 2", 2, false, 1.0, 2},
        {"scaled at 0", 0, false, 1.0, -1},  {"zero seconds", 1, false, 0.0, 1},
        {"real at 0", 0, true, 1.0, 4},      {"real at 2", 2, true, 1.0, 4},
        {"odd step sum", 1, false, 0.75, 3},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterTestComponents();
        HeadlessRunner runner(0.25);
        auto* r = runner.GetEngine().CreateObject("R")->AddComponent<Recorder>();
        Time::SetTimeScale(c.timeScale);
        int64_t resumedAt = -1;
        double seconds = c.seconds;
        bool realtime = c.realtime;
        // The lambda captures copies, so the wait does not depend on the loop's variables.
        r->StartRoutine(WaitThenMark([=] { return realtime ? Real(seconds) : Scaled(seconds); }, resumedAt));
        runner.Step(40);
        EXPECT_EQ(resumedAt, c.expectedFrame);
    }
}

TEST(Routines, ResumeOncePerFrameAndEndWithTheirComponent) {
    RegisterTestComponents();
    HeadlessRunner runner(0.1);
    Engine& engine = runner.GetEngine();
    GameObject* o = engine.CreateObject("R");
    auto* r = o->AddComponent<Recorder>();
    int ticks = 0, other = 0;
    bool flag = false;
    std::vector<std::string> steps;
    // The counter captures nothing and takes its number by reference, so the running coroutine
    // needs only that variable to live on, not the lambda.
    auto counter = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    };
    RoutineId a = r->StartRoutine(counter(ticks));
    r->StartRoutine(counter(other));
    auto sequence = [&]() -> Routine {
        steps.push_back("begin");
        co_await WaitUntil([&] { return flag; });
        steps.push_back("flag");
        // The lambda is a temporary, but it lives until this whole co_await expression ends, so
        // its captures stay valid across the inner wait.
        co_await [&]() -> Routine {  // a sub-routine runs to its end as part of its caller
            steps.push_back("inner");
            co_await WaitForSeconds(0.2);
            steps.push_back("inner done");
        }();
        steps.push_back("end");
    };
    r->StartRoutine(sequence());
    EXPECT_EQ(ticks, 1);  // ran at once up to its first wait
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
    runner.Step(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(other, 4);
    flag = true;
    // Once the flag holds, the routine runs on through "flag" and into the inner routine within
    // this one frame, up to the 0.2 s wait, which takes the next two.
    runner.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "flag", "inner"}));
    runner.Step(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "flag", "inner", "inner done", "end"}));

    r->StopRoutine(a);
    EXPECT_FALSE(r->IsRoutineRunning(a));
    runner.Step();
    // One run at the start and six steps make 7; the stopped counter misses the seventh step while
    // the other goes on to 8.
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(other, 8);

    r->SetEnabled(false);  // disabling the component alone keeps routines going
    runner.Step();
    EXPECT_EQ(other, 9);
    o->SetActive(false);  // deactivating the object ends them
    o->SetActive(true);
    runner.Step();
    EXPECT_EQ(other, 9);
    EXPECT_EQ(engine.RoutineCount(), 0u);

    // Starting works although the component is still disabled, because only the object's activity
    // matters. This first run takes the count from 9 to 10.
    r->StartRoutine(counter(other));
    engine.Destroy(o);
    runner.Step(2);
    EXPECT_EQ(other, 11);  // one in the frame of the destroy, none after
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST(Routines, RefusedOnInactiveObjectsAndLoggedWhenThrowing) {
    RegisterTestComponents();
    HeadlessRunner runner;
    GameObject* o = runner.GetEngine().CreateObject("Off");
    auto* r = o->AddComponent<Recorder>();
    LogCapture log;
    auto thrower = []() -> Routine {
        // Waiting a frame first moves the throw out of StartRoutine and into the engine's step,
        // which must log it and drop the routine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    r->StartRoutine(thrower());
    runner.Step();
    EXPECT_TRUE(log.Has("Routine ended by an exception: boom"));
    EXPECT_EQ(runner.GetEngine().RoutineCount(), 0u);
    o->SetActive(false);
    // A refused start returns 0 instead of a routine's id.
    EXPECT_EQ(r->StartRoutine(thrower()), 0u);
    EXPECT_TRUE(log.Contains("\"Off\" is not active"));
}
