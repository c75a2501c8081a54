// Fills written straight into a surface leave exactly what SDL's software
// renderer leaves for the same call: every colour, alpha and underlying value,
// in each 32-bit layout with alpha, and the same pixels for fractional,
// off-surface and clipped rectangles.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <string>

#include "engine/render/SurfaceFill.h"

namespace wf {
namespace {

struct Pair {
    SDL_Surface* theirs = nullptr;
    SDL_Surface* ours = nullptr;
    SDL_Renderer* renderer = nullptr;  // SDL's software renderer on `theirs`
    Pair(int w, int h, Uint32 format) {
        theirs = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        ours = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        if (theirs) renderer = SDL_CreateSoftwareRenderer(theirs);
    }
    ~Pair() {
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(theirs);
        SDL_FreeSurface(ours);
    }
    bool Ready() const { return theirs && ours && renderer; }
    // The same pixels in both.
    void Lay(const std::vector<Uint32>& pixels) {
        for (SDL_Surface* s : {theirs, ours}) {
            for (int y = 0; y < s->h; ++y) {
                std::memcpy(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch, &pixels[static_cast<size_t>(y * s->w)],
                            static_cast<size_t>(s->w) * 4);
            }
        }
    }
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
                if (a[x] != b[x]) return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(a[x]) + " " + std::to_string(b[x]);
            }
        }
        return "";
    }
};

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
                const int d = x < 256 ? x : (x - 256) / 16 * 17;
                under[static_cast<size_t>(y * kWidth + x)] = SDL_MapRGBA(pair.ours->format, static_cast<Uint8>(d), static_cast<Uint8>(255 - d),
                                                                         static_cast<Uint8>(d ^ 0xA5), static_cast<Uint8>(d + y));
            }
        }
        for (int alpha = 0; alpha < 256; ++alpha) {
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
    const SDL_FRect rects[] = {{10, 8, 20, 12},      {2.7f, 3.2f, 10.9f, 5.5f}, {-3.5f, -0.5f, 9.9f, 7.2f}, {-20, 4, 10, 10},
                               {50.5f, 40.5f, 30, 30}, {12, 30, 0.3f, 0.4f},      {0, 0, 64, 48},             {63.9f, 47.9f, 2, 2}};
    const SDL_Rect clips[] = {{8, 6, 30, 20}, {-5, -5, 20, 20}, {60, 40, 20, 20}, {70, 0, 5, 5}, {5, 5, 0, 0}};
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
        for (int clipIndex = -1; clipIndex < static_cast<int>(std::size(clips)); ++clipIndex) {
            const SDL_Rect* clip = clipIndex < 0 ? nullptr : &clips[clipIndex];
            for (const SDL_FRect& rect : rects) {
                for (bool blend : {false, true}) {
                    SCOPED_TRACE(std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.w) + "x" +
                                 std::to_string(rect.h) + " clip " + std::to_string(clipIndex) + (blend ? " blended" : " opaque"));
                    pair.Lay(under);
                    pair.FillBoth(rect, clip, {byte(), byte(), byte(), blend ? byte() : Uint8{255}}, blend);
                    ASSERT_EQ(pair.FirstDifference(), "");
                }
            }
        }
    }
}

}  // namespace
}  // namespace wf
