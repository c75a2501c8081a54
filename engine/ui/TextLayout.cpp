/*
 * Turns rich text into positioned glyph quads and later draws them. Build flattens the parsed runs
 * into one character array, cuts it greedily into index ranges, one per line, then walks each
 * range with a pen to place quads. Draw replays those quads against the same shared glyph atlas,
 * one batch per page, so it neither measures nor breaks lines again.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/render/GlyphAtlas.h"
#include "engine/ui/RichText.h"

namespace wf {

namespace {

// One character after markup is stripped. visibleIndex counts spaces and line breaks too, so
// Draw's maxVisible counts them as well.
struct Char {
    char32_t cp;
    bool bold;
    std::optional<Color> color;
    int visibleIndex;
    float advance;
};

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Punctuation that must not start a line.
bool IsClosing(char32_t c) {
    static constexpr std::u32string_view kClosing = U"，。！？、；：）」』】》,.!?;:)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// A line may break before chars[i] (i > 0).
bool BreakBefore(const std::vector<Char>& chars, size_t i) {
    // Tested first because CJK punctuation such as U+3002 also passes IsCjk. In "你好。" a break is
    // allowed at 1 but not at 2, so when "。" overflows, "好" moves down with it.
    if (IsClosing(chars[i].cp)) return false;
    return IsSpace(chars[i - 1].cp) || IsCjk(chars[i].cp) || IsCjk(chars[i - 1].cp);
}

struct Line {
    size_t begin, end;  // chars[begin, end)
};

float Width(const std::vector<Char>& chars, const Line& line) {
    // Otherwise a blank left at a break would shift centred and right-aligned lines.
    size_t end = line.end;
    while (end > line.begin && IsSpace(chars[end - 1].cp)) --end;  // trailing blanks take no room
    float w = 0;
    for (size_t i = line.begin; i < end; ++i) w += chars[i].advance;
    return w;
}

}  // namespace

TextLayout TextLayout::Build(const std::string& text, const TextStyle& style, const Rect& box) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    TextLayout out;
    std::vector<Char> chars;
    int visible = 0;
    for (const RichRun& run : richtext::Parse(text, style.rich)) {
        bool bold = style.bold || run.bold;
        for (char32_t cp : run.text) {
            // Only \n ends a line; \r stays as a character without width, so \r\n breaks once.
            float advance = cp == U'\n' || cp == U'\r' ? 0 : atlas.Get(cp, style.fontSize, bold).advance;
            chars.push_back({cp, bold, run.color, visible++, advance});
        }
    }
    out.visibleCount = visible;

    std::vector<Line> lines;
    size_t start = 0;
    float x = 0;
    size_t lastBreak = 0;  // 0: none on this line yet
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].cp == U'\n') {
            lines.push_back({start, i});
            start = i + 1;
            x = 0;
            lastBreak = 0;
            continue;
        }
        if (i > start && BreakBefore(chars, i)) lastBreak = i;
        // i > start gives each line at least one character, even in a box narrower than a glyph.
        // Blanks may hang past the edge, since Width drops them at a line's end.
        bool overflows = style.wrap && i > start && !IsSpace(chars[i].cp) && x + chars[i].advance > box.width;
        if (overflows) {
            // With 10-wide characters and a 50-wide box, "ab cdefg" overflows at e (i = 5) with
            // lastBreak 3. The first line is [0, 3), and c and d are carried down, so x restarts
            // at 20 before e is added.
            size_t at = lastBreak > start ? lastBreak : i;
            lines.push_back({start, at});
            start = at;
            while (start < i && IsSpace(chars[start].cp)) ++start;  // blanks at the break vanish
            x = 0;
            for (size_t k = start; k < i; ++k) x += chars[k].advance;
            lastBreak = 0;
        }
        x += chars[i].advance;
    }
    // Pushed even when empty, so lines.size() - 1 below cannot wrap around: empty text still
    // counts as one line.
    lines.push_back({start, chars.size()});

    GlyphAtlas::Metrics metrics = atlas.MetricsOf(style.fontSize, style.bold);
    float lineHeight = metrics.lineHeight * style.lineSpacing;
    out.lineCount = static_cast<int>(lines.size());
    // Spacing applies between lines only: three lines with lineHeight 45 and height 28 give 2 * 45
    // + 28 = 118.
    out.size.y = lineHeight * static_cast<float>(lines.size() - 1) + metrics.height;

    // Relies on TextAnchor's order, three columns per row: MiddleRight is 5, so column 2, row 1.
    int column = static_cast<int>(style.alignment) % 3;
    int row = static_cast<int>(style.alignment) / 3;
    float top = row == 0 ? box.y + box.height : row == 1 ? box.y + (box.height + out.size.y) / 2 : box.y + out.size.y;

    for (size_t l = 0; l < lines.size(); ++l) {
        Line line = lines[l];
        float width = Width(chars, line);
        std::optional<Char> tail;
        if (style.ellipsis && !style.wrap && width > box.width && line.end > line.begin) {
            Char dots = chars[line.end - 1];
            dots.cp = U'\u2026';
            dots.advance = atlas.Get(dots.cp, style.fontSize, dots.bold).advance;
            while (line.end > line.begin && Width(chars, line) + dots.advance > box.width) --line.end;
            // The dots appear together with the last character kept, not with the one they were
            // copied from.
            if (line.end > line.begin) dots.visibleIndex = chars[line.end - 1].visibleIndex;
            tail = dots;
            width = Width(chars, line) + dots.advance;
        }
        out.size.x = std::max(out.size.x, width);
        float penX = column == 0 ? box.x : column == 1 ? box.x + (box.width - width) / 2 : box.x + box.width - width;
        float lineTop = top - lineHeight * static_cast<float>(l);
        auto place = [&](const Char& c) {
            const GlyphAtlas::Glyph& g = atlas.Get(c.cp, style.fontSize, c.bold);
            // A glyph without a page gets no quad, but the pen still advances.
            if (g.page >= 0) {
                PlacedGlyph& p = out.glyphs.emplace_back();
                p.page = g.page;
                p.quad = {penX, lineTop - g.source.height, g.source.width, g.source.height};
                p.source = g.source;
                p.hasColor = c.color.has_value();
                if (c.color) p.color = *c.color;
                p.visibleIndex = c.visibleIndex;
            }
            penX += c.advance;
        };
        for (size_t i = line.begin; i < line.end; ++i) place(chars[i]);
        if (tail) place(*tail);
    }
    return out;
}

void TextLayout::Draw(Renderer& renderer, const Affine2& transform, Color base, int maxVisible) const {
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<int> indices;
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    // Glyphs are batched per atlas page; nearly always there is one.
    for (int page = 0;; ++page) {
        const Texture* texture = atlas.Page(page);
        if (!texture) break;
        vertices.clear();
        indices.clear();
        float pw = static_cast<float>(texture->Width()), ph = static_cast<float>(texture->Height());
        for (const PlacedGlyph& g : glyphs) {
            if (g.page != page || (maxVisible >= 0 && g.visibleIndex >= maxVisible)) continue;
            // Multiplying alpha lets a fading base fade tagged text too: 0.5 * 0.5 gives 0.25.
            Color c = g.hasColor ? Color{g.color.r, g.color.g, g.color.b, g.color.a * base.a} : base;
            float u0 = g.source.x / pw, v0 = g.source.y / ph;
            float u1 = (g.source.x + g.source.width) / pw, v1 = (g.source.y + g.source.height) / ph;
            const Rect& q = g.quad;
            int first = static_cast<int>(vertices.size());
            // Quads have y up while atlas rows run down, so the bottom corners take v1.
            vertices.push_back({transform.Apply({q.x, q.y}), c, {u0, v1}});
            vertices.push_back({transform.Apply({q.x + q.width, q.y}), c, {u1, v1}});
            vertices.push_back({transform.Apply({q.x + q.width, q.y + q.height}), c, {u1, v0}});
            vertices.push_back({transform.Apply({q.x, q.y + q.height}), c, {u0, v0}});
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        if (!indices.empty()) renderer.DrawTriangles(texture, vertices, indices);
    }
}

}  // namespace wf
