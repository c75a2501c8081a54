/*
 * Checks engine services through their public calls: which links OpenURL refuses, how handles go
 * null with their object, what reparenting tells a component, and when frame hooks run. Tests that
 * need objects build a HeadlessRunner and work on its engine. The last two step it by hand and
 * compare the shared Journal, where Recorder components write their messages, after clearing what
 * setup left there.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Application.h"
#include "engine/Log.h"

using namespace wf;
using namespace wf::test;

TEST(Application, RefusesUrlsThatAreNotWebOrMailLinks) {
    LogCapture log;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ssh://host", "", "http:"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(Application::OpenURL(url));
    }
    EXPECT_TRUE(log.Contains("OpenURL: refused \"file:///etc/passwd\""));
    EXPECT_FALSE(Application::Version().empty());
}

TEST(Handles, SeeDestroyedObjectsAndComponents) {
    RegisterTestComponents();
    HeadlessRunner runner;
    Engine& engine = runner.GetEngine();
    GameObject* parent = engine.CreateObject("Parent");
    GameObject* child = engine.CreateObject("Child", parent);
    Handle<GameObject> h = child;
    Handle<Recorder> r = child->AddComponent<Recorder>();
    Handle<Component> asBase = r;
    EXPECT_EQ(h.Get(), child);
    EXPECT_EQ(asBase.Get(), r.Get());
    engine.DestroyImmediate(parent);  // between frames: at once, children with it
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_FALSE(r);
    EXPECT_FALSE(asBase.IsAlive());
    EXPECT_EQ(Handle<GameObject>().Get(), nullptr);
}

TEST(Tree, ReparentingUnderAnInactiveParentDisablesAndBack) {
    RegisterTestComponents();
    HeadlessRunner runner;
    Engine& engine = runner.GetEngine();
    GameObject* off = engine.CreateObject("Off");
    off->SetActive(false);
    GameObject* mover = engine.CreateObject("Mover");
    mover->AddComponent<Recorder>()->label = "M";
    runner.Step();
    // The step above has journalled the mover's own start and update, so clearing here leaves just
    // what the two SetParent calls cause.
    Journal().clear();
    mover->SetParent(off);
    EXPECT_FALSE(mover->ActiveInHierarchy());
    mover->SetParent(nullptr);
    EXPECT_TRUE(mover->ActiveInHierarchy());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"M.OnDisable", "M.OnEnable"}));
}

TEST(Engine, HooksRunInTheirPhasesAndMayBeRemovedMidFrame) {
    RegisterTestComponents();
    HeadlessRunner runner;
    Engine& engine = runner.GetEngine();
    auto* r = engine.CreateObject("R")->AddComponent<Recorder>();
    r->label = "R";
    std::vector<std::string>& j = Journal();
    HookId render = 0;
    engine.AddHook(FramePhase::Render, [&] { j.push_back("render"); });
    engine.AddHook(FramePhase::Input, [&] { j.push_back("input"); });
    engine.AddHook(FramePhase::PostUpdate, [&] {
        j.push_back("post");
        // The id is captured by reference because the hook it names is added after this one.
        // PostUpdate comes before Render, so "removed" must not appear even in this same frame.
        engine.RemoveHook(render);
    });
    render = engine.AddHook(FramePhase::Render, [&] { j.push_back("removed"); });
    engine.AddHook(FramePhase::PreUpdate, [&] { j.push_back("pre"); });
    j.clear();
    runner.Step();
    // The hooks were added in another order, so the phase alone decides. Start falls inside the
    // first step, after PreUpdate and just before the first Update.
    EXPECT_EQ(j, (std::vector<std::string>{"input", "pre", "R.Start", "R.Update", "post", "render"}));
}
