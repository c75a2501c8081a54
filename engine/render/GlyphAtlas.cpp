/*
 * Turns a code point, size and weight into a cached rectangle on an atlas page. A miss in Get goes
 * to Render, which fetches the font through FaceFor, draws a surface and hands it to Pack; Pack
 * copies it to the newest page and frees it. Sizes are clamped in the public entry points, and the
 * private methods rely on that. The shelf cursor describes just the last page, so earlier pages
 * are not filled any further.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/Log.h"

namespace wf {

namespace {
constexpr int kPadding = 1;
constexpr int kMaxSize = 256;
int Clamped(int size) { return std::clamp(size, 1, kMaxSize); }
}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::SetFontFile(std::string file) {
    GlyphAtlas& atlas = Shared();
    // Cached faces and glyphs belong to the old file, so they go first; clearing reported_ lets a
    // failure of the new font be logged too.
    atlas.Clear();
    atlas.file_ = std::move(file);
    atlas.reported_ = false;
}

GlyphAtlas::~GlyphAtlas() { Clear(); }

void GlyphAtlas::Clear() {
    for (auto& [key, face] : faces_) {
        if (face.font) TTF_CloseFont(face.font);
    }
    faces_.clear();
    glyphs_.clear();
    pages_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

GlyphAtlas::Face& GlyphAtlas::FaceFor(int size, bool bold) {
    int key = size * 2 + (bold ? 1 : 0);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    // The entry is stored before the font is opened, so a failure is remembered as a face without
    // a font and not retried until Clear.
    Face& face = faces_[key];
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (!reported_) Log::Error(std::string("Text: SDL_ttf cannot start: ") + TTF_GetError());
        reported_ = true;
    } else {
        face.font = TTF_OpenFont(file_.c_str(), size);
        if (!face.font && !reported_) {
            Log::Error("Text: cannot open the font " + file_ + ": " + TTF_GetError() + "; drawing boxes instead");
            reported_ = true;
        }
    }
    if (face.font) {
        if (bold) TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
        face.metrics = {static_cast<float>(TTF_FontLineSkip(face.font)), static_cast<float>(TTF_FontHeight(face.font))};
    } else {
        face.metrics = {size * 1.25f, size * 1.2f};
    }
    return face;
}

GlyphAtlas::Metrics GlyphAtlas::MetricsOf(int size, bool bold) { return FaceFor(Clamped(size), bold).metrics; }

// The returned reference survives later insertions, since unordered_map elements do not move, but
// not a Clear.
const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codePoint, int size, bool bold) {
    size = Clamped(size);
    // Size 256 with bold takes 513, under the 1024 that the shift by 10 reserves, so the fields
    // cannot overlap.
    uint64_t key = (static_cast<uint64_t>(codePoint) << 10) | (static_cast<uint64_t>(size) << 1) | (bold ? 1u : 0u);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    return glyphs_[key] = Render(codePoint, size, bold);
}

SDL_Surface* GlyphAtlas::BoxGlyph(int size) {
    Face& face = FaceFor(size, false);
    int w = std::max(2, size * 6 / 10), h = std::max(2, static_cast<int>(face.metrics.height));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
    // For size 20 without a font the height is 24 and the width 12, giving an outline from x 1 to
    // 10 and y 4 to 20.
    int x0 = 1, x1 = w - 2, y0 = h / 5, y1 = h - h / 5;
    SDL_Rect edges[4] = {{x0, y0, x1 - x0 + 1, 1}, {x0, y1, x1 - x0 + 1, 1}, {x0, y0, 1, y1 - y0}, {x1, y0, 1, y1 - y0}};
    SDL_FillRects(s, edges, 4, white);
    return s;
}

GlyphAtlas::Glyph GlyphAtlas::Render(char32_t codePoint, int size, bool bold) {
    ++rendered_;
    Face& face = FaceFor(size, bold);
    if (codePoint == U' ' || codePoint == U'\t') {
        int advance = size / 4;
        if (face.font) TTF_GlyphMetrics32(face.font, U' ', nullptr, nullptr, nullptr, nullptr, &advance);
        Glyph g;
        g.advance = static_cast<float>(codePoint == U'\t' ? advance * 4 : advance);
        return g;
    }
    if (!face.font) {
        SDL_Surface* box = BoxGlyph(size);
        return box ? Pack(box, static_cast<float>(box->w)) : Glyph{};
    }
    // The substitute is still cached under the code point asked for, because Get built the key
    // beforehand.
    if (!TTF_GlyphIsProvided32(face.font, codePoint)) codePoint = TTF_GlyphIsProvided32(face.font, U'\uFFFD') ? U'\uFFFD' : U'?';
    int advance = 0;
    TTF_GlyphMetrics32(face.font, codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
    SDL_Surface* s = TTF_RenderGlyph32_Blended(face.font, codePoint, SDL_Color{255, 255, 255, 255});
    if (!s) return Glyph{-1, {}, static_cast<float>(advance)};
    return Pack(s, static_cast<float>(advance));
}

// Shelf packing: glyphs left to right on a shelf, a new shelf below when the row is
// full, a new page when the page is.
GlyphAtlas::Glyph GlyphAtlas::Pack(SDL_Surface* surface, float advance) {
    Glyph g;
    g.advance = advance;
    // Anything beyond 1022 pixels either way is cropped to fit one page inside its padding.
    int w = std::min(surface->w, kPageSize - 2 * kPadding), h = std::min(surface->h, kPageSize - 2 * kPadding);
    if (pages_.empty() || shelfX_ + w + kPadding > kPageSize) {
        shelfX_ = kPadding;
        shelfY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
    }
    // Checked after the shelf step, so a glyph too tall for the rows left starts a fresh page,
    // where the cursor is reset.
    if (pages_.empty() || shelfY_ + h + kPadding > kPageSize) {
        auto page = Texture::Create(kPageSize, kPageSize);
        if (!page) {
            SDL_FreeSurface(surface);
            return g;
        }
        pages_.push_back(std::move(page));
        shelfX_ = shelfY_ = kPadding;
        shelfHeight_ = 0;
    }
    Texture& page = *pages_.back();
    // Copies colour and alpha as they are; blending would mix them with the page's pixels.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_Rect from{0, 0, w, h};
    SDL_Rect to{shelfX_, shelfY_, w, h};
    SDL_BlitSurface(surface, &from, page.Surface(), &to);
    SDL_FreeSurface(surface);
    page.MarkChanged();
    g.page = static_cast<int>(pages_.size()) - 1;
    g.source = {static_cast<float>(shelfX_), static_cast<float>(shelfY_), static_cast<float>(w), static_cast<float>(h)};
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return g;
}

}  // namespace wf
