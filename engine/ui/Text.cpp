/*
 * Drawing and both measuring methods go through Layout, which keeps a single cached result and
 * rebuilds it only when its inputs differ from those it was built with.
 */
#include "engine/ui/Text.h"

#include <array>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/ui/EnumField.h"

namespace wf {

namespace {
constexpr std::array<std::string_view, 9> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                          "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",  "LowerCenter",  "LowerRight"};
}  // namespace

bool FieldTraits<TextAnchor>::Read(TextAnchor& out, const JsonValue& v) { return ReadEnumByName(out, v, kAnchorNames); }

void Text::Fields(FieldList<Text>& f) {
    AddGraphicFields(f);
    f.Add("text", &Text::text).Add("fontSize", &Text::fontSize).Add("bold", &Text::bold);
    f.Add("richText", &Text::richText).Add("wrap", &Text::wrap).Add("ellipsis", &Text::ellipsis);
    f.Add("lineSpacing", &Text::lineSpacing).Add("alignment", &Text::alignment);
    f.Add("maxVisibleCharacters", &Text::maxVisibleCharacters);
}

// Only one layout is kept, so asking for two different boxes in turn rebuilds it each time. The
// reference returned is to that cached object, whose contents the next rebuild replaces. A new
// field that affects layout must go into the style, or changing it would leave the old result in
// use.
const TextLayout& Text::Layout(const Rect& box) {
    TextStyle style{fontSize, bold, richText, wrap, ellipsis, lineSpacing, alignment};
    if (laidOut_ && laidText_ == text && laidStyle_ == style && laidBox_ == box) return layout_;
    layout_ = TextLayout::Build(text, style, box);
    laidText_ = text;
    laidStyle_ = style;
    laidBox_ = box;
    laidOut_ = true;
    ++layouts_;
    return layout_;
}

int Text::VisibleCharacterCount() { return Layout(Owner().LocalRect()).visibleCount; }

Vec2 Text::PreferredSize() { return Layout(Owner().LocalRect()).size; }

void Text::Draw(const DrawContext& ctx) { Layout(ctx.rect).Draw(ctx.renderer, ctx.transform, DrawColor(ctx), maxVisibleCharacters); }

}  // namespace wf
