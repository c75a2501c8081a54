/*
 * Checks how object paths are parsed and followed, how objects move within the tree, how templates
 * and live objects are instantiated, and how one scene replaces another. The tests that need an
 * engine register the test components first, then run a HeadlessRunner and work on its Engine.
 * Panel.json supplies a tree with a Sampler at its root and a Recorder on an inactive object
 * inside. Recorders write their lifecycle calls to the shared Journal, which the scene test clears
 * between frames so that each expected list covers one step.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace wf;
using namespace wf::test;
using Lines = std::vector<std::string>;

namespace {
// Points Resources at the test folder for the life of the object, so that scene names resolve
// there. The destructor sets the asset folder again, even when a failed ASSERT leaves the test
// early; it restores that fixed path, not whichever root was set before.
struct ResourceRoot {
    ResourceRoot() { Resources::SetRoot(std::string(WF_TEST_DIR) + "/engine"); }
    ~ResourceRoot() { Resources::SetRoot(std::string(WF_SOURCE_DIR) + "/assets"); }
};
}  // namespace

TEST(ObjectPath, ParsesOddNamesAndRefusesEmptyOnes) {
    struct Case {
        const char* text;
        bool valid;
        bool absolute;
        Lines names;
    };
    // An empty path is valid and has no names, while an empty name between or after slashes spoils
    // the whole path. A lone slash is absolute and still invalid, so IsAbsolute says nothing about
    // validity. Blanks belong to the name and are not trimmed.
    const Case cases[] = {
        {"View/Popup/Headline/Text", true, false, {"View", "Popup", "Headline", "Text"}},
        {"Popup (Big)/Headline & Title", true, false, {"Popup (Big)", "Headline & Title"}},
        {"/Canvas/ a b ", true, true, {"Canvas", " a b "}},
        {"", true, false, {}},
        {"A//B", false, false, {}},
        {"A/", false, false, {}},
        {"/", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ObjectPath p(c.text);
        EXPECT_EQ(p.IsValid(), c.valid);
        EXPECT_EQ(p.IsAbsolute(), c.absolute);
        // A refused path exposes no names at all, not even the good ones: "A//B" gives an empty
        // list. ToString still returns the text as it was written.
        EXPECT_EQ(p.Names(), c.names);
        EXPECT_EQ(p.ToString(), c.text);
    }
}

TEST(Tree, FindSiblingsAndParents) {
    RegisterTestComponents();
    HeadlessRunner runner;
    Engine& engine = runner.GetEngine();
    auto tpl = Template::LoadFile(TemplatePath("Panel.json"));
    ASSERT_TRUE(tpl);
    GameObject* panel = engine.Instantiate(*tpl);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Find("View/Popup (Big)/Headline & Title/Text  with  blanks")->Name(), "Text  with  blanks");
    // The engine's search starts among the roots, so the path begins with the root's own name; the
    // panel's search starts with its children. A leading slash makes no difference to the engine's
    // search.
    EXPECT_EQ(engine.Find("Panel (Shop)/View/Popup (Big)"), panel->Find("View/Popup (Big)"));
    EXPECT_EQ(engine.Find("/Panel (Shop)/View"), panel->Find("View"));
    // Names match as a whole, so "Popup" does not find "Popup (Big)". An invalid path finds
    // nothing, and the empty one finds the object itself.
    EXPECT_EQ(panel->Find("View/Popup"), nullptr);
    EXPECT_EQ(panel->Find("View//Popup (Big)"), nullptr);
    EXPECT_EQ(panel->Find(""), panel);
    // Inactive objects are found, and are not active in the hierarchy below.
    GameObject* headline = panel->Find("View/Popup (Big)/Headline & Title");
    EXPECT_FALSE(headline->ActiveInHierarchy());
    EXPECT_TRUE(Journal().empty());  // nothing below an inactive object wakes

    GameObject* view = panel->Find("View");
    GameObject* a = engine.CreateObject("a", view);
    GameObject* b = engine.CreateObject("b", view);
    // View already holds the popup at index 0. From here its children go from popup, a, b to b,
    // popup, a, then to popup, b, a, and back to popup, a, b.
    EXPECT_EQ(a->SiblingIndex(), 1);
    b->SetAsFirstSibling();
    EXPECT_EQ(view->Child(0), b);
    EXPECT_EQ(view->Child(2), a);
    b->SetSiblingIndex(1);
    EXPECT_EQ(view->Child(1), b);
    b->SetAsLastSibling();
    EXPECT_EQ(b->SiblingIndex(), 2);
    a->SetParent(nullptr);
    // An object without a parent joins the end of the root list.
    EXPECT_EQ(engine.Root(engine.RootCount() - 1), a);
    a->SetParent(b, 0);
    EXPECT_EQ(b->Child(0), a);
    // b is below view and a is below b, so putting view under a would close a loop with no root.
    // The call logs this and leaves view where it was.
    LogCapture log;
    view->SetParent(a);  // a is below view
    EXPECT_TRUE(log.Contains("own descendant"));
    EXPECT_EQ(view->Parent(), panel);

    // The search upwards works from an inactive object; the search downwards skips inactive ones
    // unless given true.
    EXPECT_EQ(headline->GetComponentInParent<Sampler>(), panel->GetComponent<Sampler>());
    EXPECT_EQ(panel->GetComponentInChildren<Recorder>(), nullptr);  // inactive skipped
    EXPECT_EQ(panel->GetComponentInChildren<Recorder>(true), headline->GetComponent<Recorder>());
    EXPECT_EQ(panel->GetComponent("Sampler"), panel->GetComponent<Sampler>());
}

TEST(Tree, InstancesGetFieldsAndReferencesOfTheirOwn) {
    RegisterTestComponents();
    HeadlessRunner runner;
    Engine& engine = runner.GetEngine();
    // Keeper is there before the first instance is made, so that the absolute reference in the
    // template has a root to find.
    GameObject* keeper = engine.CreateObject("Keeper");
    auto tpl = Template::LoadFile(TemplatePath("Panel.json"));
    ASSERT_TRUE(tpl);
    GameObject* first = engine.Instantiate(*tpl);
    GameObject* second = engine.Instantiate(*tpl, keeper);
    for (GameObject* p : {first, second}) {
        auto* s = p->GetComponent<Sampler>();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->flag);
        EXPECT_EQ(s->count, 7);
        EXPECT_EQ(s->speed, 1.5f);
        // This exact comparison holds only if the value is not narrowed to float on the way: 0.1f
        // widened to double differs from 0.1.
        EXPECT_EQ(s->exact, 0.1);
        EXPECT_EQ(s->text, "Candy & Magic");
        EXPECT_EQ(s->offset, (Vec2{1, 2}));
        EXPECT_EQ(s->point, (Vec3{1, 2, 3}));
        EXPECT_EQ(s->tint, (Color{1, 0x6F / 255.0f, 0xB1 / 255.0f, 1}));
        EXPECT_EQ(s->steps, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(s->UpdatePriority(), 3);
        // References point into this instance, not the template or the other instance.
        EXPECT_EQ(s->recorder.Get(), p->Find("View/Popup (Big)/Headline & Title")->GetComponent<Recorder>());
        ASSERT_EQ(s->marks.size(), 3u);
        EXPECT_EQ(s->marks[0].Get(), p->Find("View"));
        EXPECT_EQ(s->marks[1].Get(), keeper);  // absolute: looked up among the roots
        // A reference without an object keeps its slot, so the list still has three entries.
        EXPECT_EQ(s->marks[2].Get(), nullptr);
        EXPECT_EQ(p->Transform().anchoredPosition, (Vec2{0, 10}));
        EXPECT_EQ(p->Transform().z, 2.0f);
        // 672 and 1232 are 720 and 1280 less 48; 52 is the 100 of Keeper's own size less 48.
        EXPECT_EQ(p->Size(), p == first ? (Vec2{672, 1232}) : (Vec2{52, 52}));  // stretched inside its parent less 48
    }
    EXPECT_EQ(second->Parent(), keeper);
    // Cloning a live object copies listed fields and re-points inner references.
    second->GetComponent<Sampler>()->count = 99;
    GameObject* copy = engine.Instantiate(*second);
    EXPECT_EQ(copy->GetComponent<Sampler>()->count, 99);
    EXPECT_EQ(copy->GetComponent<Sampler>()->marks[0].Get(), copy->Find("View"));
    // The nested reference was written relative to the template root too.
    EXPECT_EQ(copy->Find("View/Popup (Big)/Headline & Title")->GetComponent<Recorder>()->target.Get(), copy->Find("View"));
}

TEST(Scenes, LoadAtTheEndOfTheFrameKeepingKeptObjects) {
    RegisterTestComponents();
    // Declared before the runner, so the test folder stays in force until the engine has gone.
    ResourceRoot root;
    HeadlessRunner runner;
    Engine& engine = runner.GetEngine();
    engine.LoadScene("First");  // between frames: at once
    EXPECT_EQ(engine.SceneName(), "First");
    GameObject* keeper = engine.Find("Keeper");
    engine.DontDestroyOnLoad(keeper);
    runner.Step();
    // The first frame has run the start calls of scene First, so the next list holds updates and
    // the scene change only.
    Journal().clear();

    bool oldSeenAfterUpdates = false;
    engine.AddHook(FramePhase::PostUpdate, [&] { oldSeenAfterUpdates = engine.Find("Old") != nullptr; });
    // The callback clears itself, so Second is requested once and not in every later frame.
    keeper->GetComponent<Recorder>()->onUpdate = [&](Recorder& self) {
        self.GetEngine()->LoadScene("Second");
        self.onUpdate = nullptr;
    };
    runner.Step();
    EXPECT_TRUE(oldSeenAfterUpdates);
    EXPECT_EQ(engine.SceneName(), "Second");
    EXPECT_EQ(engine.Find("Old"), nullptr);
    EXPECT_EQ(engine.Find("Keeper"), keeper);
    ASSERT_NE(engine.Find("New"), nullptr);
    EXPECT_EQ(engine.Find("New")->GetComponent<Recorder>()->target.Get(), keeper);
    // The request comes during Keeper.Update, yet Old is disabled and destroyed only after the
    // updates, and New wakes after that. Keeper has no disable or destroy line because it was
    // kept. New.Start waits for the next frame, where it comes before all updates.
    EXPECT_EQ(Journal(), (Lines{"Old.Update", "Keeper.Update", "Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable"}));
    Journal().clear();
    runner.Step();
    EXPECT_EQ(Journal(), (Lines{"New.Start", "Keeper.Update", "New.Update"}));

    LogCapture log;
    // A scene that cannot be found is logged and the current one stays loaded.
    engine.LoadScene("Missing");
    EXPECT_TRUE(log.Contains("LoadScene: no scene \"Missing\""));
    EXPECT_EQ(engine.SceneName(), "Second");
}
