// Fills and tinted copies written straight into a surface leave exactly what
// SDL's software renderer leaves for the same call: every colour, alpha and
// underlying value, in each 32-bit layout with alpha, and the same pixels for
// fractional, off-surface and clipped rectangles.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <string>

#include "engine/render/SurfaceFill.h"

namespace wf {
namespace {

// Two surfaces of equal size and format, one drawn by SDL's software renderer and one by
// surfacefill. A test lays the same pixels in both, makes the same call on each and asks for the
// first difference. The struct owns all three pointers.
struct Pair {
    SDL_Surface* theirs = nullptr;
    SDL_Surface* ours = nullptr;
    SDL_Renderer* renderer = nullptr;  // SDL's software renderer on `theirs`
    // A failed creation leaves its pointer null and the later steps skipped, so callers must check
    // Ready() before they draw.
    Pair(int w, int h, Uint32 format) {
        theirs = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        ours = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        if (theirs) renderer = SDL_CreateSoftwareRenderer(theirs);
    }
    ~Pair() {
        // The renderer draws into `theirs`, so it goes before that surface does.
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(theirs);
        SDL_FreeSurface(ours);
    }
    bool Ready() const { return theirs && ours && renderer; }
    // The same pixels in both.
    void Lay(const std::vector<Uint32>& pixels) {
        // Expects one value for each pixel, rows packed without gaps. Rows are copied one at a
        // time since a surface's pitch may be wider than its width times four bytes.
        for (SDL_Surface* s : {theirs, ours}) {
            for (int y = 0; y < s->h; ++y) {
                std::memcpy(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch, &pixels[static_cast<size_t>(y * s->w)],
                            static_cast<size_t>(s->w) * 4);
            }
        }
    }
    // Sets clip, blend mode and colour on every call because the renderer keeps them between
    // calls. A null clip means no clipping on either side. SDL takes the fractional rectangle
    // itself, while Fill gets the whole pixels that PixelRect derives from it.
    void FillBoth(const SDL_FRect& rect, const SDL_Rect* clip, SDL_Color c, bool blend) {
        SDL_RenderSetClipRect(renderer, clip);
        SDL_SetRenderDrawBlendMode(renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &rect);
        surfacefill::Fill(ours, clip, surfacefill::PixelRect(rect), c, blend);
    }
    // The first pixel that differs as "x,y theirs ours", or "" when none does.
    std::string FirstDifference() const {
        for (int y = 0; y < ours->h; ++y) {
            const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(theirs->pixels) + static_cast<ptrdiff_t>(y) * theirs->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ours->pixels) + static_cast<ptrdiff_t>(y) * ours->pitch);
            for (int x = 0; x < ours->w; ++x) {
                // Compares the packed 32-bit values, so a difference in alpha alone is found as
                // well.
                if (a[x] != b[x]) return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(a[x]) + " " + std::to_string(b[x]);
            }
        }
        return "";
    }
};

// Alpha sits in the top byte of the first two formats and in the bottom byte of the last two.
const Uint32 kFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGRA8888};

TEST(SurfaceFillTest, BlendsEveryColourAlphaAndUnderlyingValueAsSdlDoes) {
    // Row y is filled with colour channels y, 255 - y and y ^ 0x5A, so each channel meets
    // every (colour, alpha, underlying) triple once over the 256 alphas. Columns 0..255 hold
    // every underlying value; the rest hold runs of sixteen equal pixels.
    constexpr int kWidth = 320, kHeight = 256;
    for (Uint32 format : kFormats) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Pair pair(kWidth, kHeight, format);
        ASSERT_TRUE(pair.Ready()) << SDL_GetError();
        EXPECT_TRUE(surfacefill::Supports(pair.ours));
        std::vector<Uint32> under(static_cast<size_t>(kWidth * kHeight));
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Past column 255 each sixteen columns share one value: 256 to 271 give 0, 272 to
                // 287 give 17, and the last run, 304 to 319, gives 51.
                const int d = x < 256 ? x : (x - 256) / 16 * 17;
                // The underlying alpha shifts with the row and wraps at 256, so d = 200 in row 100
                // gives 300 - 256 = 44. Each colour thus meets many underlying alphas.
                under[static_cast<size_t>(y * kWidth + x)] = SDL_MapRGBA(pair.ours->format, static_cast<Uint8>(d), static_cast<Uint8>(255 - d),
                                                                         static_cast<Uint8>(d ^ 0xA5), static_cast<Uint8>(d + y));
            }
        }
        for (int alpha = 0; alpha < 256; ++alpha) {
            // The fills of the previous alpha changed both surfaces, so the underlying pixels are
            // laid afresh; otherwise the values would no longer be the planned ones.
            pair.Lay(under);
            for (int y = 0; y < kHeight; ++y) {
                const SDL_Color c{static_cast<Uint8>(y), static_cast<Uint8>(255 - y), static_cast<Uint8>(y ^ 0x5A), static_cast<Uint8>(alpha)};
                pair.FillBoth({0, static_cast<float>(y), kWidth, 1}, nullptr, c, true);
            }
            ASSERT_EQ(pair.FirstDifference(), "") << "alpha " << alpha;
        }
    }
}

TEST(SurfaceFillTest, CoversThePixelsSdlCoversForFractionalOffSurfaceAndClippedRects) {
    constexpr int kWidth = 64, kHeight = 48;
    // Besides whole and fractional rectangles there are ones that hang over an edge, one wholly
    // left of the surface (-20 to -10), one smaller than a pixel, the full surface and one at the
    // last corner.
    const SDL_FRect rects[] = {{10, 8, 20, 12},      {2.7f, 3.2f, 10.9f, 5.5f}, {-3.5f, -0.5f, 9.9f, 7.2f}, {-20, 4, 10, 10},
                               {50.5f, 40.5f, 30, 30}, {12, 30, 0.3f, 0.4f},      {0, 0, 64, 48},             {63.9f, 47.9f, 2, 2}};
    // One clip lies inside, two cross an edge, one starts at x = 70 beyond the 64 columns, and one
    // is empty.
    const SDL_Rect clips[] = {{8, 6, 30, 20}, {-5, -5, 20, 20}, {60, 40, 20, 20}, {70, 0, 5, 5}, {5, 5, 0, 0}};
    // A fixed seed gives the same noise and colours on each run, so a failure can be repeated.
    std::mt19937 random(18);
    auto byte = [&] { return static_cast<Uint8>(random() & 0xFF); };
    for (Uint32 format : kFormats) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Pair pair(kWidth, kHeight, format);
        ASSERT_TRUE(pair.Ready()) << SDL_GetError();
        std::vector<Uint32> under(static_cast<size_t>(kWidth * kHeight));
        // Noise in runs of 1 to 9 equal pixels, so runs start and end anywhere in a rect.
        for (size_t i = 0; i < under.size();) {
            const Uint32 p = static_cast<Uint32>(random());
            for (size_t n = 1 + random() % 9; n > 0 && i < under.size(); --n) under[i++] = p;
        }
        // Index -1 stands for no clip. The cast keeps the comparison signed; against an unsigned
        // size, -1 would turn into a huge number and the loop would not run at all.
        for (int clipIndex = -1; clipIndex < static_cast<int>(std::size(clips)); ++clipIndex) {
            const SDL_Rect* clip = clipIndex < 0 ? nullptr : &clips[clipIndex];
            for (const SDL_FRect& rect : rects) {
                for (bool blend : {false, true}) {
                    SCOPED_TRACE(std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.w) + "x" +
                                 std::to_string(rect.h) + " clip " + std::to_string(clipIndex) + (blend ? " blended" : " opaque"));
                    pair.Lay(under);
                    // The unblended fill uses alpha 255 and the blended one a random alpha. A
                    // braced list is evaluated from left to right, so the random bytes land in the
                    // same channels on every run.
                    pair.FillBoth(rect, clip, {byte(), byte(), byte(), blend ? byte() : Uint8{255}}, blend);
                    ASSERT_EQ(pair.FirstDifference(), "");
                }
            }
        }
    }
}

// A texture of noise in runs, a quarter of it clear and a quarter opaque, as glyphs and corner pieces are.
std::vector<Uint32> TexturePixels(std::mt19937& random, size_t count) {
    std::vector<Uint32> pixels(count);
    for (size_t i = 0; i < count;) {
        Uint32 p = static_cast<Uint32>(random());
        // One run in four has its top byte cleared. The else branch sees the other three quarters
        // and makes a third of them opaque, 3/4 * 1/3 = 1/4, and the remaining half keeps a random
        // alpha.
        if (random() % 4 == 0) p &= 0x00FFFFFFu;
        else if (random() % 3 == 0) p |= 0xFF000000u;
        for (size_t n = 1 + random() % 6; n > 0 && i < count; --n) pixels[i++] = p;
    }
    return pixels;
}

TEST(SurfaceFillTest, CopiesBlendAndClipAsSdlDoes) {
    constexpr int kWidth = 64, kHeight = 48, kSide = 40;
    std::mt19937 random(81);
    Pair pair(kWidth, kHeight, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(pair.Ready()) << SDL_GetError();
    // The source image exists twice: CopyBlended reads this surface, and SDL reads a texture
    // filled from the same pixels further down.
    SDL_Surface* texels = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(texels);
    const std::vector<Uint32> pixels = TexturePixels(random, kSide * kSide);
    for (int y = 0; y < kSide; ++y) std::memcpy(static_cast<Uint8*>(texels->pixels) + y * texels->pitch, &pixels[static_cast<size_t>(y * kSide)], kSide * 4);
    SDL_Texture* texture = SDL_CreateTexture(pair.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    ASSERT_TRUE(texture);
    SDL_UpdateTexture(texture, nullptr, texels->pixels, texels->pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<Uint32> under(static_cast<size_t>(kWidth * kHeight));
    // About half of the pixels under the copy are made opaque; the others keep a random alpha.
    for (Uint32& p : under) p = static_cast<Uint32>(random()) | (random() % 2 ? 0xFF000000u : 0);

    struct Case {
        SDL_Rect source;
        SDL_FRect dest;
        const SDL_Rect* clip;
        bool ours;  // false: left to SDL (it scales)
    };
    const SDL_Rect clip{6, 4, 30, 25}, outside{100, 0, 5, 5};
    // Whether a copy scales is settled after the source is cut to the 40 by 40 texture: {-4, -2,
    // 20, 20} leaves 16 by 18, just the size of its destination. Fractions do not count as scaling
    // either, since 12.4 by 9.7 still covers 12 by 9. Only the last case, 20 to 40, really scales.
    const Case cases[] = {{{0, 0, 40, 40}, {10, 4, 40, 40}, nullptr, true},       {{3, 5, 12, 9}, {20.6f, 7.9f, 12.4f, 9.7f}, nullptr, true},
                          {{0, 0, 40, 40}, {-7.5f, -3, 40, 40}, nullptr, true},   {{0, 0, 40, 40}, {40, 30, 40, 40}, nullptr, true},
                          {{-4, -2, 20, 20}, {5, 5, 16, 18}, nullptr, true},      {{30, 30, 20, 20}, {1, 1, 10, 10}, nullptr, true},
                          {{0, 0, 40, 40}, {0, 0, 40, 40}, &clip, true},          {{0, 0, 40, 40}, {0, 0, 40, 40}, &outside, true},
                          {{0, 0, 40, 40}, {-50, 0, 40, 40}, nullptr, true},      {{0, 0, 20, 20}, {0, 0, 40, 40}, nullptr, false}};
    // Untinted copies take another of SDL's blends than tinted ones.
    std::vector<SDL_Color> tints = {{255, 255, 255, 255}, {255, 255, 255, 128}, {255, 255, 255, 0}, {90, 200, 255, 255}, {0, 0, 0, 255}, {255, 255, 254, 1}};
    // With the six fixed tints this makes 70, each tried on all ten cases.
    for (int i = 0; i < 64; ++i) {
        tints.push_back({static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random())});
    }
    for (const Case& c : cases) {
        for (SDL_Color tint : tints) {
            SCOPED_TRACE(std::to_string(c.dest.x) + "," + std::to_string(c.dest.y) + " tint " + std::to_string(tint.r) + " " +
                         std::to_string(tint.g) + " " + std::to_string(tint.b) + " " + std::to_string(tint.a));
            pair.Lay(under);
            SDL_RenderSetClipRect(pair.renderer, c.clip);
            // Colour and alpha modulation stay on the texture until changed, so both are set for
            // each tint.
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            SDL_RenderCopyF(pair.renderer, texture, &c.source, &c.dest);
            ASSERT_EQ(surfacefill::CopyBlended(pair.ours, c.clip, texels, c.source, c.dest, tint), c.ours);
            // When CopyBlended declines, only SDL's surface has been drawn on, so there is nothing
            // to compare.
            if (c.ours) {
                ASSERT_EQ(pair.FirstDifference(), "");
            }
        }
    }
    // The texture belongs to pair.renderer and is destroyed here, before the destructor of pair
    // takes that renderer down at the end of the scope.
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(texels);
}

}  // namespace
}  // namespace wf
