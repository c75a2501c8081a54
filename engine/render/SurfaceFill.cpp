#include "engine/render/SurfaceFill.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wf::surfacefill {

namespace {
// The software renderer's channel product: truncated, not rounded.
constexpr unsigned Mul(unsigned a, unsigned b) { return a * b / 255; }

// Writes `after` over the run of `before` that starts at row[x]; returns where the run ends.
int FillRun(uint32_t* row, int x, int width, uint32_t before, uint32_t after) {
#if defined(__SSE2__)
    const __m128i want = _mm_set1_epi32(static_cast<int>(before)), put = _mm_set1_epi32(static_cast<int>(after));
    for (; x + 4 <= width; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(at), want)) != 0xFFFF) break;
        _mm_storeu_si128(at, put);
    }
#endif
    for (; x < width && row[x] == before; ++x) row[x] = after;
    return x;
}
}  // namespace

bool Supports(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface ? surface->format : nullptr;
    return f && f->BytesPerPixel == 4 && f->Amask != 0 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 && f->Aloss == 0 &&
           surface->pixels != nullptr;
}

SDL_Rect PixelRect(const SDL_FRect& rect) {
    // Truncated towards zero, as the renderer converts them.
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
}

void Fill(SDL_Surface* surface, const SDL_Rect* clip, const SDL_Rect& rect, SDL_Color c, bool blend) {
    SDL_Rect bounds{0, 0, surface->w, surface->h}, area{};
    if (clip && !SDL_IntersectRect(clip, &bounds, &bounds)) return;
    if (!SDL_IntersectRect(&rect, &bounds, &area)) return;
    const SDL_PixelFormat* f = surface->format;
    auto* first = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(area.y) * surface->pitch + static_cast<ptrdiff_t>(area.x) * 4;
    if (!blend) {
        const uint32_t pixel = SDL_MapRGBA(f, c.r, c.g, c.b, c.a);
        for (int y = 0; y < area.h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(first + static_cast<ptrdiff_t>(y) * surface->pitch);
            std::fill_n(row, area.w, pixel);
        }
        return;
    }
    // The colour is premultiplied once; each channel keeps (255 - a) of what was there.
    const unsigned inva = 255u - c.a;
    const unsigned r = Mul(c.r, c.a), g = Mul(c.g, c.a), b = Mul(c.b, c.a), a = c.a;
    const unsigned rs = f->Rshift, gs = f->Gshift, bs = f->Bshift, as = f->Ashift;
    auto over = [&](uint32_t p) {
        const unsigned pr = (p >> rs) & 0xFF, pg = (p >> gs) & 0xFF, pb = (p >> bs) & 0xFF, pa = (p >> as) & 0xFF;
        return static_cast<uint32_t>((Mul(inva, pr) + r) << rs | (Mul(inva, pg) + g) << gs | (Mul(inva, pb) + b) << bs |
                                     (Mul(inva, pa) + a) << as);
    };
    for (int y = 0; y < area.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(first + static_cast<ptrdiff_t>(y) * surface->pitch);
        uint32_t before = row[0], after = over(before);
        for (int x = 0; x < area.w;) {
            if (row[x] != before) {
                before = row[x];
                after = over(before);
            }
            x = FillRun(row, x, area.w, before, after);
        }
    }
}

}  // namespace wf::surfacefill
