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

namespace {
// The surface's clip rect while drawing: `clip` within the surface; false when nothing is left.
bool Limits(const SDL_Surface* surface, const SDL_Rect* clip, SDL_Rect& limits) {
    limits = {0, 0, surface->w, surface->h};
    return !clip || SDL_IntersectRect(clip, &limits, &limits);
}
}  // namespace

void Fill(SDL_Surface* surface, const SDL_Rect* clip, const SDL_Rect& rect, SDL_Color c, bool blend) {
    SDL_Rect bounds{}, area{};
    if (!Limits(surface, clip, bounds)) return;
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

namespace {
// Each pixel of `w` x `h` at `to` becomes over(texel, pixel).
template <typename Over>
void CopyPixels(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int w, int h, Over over) {
    // Glyphs, corner pieces and cards are mostly runs of one texel over one colour.
    uint32_t lastSource = 0, lastUnder = 0, lastOut = over(0, 0);
    for (int y = 0; y < h; ++y) {
        const auto* source = reinterpret_cast<const uint32_t*>(from + static_cast<ptrdiff_t>(y) * fromPitch);
        auto* under = reinterpret_cast<uint32_t*>(to + static_cast<ptrdiff_t>(y) * toPitch);
        for (int x = 0; x < w; ++x) {
            if (source[x] != lastSource || under[x] != lastUnder) {
                lastSource = source[x];
                lastUnder = under[x];
                lastOut = over(lastSource, lastUnder);
            }
            under[x] = lastOut;
        }
    }
}

// SDL's blend of an untinted texel with red and blue swapped: 8-bit shifts in
// place of divisions, wrapping unsigned arithmetic, opaque texels stored as they are.
uint32_t Untinted(uint32_t s, uint32_t d) {
    const uint32_t alpha = s >> 24;
    if (alpha == 0) return d;
    uint32_t s1 = s & 0xff00ff;
    s1 = (s1 >> 16) | (s1 << 16);
    s &= 0xff00;
    if (alpha == SDL_ALPHA_OPAQUE) return 0xff000000u | s | s1;
    uint32_t dalpha = d >> 24;
    uint32_t d1 = d & 0xff00ff;
    d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
    d &= 0xff00;
    d = (d + ((s - d) * alpha >> 8)) & 0xff00;
    dalpha = alpha + (dalpha * (alpha ^ 0xFF) >> 8);
    return d1 | d | (dalpha << 24);
}
}  // namespace

bool CopyBlended(SDL_Surface* surface, const SDL_Rect* clip, const SDL_Surface* texture, const SDL_Rect& source, const SDL_FRect& dest,
                SDL_Color tint) {
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || texture->format->format != SDL_PIXELFORMAT_ABGR8888 ||
        !surface->pixels || !texture->pixels) {
        return false;
    }
    const bool colourMod = (tint.r & tint.g & tint.b) != 0xFF, alphaMod = tint.a != 0xFF;
    // The renderer's own clipping: the source within the texture, the destination
    // within the output, truncated to whole pixels.
    SDL_Rect src{0, 0, texture->w, texture->h};
    if (!SDL_IntersectRect(&source, &src, &src)) return true;
    const SDL_FRect output{0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
    if (!SDL_HasIntersectionF(&dest, &output)) return true;
    SDL_Rect dst{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w), static_cast<int>(dest.h)};
    if (src.w != dst.w || src.h != dst.h) return false;
    // The blit's clipping: the source within the texture, then the destination within the clip.
    int w = src.w, h = src.h;
    SDL_Rect limits{};
    if (!Limits(surface, clip, limits)) return true;
    if (int d = limits.x - dst.x; d > 0) w -= d, dst.x += d, src.x += d;
    if (int d = dst.x + w - limits.x - limits.w; d > 0) w -= d;
    if (int d = limits.y - dst.y; d > 0) h -= d, dst.y += d, src.y += d;
    if (int d = dst.y + h - limits.y - limits.h; d > 0) h -= d;
    if (w <= 0 || h <= 0) return true;
    const uint8_t* from = static_cast<const uint8_t*>(texture->pixels) + static_cast<ptrdiff_t>(src.y) * texture->pitch + static_cast<ptrdiff_t>(src.x) * 4;
    uint8_t* to = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(dst.y) * surface->pitch + static_cast<ptrdiff_t>(dst.x) * 4;
    if (!colourMod && !alphaMod) {
        CopyPixels(from, texture->pitch, to, surface->pitch, w, h, Untinted);
        return true;
    }
    // Tinted texels take SDL's general blend, with divisions.
    const unsigned mr = tint.r, mg = tint.g, mb = tint.b, ma = tint.a;
    CopyPixels(from, texture->pitch, to, surface->pitch, w, h, [&](uint32_t s, uint32_t d) {
        unsigned sr = s & 0xFF, sg = (s >> 8) & 0xFF, sb = (s >> 16) & 0xFF, sa = s >> 24;
        if (colourMod) sr = Mul(sr, mr), sg = Mul(sg, mg), sb = Mul(sb, mb);
        if (alphaMod) sa = Mul(sa, ma);
        if (sa < 255) sr = Mul(sr, sa), sg = Mul(sg, sa), sb = Mul(sb, sa);
        const unsigned keep = 255 - sa;
        return static_cast<uint32_t>((sa + Mul(keep, d >> 24)) << 24 | (sr + Mul(keep, (d >> 16) & 0xFF)) << 16 |
                                     (sg + Mul(keep, (d >> 8) & 0xFF)) << 8 | (sb + Mul(keep, d & 0xFF)));
    });
    return true;
}

}  // namespace wf::surfacefill
