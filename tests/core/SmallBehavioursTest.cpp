// The small scene behaviours: the repeating press of MyButton on the manual
// clock, and UIDrag following the finger and settling back into its window.
#include <gtest/gtest.h>

#include <string>

#include "core/scenes/MyButton.h"
#include "core/scenes/UIDrag.h"
#include "engine/HeadlessRunner.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/Layout.h"
#include "engine/ui/Image.h"

namespace {

class Behaviours : public ::testing::Test {
protected:
    Behaviours() {
        canvas_ = engine().CreateObject("Canvas");
        canvas_->AddComponent<wf::Canvas>();
    }
    wf::Engine& engine() { return runner_.GetEngine(); }
    wf::GameObject* Box(const std::string& name, wf::GameObject* parent, wf::Vec2 size) {
        wf::GameObject* box = engine().CreateObject(name, parent);
        box->Transform().sizeDelta = size;
        box->AddComponent<wf::Image>();
        return box;
    }
    // A marker at a corner of `parent` ({0,1} is the upper left).
    wf::GameObject* Corner(wf::GameObject* parent, const std::string& name, wf::Vec2 anchor) {
        wf::GameObject* marker = engine().CreateObject(name, parent);
        marker->Transform().anchorMin = marker->Transform().anchorMax = anchor;
        marker->Transform().sizeDelta = {0, 0};
        return marker;
    }
    float X(wf::GameObject* object) { return wf::layout::LocalToCanvas(*object).Apply({0, 0}).x; }

    wf::HeadlessRunner runner_{0.1};
    wf::EventSystem input_{runner_.GetEngine()};
    wf::GameObject* canvas_ = nullptr;
};

TEST_F(Behaviours, MyButtonRepeatsEveryHalfSecondWhileItsActionSaysSo) {
    struct Case {
        const char* name;
        bool answer;
        float heldSeconds;
        bool withValues;
        int runs;
    };
    const Case cases[] = {
        {"stops at once", false, 1.2f, false, 1},
        {"held 1.2 s", true, 1.2f, false, 3},
        {"two values, held 0.4 s", true, 0.4f, true, 1},
        {"two values, held 1.0 s", true, 1.0f, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wf::GameObject* object = Box("Button", canvas_, {200, 100});
        auto* button = object->AddComponent<MyButton>();
        int runs = 0;
        int plain = 0;
        button->OnCallBack([&] { ++plain; ++runs; return c.answer; }, 3.0f);
        if (c.withValues) {
            button->OnCallBack([&](int a, int b) { EXPECT_EQ(a * 10 + b, 42); ++runs; return c.answer; }, 4, 2, 9.0f);
        }
        EXPECT_FLOAT_EQ(button->Delay, 0.5f) << "the timer argument does not change it";
        runner_.Step();
        input_.PointerDown({360, 640});
        runner_.Step(static_cast<int>(c.heldSeconds * 10 + 0.5f));
        input_.PointerUp({360, 640});
        runner_.Step(20);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(plain, c.withValues ? 0 : c.runs) << "the two-value action takes precedence";
        EXPECT_FALSE(button->IsDown);
        engine().DestroyImmediate(object);
    }
}

TEST_F(Behaviours, MyButtonStopsWhenThePointerLeaves) {
    auto* button = Box("Button", canvas_, {200, 100})->AddComponent<MyButton>();
    int runs = 0;
    button->OnCallBack([&] { return ++runs > 0; }, 0);
    runner_.Step();
    input_.PointerDown({360, 640});
    runner_.Step(6);
    input_.PointerMove({360, 900});  // off the button, still pressed
    runner_.Step(20);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(button->IsDown);
}

class Drag : public Behaviours {
protected:
    // A 400-unit window at the canvas centre (x 160 to 560) and content of `width` in it.
    UIDrag* Build(float width, bool precise) {
        window_ = engine().CreateObject("Window", canvas_);
        window_->Transform().sizeDelta = {400, 400};
        content_ = Box("Content", window_, {width, 400});
        auto* drag = content_->AddComponent<UIDrag>();
        drag->battleLeftUp = Corner(content_, "LeftUp", {0, 1});
        drag->battleLeftDown = Corner(content_, "LeftDown", {0, 0});
        drag->battleRightUp = Corner(content_, "RightUp", {1, 1});
        drag->battleRightDown = Corner(content_, "RightDown", {1, 0});
        drag->showLeftUp = Corner(window_, "LeftUp", {0, 1});
        drag->showLeftDown = Corner(window_, "LeftDown", {0, 0});
        drag->showRightUp = Corner(window_, "RightUp", {1, 1});
        drag->showRightDown = Corner(window_, "RightDown", {1, 0});
        drag->m_isPrecision = precise;
        runner_.Step();
        return drag;
    }
    wf::GameObject* window_ = nullptr;
    wf::GameObject* content_ = nullptr;
};

TEST_F(Drag, TheContentFollowsTheFingerWithOrWithoutItsGrabPoint) {
    for (bool precise : {false, true}) {
        SCOPED_TRACE(precise);
        Build(800, precise);
        // Grabbed 100 units right of its centre, dragged 120 to the left in steps of 24;
        // the drag begins at the first step (436), where the grab offset is taken.
        input_.Drag({460, 640}, {340, 640});
        EXPECT_FLOAT_EQ(X(content_), precise ? 340 + (360 - 436) : 340);
        engine().DestroyImmediate(window_);
    }
}

TEST_F(Drag, WideContentSettlesExactlyAtTheWindowsEdge) {
    struct Case {
        const char* name;
        float to;
        float settledCentre;
        int frames;  // 6 units a frame, the last step only what is left
    };
    // The content is 800 wide, its centre dropped at `to`; the window spans x 160 to 560.
    const Case cases[] = {
        {"gap at the left", 610, 560, 9},   // left edge at 210: 50 to go, 8 steps of 6 and one of 2
        {"gap at the right", 130, 160, 5},  // right edge at 530: 30 to go
        {"no gap", 380, 380, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(800, false);
        input_.Drag({360, 640}, {c.to, 640});
        EXPECT_FLOAT_EQ(X(content_), c.to);
        if (c.frames > 0) {
            runner_.Step(c.frames - 1);
            EXPECT_NE(X(content_), c.settledCentre) << "not yet";
        }
        runner_.Step(30);
        EXPECT_FLOAT_EQ(X(content_), c.settledCentre);
        engine().DestroyImmediate(window_);
    }
}

TEST_F(Drag, NarrowContentIsLeftWhereItWasDropped) {
    Build(300, false);
    input_.Drag({360, 640}, {420, 640});
    runner_.Step(60);
    EXPECT_FLOAT_EQ(X(content_), 420);
}

}  // namespace
