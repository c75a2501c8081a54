// GlyphAtlas: the UI font's glyphs rendered once and packed into atlas pages
// (1024 x 1024 textures, white with alpha, tinted when drawn). A glyph is keyed by
// code point, pixel size and boldness; asking again costs a hash lookup, never a
// new rendering, so text whose layout is cached draws without touching SDL_ttf.
// The font is WQY Micro Hei (Latin and CJK) unless SetFontFile names another; a
// font that cannot be opened is reported once and its glyphs are drawn as boxes.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace wf {

class GlyphAtlas {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr int kPageSize = 1024;

    struct Glyph {
        int page = -1;  // -1: nothing to draw (a blank)
        Rect source;  // pixels in the page, from the top-left
        float advance = 0;
    };
    struct Metrics {
        float lineHeight = 0;  // the font's line skip
        float height = 0;  // the height of a rendered glyph cell (ascent to descent)
    };

    static GlyphAtlas& Shared();
    // Another font file for every later glyph; the atlas starts over.
    static void SetFontFile(std::string file);

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Glyph& Get(char32_t codePoint, int size, bool bold);
    Metrics MetricsOf(int size, bool bold);
    const Texture* Page(int index) const { return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<size_t>(index)].get() : nullptr; }
    // Glyphs rendered so far (a cached text adds none).
    size_t GlyphsRendered() const { return rendered_; }
    // Drops every glyph and page and closes the fonts.
    void Clear();

private:
    struct Face {
        TTF_Font* font = nullptr;
        Metrics metrics;
    };
    Face& FaceFor(int size, bool bold);
    Glyph Render(char32_t codePoint, int size, bool bold);
    Glyph Pack(SDL_Surface* surface, float advance);
    SDL_Surface* BoxGlyph(int size);

    std::string file_ = kDefaultFont;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<int, Face> faces_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    size_t rendered_ = 0;
    bool reported_ = false;
};

}  // namespace wf
