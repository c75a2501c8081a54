// Line renderer (world and local space, width, sorting) and spin wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/HeadlessRunner.h"
#include "engine/Random.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/SpinWheel.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Presenter.h"
#include "engine/ShapeRecorder.h"

namespace wf {
namespace {

class LineTest : public ::testing::Test {
protected:
    LineTest() { ComponentRegistry::Register<Canvas>("Canvas"); }
    // Dropping the old shapes first means that the list holds exactly what the latest frame drew.
    void Frame() {
        renderer.shapes.clear();
        runner.Step();
    }
    HeadlessRunner runner{0.25};
    test::ShapeRecorder renderer;
    // The presenter refers to both the engine and the renderer, so it is declared after them: it
    // is built last and destroyed first.
    Presenter presenter{runner.GetEngine(), renderer};
};

void ExpectBox(const Rect& box, Rect want) {
    EXPECT_NEAR(box.x, want.x, 1e-3);
    EXPECT_NEAR(box.y, want.y, 1e-3);
    EXPECT_NEAR(box.width, want.width, 1e-3);
    EXPECT_NEAR(box.height, want.height, 1e-3);
}

TEST_F(LineTest, WorldSpaceLinesStayLocalOnesFollowTheirObject) {
    GameObject* canvas = runner.GetEngine().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* host = runner.GetEngine().CreateObject("Trail", canvas);
    auto* line = host->AddComponent<LineRenderer>();
    line->SetPositions({{-100, 0, 0}, {100, 0, 0}});
    line->width = 10;
    Frame();
    ASSERT_EQ(renderer.shapes.size(), 1u);
    // The world origin falls on the canvas centre (360, 640), so x -100..100 becomes 260..460, and
    // a width of 10 spreads 5 to each side of y 640.
    ExpectBox(renderer.shapes[0].box, {260, 635, 200, 10});

    host->Transform().anchoredPosition = {0, 100};
    host->Transform().localScale = {2, 2, 1};
    Frame();
    ExpectBox(renderer.shapes[0].box, {260, 635, 200, 10});  // world space: unmoved
    line->useWorldSpace = false;
    Frame();
    // Moving the object up by 100 puts the line at y 740. Doubling makes it 400 long and 20 thick,
    // which gives the corner (360 - 200, 740 - 10) = (160, 730).
    ExpectBox(renderer.shapes[0].box, {160, 730, 400, 20});  // local: moved and scaled with the object

    line->SetPositionCount(1);
    Frame();
    EXPECT_TRUE(renderer.shapes.empty()) << "one point draws nothing";
    line->SetPosition(5, {1, 1, 1});  // out of range: ignored
    // Writing past the end does not grow the line either.
    EXPECT_EQ(line->PositionCount(), 1);
}

TEST_F(LineTest, WorldLinesDrawBySortingLayerThenOrder) {
    // Each line gets its own colour, which is how the checks below recognise it among the recorded
    // shapes.
    auto make = [&](const char* name, int layer, int order, Color color) {
        auto* line = runner.GetEngine().CreateObject(name)->AddComponent<LineRenderer>();
        line->SetPositions({{0, 0, 0}, {10, 0, 0}});
        line->sortingLayer = layer;
        line->sortingOrder = order;
        line->color = color;
    };
    // They are created front to back, the reverse of the expected drawing order. Front has the
    // lowest order of the three but still draws last, because the layer is compared first.
    make("Front", 1, 0, {1, 0, 0, 1});
    make("Middle", 0, 5, {0, 1, 0, 1});
    make("Back", 0, 2, {0, 0, 1, 1});
    Frame();
    ASSERT_EQ(renderer.shapes.size(), 3u);
    EXPECT_EQ(renderer.shapes[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(renderer.shapes[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(renderer.shapes[2].color, (Color{1, 0, 0, 1}));
}

TEST(SpinWheelTest, TurnsClockwiseThenReportsWhereItRests) {
    HeadlessRunner runner(0.25);
    GameObject* wheel = runner.GetEngine().CreateObject("Wheel");
    auto* spin = wheel->AddComponent<SpinWheel>();
    std::vector<float> rests;
    spin->spinEnded.AddListener([&](float at) { rests.push_back(at); });
    // At a quarter second per step the one-second spin takes four steps, and the first check comes
    // after two of them. No wheel is assigned, so the component turns its own object.
    EXPECT_TRUE(spin->Spin(450, 1));
    EXPECT_FALSE(spin->Spin(90, 1)) << "refused while spinning";
    runner.Step(2);
    EXPECT_TRUE(spin->IsSpinning());
    EXPECT_LT(wheel->Transform().rotation, -225) << "eases out: past halfway at half time";
    runner.Step(2);
    EXPECT_FALSE(spin->IsSpinning());
    // Clockwise turns count downwards, and the full 450 stays in the rotation. The listener
    // instead gets the resting angle within one turn: 450 - 360 = 90.
    EXPECT_EQ(wheel->Transform().rotation, -450);
    ASSERT_EQ(rests.size(), 1u);
    EXPECT_FLOAT_EQ(rests[0], 90);

    spin->angle = 720;
    spin->randomExtra = 360;
    spin->duration = 0.5f;
    // The extra turn is the shared generator's next draw.
    Random::Shared().Seed(7);
    // A second generator with the same seed predicts the draw that Spin will make. The shared one
    // must be seeded before Spin and not used in between, or the two would drift apart.
    Random same;
    same.Seed(7);
    const float extra = same.Range(0.0f, 360.0f);
    EXPECT_TRUE(spin->Spin());
    runner.Step(2);
    ASSERT_EQ(rests.size(), 2u);
    // The second spin starts from the -450 where the first one stopped, so the difference is the
    // amount turned this time.
    EXPECT_FLOAT_EQ(-450 - wheel->Transform().rotation, 720 + extra);
}

TEST(SpinWheelTest, AWheelOrSpinnerDestroyedMidSpinEndsQuietly) {
    HeadlessRunner runner(0.25);
    GameObject* panel = runner.GetEngine().CreateObject("Panel");
    GameObject* wheel = runner.GetEngine().CreateObject("Wheel", panel);
    auto* spin = panel->AddComponent<SpinWheel>();
    // The spinner sits on the panel and turns another object, so the wheel can outlive the
    // component that set it going.
    spin->wheel = wheel;
    int ended = 0;
    spin->spinEnded.AddListener([&](float) { ++ended; });
    ASSERT_TRUE(spin->Spin(90, 1));
    Destroy(spin);  // the wheel turns on; nobody is told
    // Five steps make 1.25 seconds, enough for the one-second turn to finish without its
    // component. The wheel reaches its full -90, and the listener is never called.
    runner.Step(5);
    EXPECT_EQ(wheel->Transform().rotation, -90);
    EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace wf
