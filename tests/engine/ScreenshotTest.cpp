// Pixels of scenes drawn offscreen: draw order, clipping, alpha, text, the world
// behind the canvas, placeholder cards, and the demo scene written as a PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include "DemoRows.h"
#include "TestOutput.h"
#include "UiTestSupport.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Placeholder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"

namespace wf::test {
namespace {

// Alpha is left out of the comparison. The default tolerance of 0.03 is between 7 and 8 steps of a
// 0 to 255 channel, enough for rounding in a blend.
bool Near(Color a, Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

std::string Describe(Color c) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f)", c.r, c.g, c.b);
    return text;
}

// Tests load objects, draw one frame and read single pixels back. The canvas is 720 by 1280 with y
// pointing up, so an object anchored at (0, 0) under it is centred on (360, 640).
class ScreenshotTest : public UiTest {
protected:
    ScreenshotTest() : renderer(SdlRenderer::CreateOffscreen(360, 640)) {}
    void Draw() {
        ASSERT_TRUE(renderer);
        // Draws directly, without stepping the engine, so the picture shows the scene just as it
        // was loaded.
        Presenter(runner.GetEngine(), *renderer).DrawFrame();
    }
    // The pixel at a canvas point (the output is half the canvas).
    Color At(float x, float y) {
        // Points go through the renderer's own mapping, which halves them and turns y round,
        // because pixels are counted from the top. The casts then cut down to a whole pixel.
        Vec2 p = renderer->CanvasToPixels({x, y});
        return renderer->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    std::unique_ptr<SdlRenderer> renderer;
};

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

TEST_F(ScreenshotTest, TreeOrderClippingAndAlpha) {
    LoadChildren(R"(
      {"name": "World", "rect": {"sizeDelta": [720, 200], "anchoredPosition": [0, -500]},
       "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Art/Nothing/Here"}}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Red", "rect": {"sizeDelta": [200, 200], "anchoredPosition": [-100, 300]}, "components": [{"type": "Image", "fields": {"color": "#FF0000"}}]},
        {"name": "Blue", "rect": {"sizeDelta": [200, 200], "anchoredPosition": [0, 300]}, "components": [{"type": "Image", "fields": {"color": "#0000FF"}}]},
        {"name": "Mask", "rect": {"sizeDelta": [100, 100], "anchoredPosition": [0, 0]}, "components": [{"type": "RectMask"}],
         "children": [{"name": "Wide", "rect": {"sizeDelta": [400, 60]}, "components": [{"type": "Image", "fields": {"color": "#00FF00"}}]}]},
        {"name": "Faded", "rect": {"sizeDelta": [100, 100], "anchoredPosition": [0, -200]},
         "components": [{"type": "CanvasGroup", "fields": {"alpha": 0.5}}, {"type": "Image", "fields": {"color": "#FFFFFF"}}]},
        {"name": "Over world", "rect": {"sizeDelta": [100, 100], "anchoredPosition": [-200, -500]}, "components": [{"type": "Image", "fields": {"color": "#0000FF"}}]}
      ]})");
    Draw();
    // The point lies in the top left corner, which no object covers, so only the cleared
    // background shows.
    EXPECT_TRUE(Near(At(5, 1275), Presenter::kBackground)) << Describe(At(5, 1275));
    // Red spans x 160 to 360 and Blue 260 to 460. This point, x 180, is covered by Red alone,
    // while x 340 below lies in both.
    EXPECT_TRUE(Near(At(360 - 180, 940), kRed));
    EXPECT_TRUE(Near(At(360 - 20, 940), kBlue)) << "the later sibling draws on top";
    EXPECT_TRUE(Near(At(360, 640), kGreen));
    // The child reaches from x 160 to 560 but its mask only from 310 to 410, so x 440 is inside
    // the child and still must stay empty.
    EXPECT_TRUE(Near(At(360 + 80, 640), Presenter::kBackground)) << "clipped by the mask";
    Color faded = At(360, 440);
    // White at alpha 0.5 leaves the mean of white and the background in each channel; the group's
    // alpha must therefore reach the image on the same object.
    Color half{(1 + Presenter::kBackground.r) / 2, (1 + Presenter::kBackground.g) / 2, (1 + Presenter::kBackground.b) / 2, 1};
    EXPECT_TRUE(Near(faded, half)) << Describe(faded);
    // The world's placeholder card lies behind the canvas.
    EXPECT_TRUE(Near(At(360 - 200, 140), kBlue));
    // The world strip covers the full width from y 40 to 240, and the blue square only x 110 to
    // 210, so x 610 shows the card alone.
    Color card = At(360 + 250, 140);
    EXPECT_FALSE(Near(card, Presenter::kBackground)) << "a missing world sprite still draws a card";
}

TEST_F(ScreenshotTest, SoftMaskFadesTowardsItsEdges) {
    LoadCanvas(R"({"name": "Mask", "rect": {"sizeDelta": [400, 400]}, "components": [{"type": "RectMask", "fields": {"softness": 80}}],
                   "children": [{"name": "Fill", "rect": {"sizeDelta": [400, 400]}, "components": [{"type": "Image", "fields": {"color": "#FFFFFF"}}]}]})");
    Draw();
    // The mask ends at x 560 and fades over its last 80 units. The samples lie 200, 50 and 4 units
    // inside that edge, so each must be dimmer than the one before. One channel is enough, since
    // the fill is white.
    float centre = At(360, 640).r, inner = At(360 + 150, 640).r, edge = At(360 + 196, 640).r;
    EXPECT_GT(centre, 0.97f);
    EXPECT_LT(inner, centre - 0.1f);
    EXPECT_LT(edge, inner);
    // The fade blends towards what lies behind, so it may come down to the background but not
    // below it.
    EXPECT_GE(edge, Presenter::kBackground.r - 0.02f);
}

TEST_F(ScreenshotTest, TextDrawsGlyphPixelsInItsColour) {
    LoadCanvas(R"({"name": "Label", "rect": {"sizeDelta": [600, 80]},
                   "components": [{"type": "Text", "fields": {"text": "<color=#FFD45C>糖果</color> Candy", "fontSize": 60, "color": "#FFFFFF"}}]})");
    Draw();
    int gold = 0, white = 0;
    // The loops cover the label's box, x 60 to 660 and y 600 to 680. Two canvas units are one
    // output pixel at this size, so each pixel is sampled once.
    for (float x = 60; x < 660; x += 2) {
        for (float y = 600; y < 680; y += 2) {
            Color c = At(x, y);
            // Only pixels well inside a stroke match, as the smoothed rims mix with the
            // background. Gold can come only from the two tagged characters, white from the rest
            // of the text.
            if (Near(c, {1, 0xD4 / 255.0f, 0x5C / 255.0f, 1}, 0.06f)) ++gold;
            if (Near(c, {1, 1, 1, 1}, 0.06f)) ++white;
        }
    }
    EXPECT_GT(gold, 20);
    EXPECT_GT(white, 20);
}

TEST(PlaceholderTest, CardsAreStableAndStayInThePalette) {
    EXPECT_EQ(Placeholder::TintFor("Art/Buildings/Candy Shop"), Placeholder::TintFor("Art/Buildings/Candy Shop"));
    EXPECT_NE(Placeholder::TintFor("Art/Buildings/Candy Shop"), Placeholder::TintFor("Art/Buildings/Witch Hut"));
    // The shape depends on the folder, so two names in one folder share it, while the tint above
    // differs by name.
    EXPECT_EQ(Placeholder::ShapeFor("Art/Buildings/A"), Placeholder::ShapeFor("Art/Buildings/Something else"));
    std::set<Placeholder::Shape> shapes;
    for (const char* folder : {"Art/Buildings/x", "Art/Buffs/x", "Art/Monsters/x", "Art/Games/x", "Art/Equipment/x", "Art/Character/x"}) {
        shapes.insert(Placeholder::ShapeFor(folder));
    }
    EXPECT_GE(shapes.size(), 3u) << "families should mostly differ";
    struct Case {
        const char* key;
        const char* label;
    };
    // Labels come from the last part of the key: initials of its words, split at spaces,
    // underscores and inner capitals, and at most three of them. A number stays whole (B12), a
    // single word is written out in capitals, Chinese text keeps two characters, and a name with
    // no letters gives a question mark.
    for (const Case& c : {Case{"Art/Buildings/Candy Shop", "CS"}, Case{"Art/Buffs/SugarRush", "SR"}, Case{"Gold", "GOLD"},
                          Case{"Art/Monsters/Boss_12", "B12"}, Case{"Art/Icons/Big Red Candy Jar", "BRC"}, Case{"Art/Icons/糖果屋", "糖果"},
                          Case{"Art/x", "X"}, Case{"Art/__", "?"}}) {
        EXPECT_EQ(Placeholder::LabelFor(c.key), c.label) << c.key;
    }
    // Hues stay in the violet, pink, mint and gold bands.
    for (int i = 0; i < 200; ++i) {
        Color c = Placeholder::TintFor("Art/Key " + std::to_string(i));
        // Hue is worked out from the largest and smallest channels. A grey tint would divide zero
        // by zero, and the resulting NaN would lie in no band and fail the check.
        float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
        float h = 0;
        // Reds leaning to blue come out negative, so a full turn is added and the remainder taken.
        // For the bytes 255, 111, 177 this gives 60 * -66 / 144 = -27.5, which becomes 332.5, a
        // pink.
        if (mx == c.r) h = std::fmod(60 * (c.g - c.b) / (mx - mn) + 360, 360.0f);
        else if (mx == c.g) h = 60 * (c.b - c.r) / (mx - mn) + 120;
        else h = 60 * (c.r - c.g) / (mx - mn) + 240;
        bool inBand = (h >= 261 && h <= 287) || (h >= 317 && h <= 341) || (h >= 163 && h <= 179) || (h >= 37 && h <= 49);
        EXPECT_TRUE(inBand) << "hue " << h;
    }
}

TEST_F(UiTest, DemoSceneRendersToAReadablePng) {
    auto scene = Template::LoadFile(std::string(WF_TEST_DIR) + "/engine/templates/Demo.json");
    ASSERT_TRUE(scene);
    auto renderer = SdlRenderer::CreateOffscreen();
    ASSERT_TRUE(renderer);
    Presenter presenter(runner.GetEngine(), *renderer);
    runner.GetEngine().LoadScene(scene, "Demo");
    auto* list = Get<ScrollList>("Canvas/List");
    ASSERT_TRUE(list);
    BindDemoRows(*list);
    // The presenter already exists, so every step from here on also draws a frame.
    runner.Step(3);
    EXPECT_EQ(list->TotalCount(), 1000);
    // A thousand entries need only a handful of row objects, as the list builds rows just for the
    // part in view.
    EXPECT_LE(list->RowCount(), 7u);
    EXPECT_TRUE(events.Click("Canvas/Toggles/Recipes"));
    // The click changes the scene but not the picture, so another frame has to be drawn before
    // saving.
    runner.Step();
    const std::string file = OutputFile("demo.png");
    ASSERT_TRUE(renderer->SavePng(file));
    // A picture of one flat colour would compress to far less, so the size shows that the scene
    // was drawn.
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    std::printf("demo screenshot: %s\n", file.c_str());
    // These are output pixels from the top left, not canvas points, so this one lies in the header
    // near its right end.
    Color header = renderer->ReadPixel(700, 10);
    EXPECT_TRUE(Near(header, *Color::FromHex("#2A1A4A"))) << Describe(header);
}

}  // namespace
}  // namespace wf::test
