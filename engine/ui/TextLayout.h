// TextLayout: rich text laid out in a rectangle: lines broken at explicit line
// breaks and, when wrapping, at spaces or between CJK characters (a word wider
// than the box breaks between letters), each line aligned, the block aligned
// vertically. Glyph quads are in the rectangle's local space (y up). Laying out
// is the costly part of drawing text, so Text keeps a layout until its inputs change.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/Renderer.h"

namespace wf {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
    int fontSize = 26;
    bool bold = false;
    bool rich = true;
    bool wrap = true;
    bool ellipsis = false;  // a line too wide for the box ends in "…" (without wrapping)
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    int page = 0;
    Rect quad;  // local units
    Rect source;  // atlas pixels
    bool hasColor = false;  // a <color> tag; otherwise the Text's colour
    Color color;
    int visibleIndex = 0;  // which visible character it draws
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    int visibleCount = 0;  // visible characters of the text
    Vec2 size;  // the laid-out block's width and height

    static TextLayout Build(const std::string& text, const TextStyle& style, const Rect& box);
    // Draws the glyphs through `transform`: untagged ones in `base`, tagged ones in their
    // colour with base's alpha; only the first `maxVisible` characters (-1: all).
    void Draw(Renderer& renderer, const Affine2& transform, Color base, int maxVisible = -1) const;
};

}  // namespace wf
