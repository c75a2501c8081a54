// Rounded boxes drawn as straight fills plus anti-aliased corner pieces, and
// placeholder cards drawn once into a picture: the pixels they leave.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Affine2.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Placeholder.h"

namespace wf {
namespace {

// Bytes as the renderer stores them, so equal colours compare equal.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
Rgb Bytes(Color c) { return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255))}; }
// `over` blended at `alpha` (as a byte) onto `under`, in bytes.
Rgb Blend(Rgb over, float alpha, Rgb under) {
    alpha = std::round(alpha * 255) / 255;
    auto mix = [&](int o, int u) { return static_cast<int>(std::lround(o * alpha + u * (1 - alpha))); };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b)};
}
bool Within(Rgb a, Rgb b, int by) { return std::abs(a.r - b.r) <= by && std::abs(a.g - b.g) <= by && std::abs(a.b - b.b) <= by; }

class RoundedDrawTest : public ::testing::Test {
protected:
    RoundedDrawTest() : renderer(SdlRenderer::CreateOffscreen(720, 1280)) {}
    // The pixel at output pixel (x, y) from the top-left.
    Rgb At(int x, int y) { return Bytes(renderer->ReadPixel(x, y)); }
    std::unique_ptr<SdlRenderer> renderer;
    const Color background{0.1f, 0.2f, 0.3f, 1};
};

TEST_F(RoundedDrawTest, BoxesFillTheirInsideOnceAndSmoothTheirCorners) {
    ASSERT_TRUE(renderer);
    // Canvas (100, 1000)-(300, 1100) is output pixels x 100..299, y 180..279 at this size.
    const Rect box{100, 1000, 200, 100};
    struct Case {
        const char* name;
        Color colour;
        bool mapped;  // through a mirroring, moving map instead of directly
    } cases[] = {{"opaque", {0.9f, 0.4f, 0.7f, 1}, false}, {"translucent", {0.9f, 0.4f, 0.7f, 0.6f}, false},
                 {"mirrored translucent", {0.2f, 0.9f, 0.5f, 0.5f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->BeginFrame(background);
        if (c.mapped) {
            // x mirrored about 200 and moved back: the same box on screen.
            renderer->FillRoundedRectMapped({-100, 1000, 200, 100}, 20, c.colour, [](Vec2 p) { return Vec2{200 - p.x, p.y}; });
        } else {
            renderer->FillRoundedRect(box, 20, c.colour);
        }
        renderer->EndFrame();
        const Rgb bg = Bytes(background);
        const Rgb inside = Blend(Bytes({c.colour.r, c.colour.g, c.colour.b, 1}), c.colour.a, bg);
        // Middle column, side strips and the seams between them: one blend everywhere.
        for (auto [x, y] : {std::pair{200, 230}, std::pair{100, 230}, std::pair{299, 230}, std::pair{119, 200}, std::pair{120, 200},
                            std::pair{120, 180}, std::pair{279, 279}, std::pair{280, 279}}) {
            // Blend rounding differs by a unit or two; a second blend would differ by far more.
            EXPECT_TRUE(Within(At(x, y), inside, 2)) << x << "," << y;
            EXPECT_EQ(At(x, y), At(200, 230)) << x << "," << y;
        }
        // Outside: the box's own corner pixels and the pixels round it.
        for (auto [x, y] : {std::pair{100, 180}, std::pair{299, 279}, std::pair{99, 230}, std::pair{300, 230}, std::pair{200, 179},
                            std::pair{200, 280}}) {
            EXPECT_EQ(At(x, y), bg) << x << "," << y;
        }
        // On the arc (45 degrees round the top-left corner): partly covered.
        const Rgb edge = At(105, 185);
        EXPECT_FALSE(edge == bg);
        EXPECT_FALSE(Within(edge, inside, 2));
    }
}

TEST_F(RoundedDrawTest, PlaceholderCardsAreDrawnOnceAndBlendLikeTheirTwoShapes) {
    ASSERT_TRUE(renderer);
    Placeholder card;
    const std::string key = "Art/Cells/Gumdrop 7";
    const Rect rect{-50, -50, 100, 100};
    const Color base = Placeholder::TintFor(key);
    for (float alpha : {1.0f, 0.5f}) {
        SCOPED_TRACE(alpha);
        const size_t before = Placeholder::CachedCards();
        for (int frame = 0; frame < 3; ++frame) {
            renderer->BeginFrame(background);
            card.Draw(*renderer, Affine2::Translate({360, 640}), rect, key, {1, 1, 1, alpha});
            renderer->EndFrame();
        }
        EXPECT_EQ(Placeholder::CachedCards(), before + 1);
        // Just inside the rim, clear of the label and the shape's outline: rim then inner, each at alpha.
        const Rgb bg = Bytes(background);
        const Rgb rim = Bytes({base.r * 0.7f, base.g * 0.7f, base.b * 0.7f, 1});
        const Rgb inner = Bytes(base);
        const Rgb expected = Blend(inner, alpha, Blend(rim, alpha, bg));
        EXPECT_TRUE(Within(At(360, 600), expected, 2));
        EXPECT_TRUE(Within(At(360, 682), expected, 2));
    }
    // A card twice as large is another picture; the same card again is none.
    Placeholder other;
    const size_t before = Placeholder::CachedCards();
    renderer->BeginFrame(background);
    other.Draw(*renderer, Affine2::Translate({360, 640}), {-100, -100, 200, 200}, key, {1, 1, 1, 1});
    other.Draw(*renderer, Affine2::Translate({360, 640}), {-100, -100, 200, 200}, key, {1, 1, 1, 1});
    card.Draw(*renderer, Affine2::Translate({100, 100}), rect, key, {1, 1, 1, 1});
    renderer->EndFrame();
    EXPECT_EQ(Placeholder::CachedCards(), before + 1);
}

}  // namespace
}  // namespace wf
