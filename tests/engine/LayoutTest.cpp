// Rect layout, local-to-canvas transforms and the world/canvas/screen conversions.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Layout.h"
#include "engine/render/Screen.h"

namespace wf::test {
namespace {

// Positions pass through several float multiplications and additions, so they are compared with a
// margin and not for equality.
constexpr float kTolerance = 1e-3f;

// The fields are checked one by one so that a failure names the one that is off. x and y are the
// lower left corner, as y grows upwards on the canvas.
void ExpectNear(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

// The string that opens each table row initialises the NamedCase base. The members declared here
// follow in order.
struct LayoutCase : NamedCase {
    const char* rect;  // the child's "rect" JSON, inside a 400 x 200 parent centred on the canvas
    // The expected box is axis-aligned and in canvas units, after scale and rotation: a 100 x 50
    // child turned by 90 degrees is listed as 50 x 100.
    Rect canvasBounds;
};

// UiTest is already a test fixture, so only the parameter interface is mixed in. TestWithParam
// would bring in a second ::testing::Test base.
class LayoutTable : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// sizeDelta is added to the span between the anchors. With full stretch and [-40, -20] the child
// is 400 - 40 = 360 by 200 - 20 = 180, centred at x 180, y 550. The pivot is the point placed at
// the anchor plus the offset: the top bar hangs from 740 - 10 = 730 and is 40 high, so its y is
// 690. An empty rect gives 100 x 100 about the centre.
TEST_P(LayoutTable, ChildLandsWhereItsRectSays) {
    const LayoutCase& c = GetParam();
    LoadCanvas(R"({"name": "Parent", "rect": {"sizeDelta": [400, 200]}, "children": [{"name": "Child", "rect": )" +
               std::string(c.rect) + "}]}");
    ExpectNear(layout::CanvasBounds(*Find("Canvas/Parent/Child")), c.canvasBounds);
}

// The parent spans x 160..560, y 540..740 on the canvas.
INSTANTIATE_TEST_SUITE_P(
    Rects, LayoutTable,
    ::testing::Values(
        LayoutCase{"CentredDefault", "{}", {310, 590, 100, 100}},
        LayoutCase{"Stretched", R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})", {160, 540, 400, 200}},
        LayoutCase{"StretchedWithMargins", R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -20]})",
                   {180, 550, 360, 180}},
        LayoutCase{"TopLeftCorner", R"({"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [50, 30]})",
                   {160, 710, 50, 30}},
        LayoutCase{"TopBarWithOffset",
                   R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -10], "sizeDelta": [0, 40]})",
                   {160, 690, 400, 40}},
        LayoutCase{"RightEdgePivot", R"({"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-5, 0], "sizeDelta": [60, 60]})",
                   {495, 610, 60, 60}},
        LayoutCase{"Scaled", R"({"sizeDelta": [100, 50], "localScale": [2, 0.5, 1]})", {260, 627.5f, 200, 25}},
        LayoutCase{"ScaledAboutPivot", R"({"pivot": [0, 0], "sizeDelta": [100, 50], "localScale": [2, 2, 1]})", {360, 640, 200, 100}},
        LayoutCase{"Rotated90", R"({"sizeDelta": [100, 50], "rotation": 90})", {335, 590, 50, 100}}),
    CaseName());

TEST_F(UiTest, ParentRotationAndScaleCarryToChildren) {
    LoadCanvas(R"({"name": "P", "rect": {"sizeDelta": [200, 200], "rotation": 90, "localScale": [2, 2, 1]},
                   "children": [{"name": "C", "rect": {"anchoredPosition": [50, 0], "sizeDelta": [10, 10]}}]})");
    GameObject* c = Find("Canvas/P/C");
    // (50, 0) in P is turned a quarter and doubled: (0, 100) from the centre.
    Vec2 centre = layout::LocalToCanvas(*c).Apply({0, 0});
    EXPECT_NEAR(centre.x, 360, kTolerance);
    EXPECT_NEAR(centre.y, 740, kTolerance);
    // C is 10 units wide and doubled by its parent, so it reaches 10 canvas units from its centre:
    // 9 is inside and 11 is not.
    EXPECT_TRUE(layout::ContainsCanvasPoint(*c, {360 + 9, 740 + 9}));
    EXPECT_FALSE(layout::ContainsCanvasPoint(*c, {360 + 11, 740}));
    // The point is 10 canvas units above the centre of C. Undoing the doubling gives 5, and
    // undoing the quarter turn makes up into C's own +x.
    Vec2 local = layout::CanvasToLocal(*c, {360, 750});
    EXPECT_NEAR(local.x, 5, kTolerance);
    EXPECT_NEAR(local.y, 0, kTolerance);
}

// The test writes the Canvas object itself, so it loads through LoadChildren. Both the size and
// the offset in its rect are overridden by the 720 x 1280 screen.
TEST_F(UiTest, ACanvasRootFillsTheScreenWhateverItsRectSaid) {
    LoadChildren(R"({"name": "Canvas", "rect": {"sizeDelta": [10, 10], "anchoredPosition": [99, 99]},
                     "components": [{"type": "Canvas"}]})");
    ExpectNear(layout::CanvasBounds(*Find("Canvas")), {0, 0, 720, 1280});
}

// The tested point is the very centre of the flat box, so a miss can only come from the scale. A
// zero scale has no inverse to carry the point into local space.
TEST_F(UiTest, ZeroScaleContainsNothing) {
    LoadCanvas(R"({"name": "Flat", "rect": {"localScale": [0, 1, 1]}})");
    EXPECT_FALSE(layout::ContainsCanvasPoint(*Find("Canvas/Flat"), {360, 640}));
}

// world and canvas are the same point in the two spaces, and each row is used in both directions.
struct CameraCase : NamedCase {
    float orthographicSize;
    Vec2 cameraAt;
    Vec2 world;
    Vec2 canvas;
};

class CameraTable : public UiTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraTable, WorldAndCanvasConvertBothWays) {
    const CameraCase& c = GetParam();
    LoadChildren(R"({"name": "Camera", "components": [{"type": "Camera", "fields": {"orthographicSize": )" +
                 std::to_string(c.orthographicSize) + "}}], \"rect\": {\"anchoredPosition\": [" + std::to_string(c.cameraAt.x) +
                 ", " + std::to_string(c.cameraAt.y) + "]}}");
    Camera* camera = Camera::Main();
    // Later lines go through this pointer, so the test stops here if loading did not yield a main
    // camera.
    ASSERT_TRUE(camera);
    Vec2 canvas = camera->WorldToCanvas(c.world);
    EXPECT_NEAR(canvas.x, c.canvas.x, kTolerance);
    EXPECT_NEAR(canvas.y, c.canvas.y, kTolerance);
    // The way back starts from the table's canvas point, not from the result above, so an error in
    // one direction cannot cancel out in the other.
    Vec2 back = camera->CanvasToWorld(c.canvas);
    EXPECT_NEAR(back.x, c.world.x, kTolerance);
    EXPECT_NEAR(back.y, c.world.y, kTolerance);
}

// orthographicSize is half the height of the view, so one world unit covers 640 / size canvas
// units. At size 5 that is 128, and (1, 2) lands at (360 + 128, 640 + 256) = (488, 896). At size
// 10 with the camera at x 2, world (0, 10) is 2 left and 10 up, which gives (360 - 128, 640 + 640)
// = (232, 1280).
INSTANTIATE_TEST_SUITE_P(Cameras, CameraTable,
                         ::testing::Values(CameraCase{"OriginIsCanvasCentre", 640, {0, 0}, {0, 0}, {360, 640}},
                                           CameraCase{"OneUnitOneCanvasUnit", 640, {0, 0}, {100, -40}, {460, 600}},
                                           CameraCase{"SmallViewMagnifies", 5, {0, 0}, {1, 2}, {488, 896}},
                                           CameraCase{"MovedCamera", 640, {100, 50}, {100, 50}, {360, 640}},
                                           CameraCase{"MovedSmallView", 10, {2, 0}, {0, 10}, {232, 1280}}),
                         CaseName());

// Camera and object share the position (100, 0), so the object appears in the middle of the
// canvas: 360 - 5 = 355 and 640 - 5 = 635. No size is given for the camera, and its default keeps
// 10 world units at 10 canvas units.
TEST_F(UiTest, WorldObjectsFollowTheMainCamera) {
    LoadChildren(R"({"name": "Camera", "rect": {"anchoredPosition": [100, 0]}, "components": [{"type": "Camera"}]},
                    {"name": "Thing", "rect": {"anchoredPosition": [100, 0], "sizeDelta": [10, 10]}})");
    ExpectNear(layout::CanvasBounds(*Find("Thing")), {355, 635, 10, 10});
}

struct ScreenCase : NamedCase {
    int width, height;
    Vec2 screen;
    Vec2 canvas;
};

class ScreenTable : public ::testing::TestWithParam<ScreenCase> {
protected:
    // The output size is static state shared by the whole test process, so it is put back to the
    // reference size after every case, including failed ones.
    ~ScreenTable() override { Screen::SetOutput(720, 1280); }
};

TEST_P(ScreenTable, ScreenPixelsAndCanvasUnitsConvertThroughTheLetterbox) {
    const ScreenCase& c = GetParam();
    Screen::SetOutput(c.width, c.height);
    Vec2 canvas = Screen::ScreenToCanvas(c.screen);
    EXPECT_NEAR(canvas.x, c.canvas.x, 0.01f);
    EXPECT_NEAR(canvas.y, c.canvas.y, 0.01f);
    Vec2 screen = Screen::CanvasToScreen(c.canvas);
    EXPECT_NEAR(screen.x, c.screen.x, 0.01f);
    EXPECT_NEAR(screen.y, c.screen.y, 0.01f);
}

// The scale is the smaller of width / 720 and height / 1280, and the space left over is split
// evenly. For 1200 x 800 it is 0.625, so the right edge of the canvas is at 375 + 450 = 825. For
// 720 x 1440 it is 1, which leaves 160 pixels, 80 on each side. Screen y and canvas y grow in the
// same direction.
INSTANTIATE_TEST_SUITE_P(Outputs, ScreenTable,
                         ::testing::Values(ScreenCase{"Reference", 720, 1280, {100, 200}, {100, 200}},
                                           ScreenCase{"HalfSize", 360, 640, {180, 320}, {360, 640}},
                                           // A wide window: bars left and right, the canvas 450 wide from x 375.
                                           ScreenCase{"WideBars", 1200, 800, {375, 0}, {0, 0}},
                                           ScreenCase{"WideBarsTopRight", 1200, 800, {825, 800}, {720, 1280}},
                                           // A tall window: bars above and below, the canvas from y 80.
                                           ScreenCase{"TallBars", 720, 1440, {360, 80}, {360, 0}}),
                         CaseName());

}  // namespace
}  // namespace wf::test
