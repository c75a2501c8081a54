// Text: a UTF-8 label (Latin and CJK) in the object's rectangle, with size, colour,
// alignment, wrapping and the <b> / <color=#rrggbb> tags. The layout (and every
// glyph it uses) is kept until the text, its style or the rectangle's size changes,
// so an unchanged text draws without laying out or rendering glyphs again.
// maxVisibleCharacters (-1: all) shows only the first N visible characters, tags
// kept whole, without a new layout: the typing effect's knob.
#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace wf {

template <>
struct FieldTraits<TextAnchor> {
    static constexpr const char* kExpected =
        "one of UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight";
    static bool Read(TextAnchor& out, const JsonValue& v);
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 26;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    bool ellipsis = false;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    int maxVisibleCharacters = -1;

    static void Fields(FieldList<Text>& f);

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }
    // Visible characters of the current text (tags not counted).
    int VisibleCharacterCount();
    // The size the text takes when laid out in the current rectangle.
    Vec2 PreferredSize();
    // Layouts built so far (a cached text builds none).
    int LayoutCount() const { return layouts_; }

    void Draw(const DrawContext& ctx) override;

private:
    const TextLayout& Layout(const Rect& box);

    TextLayout layout_;
    std::string laidText_;
    TextStyle laidStyle_;
    Rect laidBox_;
    bool laidOut_ = false;
    int layouts_ = 0;
};

}  // namespace wf
