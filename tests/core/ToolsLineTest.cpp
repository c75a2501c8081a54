// UI lines between rectangles and the point conversions through the world camera.
#include <gtest/gtest.h>

#include <string>

#include "core/tools/CTUtils.h"
#include "core/tools/ToolsLine.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/engine/UiTestSupport.h"

namespace {

struct PointCase {
    wf::Vec2 start, end, between;
    float angle;
};

TEST(ToolsLineMath, MidpointsAndAngles) {
    // Angles are in degrees from straight down, positive towards the left and negative towards the
    // right: (0,0) to (0,-50) gives 0, to (-50,0) gives 90, and to (30,30), up and to the right,
    // -135. Straight up is 180, not -180, and two equal points give 0.
    const PointCase cases[] = {
        {{0, 0}, {100, 0}, {50, 0}, -90},  {{10, 0}, {10, 40}, {10, 20}, 180}, {{0, 0}, {0, -50}, {0, -25}, 0},
        {{0, 0}, {-50, 0}, {-25, 0}, 90},  {{0, 0}, {30, 30}, {15, 15}, -135}, {{5, 5}, {5, 5}, {5, 5}, 0},
        {{-20, 10}, {20, -30}, {0, -10}, -45},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.end.x) + "," + std::to_string(c.end.y));
        wf::Vec2 between = ToolsLine::GetBetweenPoint(c.start, c.end);
        EXPECT_NEAR(between.x, c.between.x, 1e-3);
        EXPECT_NEAR(between.y, c.between.y, 1e-3);
        EXPECT_NEAR(ToolsLine::GetAngle(c.start, c.end), c.angle, 1e-3);
    }
}

class ToolsLineTest : public wf::test::UiTest {
protected:
    void SetUp() override {
        // 7102 and 7103 share one place so that a line of no length can be made, and Line starts
        // inactive so that an active result shows that CreateLine switched its copy on.
        LoadCanvas(R"({"name": "Tree", "rect": {"sizeDelta": [720, 1280]}, "children": [
            {"name": "7101", "rect": {"anchoredPosition": [-150, 100], "sizeDelta": [80, 80]}, "components": [{"type": "Image"}]},
            {"name": "7102", "rect": {"anchoredPosition": [150, 100], "sizeDelta": [80, 80]}, "components": [{"type": "Image"}]},
            {"name": "7103", "rect": {"anchoredPosition": [150, 100], "sizeDelta": [80, 80]}, "components": [{"type": "Image"}]},
            {"name": "Line", "active": false, "components": [{"type": "Image", "fields": {"color": "#4B3378"}}]}]})");
    }
    wf::GameObject* Tree() { return Find("Canvas/Tree"); }
    wf::GameObject* Node(const char* id) { return Find(std::string("Canvas/Tree/") + id); }
    wf::LogCapture log;
};

TEST_F(ToolsLineTest, ALineJoinsTwoRectanglesBehindThem) {
    wf::GameObject* line = ToolsLine::CreateLine(Node("7101"), Node("7102"), Node("Line"), Tree());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Name(), "7101_7102");
    EXPECT_TRUE(line->ActiveSelf());
    EXPECT_EQ(line->Parent(), Tree());
    EXPECT_EQ(line->SiblingIndex(), 0) << "drawn behind the nodes";
    // The bar is made upright, 25 wide and as high as the distance, 150 - (-150) = 300, which is
    // why it has to be turned afterwards.
    EXPECT_EQ(line->Size(), (wf::Vec2{25, 300}));
    EXPECT_NEAR(line->LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(line->LocalPosition().y, 100, 1e-3);
    EXPECT_FLOAT_EQ(line->Transform().rotation, 90) << "a line to the right is turned a quarter";

    // This form finds both ends in the tree by their numbers and takes the new line's name from
    // the caller instead of joining the two names.
    wf::GameObject* dot = ToolsLine::CreateLine(Tree(), Node("Line"), 7102, 7103, "dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->Name(), "dot");
    EXPECT_EQ(dot->Parent(), Tree());
    EXPECT_EQ(dot->Size(), (wf::Vec2{25, 1})) << "two rectangles at one place";
    EXPECT_EQ(dot->Transform().localScale, (wf::Vec3{1, 1, 1}));

    // An end that is missing gives null and a log line with both numbers; no half-made line may
    // stay in the tree, as the last check confirms.
    EXPECT_EQ(ToolsLine::CreateLine(Tree(), Node("Line"), 7101, 7999, "none"), nullptr);
    EXPECT_TRUE(log.Has("CreateLine:7101_7999"));
    EXPECT_EQ(ToolsLine::CreateLine(Node("7101"), nullptr, Node("Line"), Tree()), nullptr);
    EXPECT_EQ(Find("Canvas/Tree/none"), nullptr);
}

TEST_F(ToolsLineTest, WorldPointsConvertThroughTheMainCamera) {
    wf::GameObject* full = Find("Canvas/Tree");
    // No camera: one world unit is one canvas unit, the origin at the centre.
    wf::Vec2 p = CTUtils::World2UI(false, {50, -20, 0}, full, nullptr, nullptr);
    EXPECT_NEAR(p.x, 50, 1e-3);
    EXPECT_NEAR(p.y, -20, 1e-3);

    wf::GameObject* eye = runner.GetEngine().CreateObject("Camera");
    eye->Transform().anchoredPosition = {100, 0};
    // A half height of 320 shows 640 world units on the 1280 units of the canvas, so one world
    // unit is two canvas units: (150 - 100) * 2 = 100 and 50 * 2 = 100.
    eye->AddComponent<wf::Camera>()->orthographicSize = 320;  // twice as close
    p = CTUtils::World2UI(false, {150, 50, 0}, full, nullptr, nullptr);
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 100, 1e-3);
    wf::Vec3 back = CTUtils::Screen2World({CTUtils::World2Screen({150, 50, 0}, nullptr).x,
                                           CTUtils::World2Screen({150, 50, 0}, nullptr).y, 3}, nullptr);
    EXPECT_NEAR(back.x, 150, 1e-3);
    EXPECT_NEAR(back.y, 50, 1e-3);
    EXPECT_FLOAT_EQ(back.z, 3);
    wf::Vec2 viewport = CTUtils::World2Viewport({100, 0, 0}, nullptr);
    EXPECT_NEAR(viewport.x, 0.5f, 1e-5);
    EXPECT_NEAR(viewport.y, 0.5f, 1e-5);

    // A UI object's point is the same on every camera.
    p = CTUtils::World2UI(true, CTUtils::WorldPosition(*Node("7102")), Node("7101"), nullptr, nullptr);
    // With true as the first argument the camera's shift and zoom are left out, and the result is
    // measured from 7101: 150 - (-150) = 300 across and 100 - 100 = 0 up.
    EXPECT_NEAR(p.x, 300, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    wf::Vec2 local;
    // Canvas point (360, 640) is the middle of the 720 by 1280 canvas; seen from 7101 at (-150,
    // 100) that is (150, -100).
    EXPECT_TRUE(CTUtils::ScreenPointToLocalPointInRectangle(Node("7101"), wf::Screen::CanvasToScreen({360, 640}), local));
    EXPECT_NEAR(local.x, 150, 1e-3);
    EXPECT_NEAR(local.y, -100, 1e-3);
    EXPECT_FALSE(CTUtils::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, local));
}

}  // namespace
