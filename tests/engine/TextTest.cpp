// Rich text tags, the typing prefix, line breaking and the layout cache.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace wf::test {
namespace {

// The input gives four runs because style changes split it and nothing else does. After
// </color></b> the style is plain again; <i> is no known tag, </b> closes nothing and #zz is no
// colour, so everything from <i> onwards joins one plain run.
TEST(RichTextTest, ParsesNestedTagsAndKeepsUnknownOnesLiteral) {
    auto runs = richtext::Parse("a<b>b<color=#FF0000>c</color></b><i>d</b>e<color=#zz>");
    // This asserts because the indexing below would read past the end of a shorter vector.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, U"a");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, U"b");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, U"c");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[3].text, U"<i>de<color=#zz>");  // the stray </b> is dropped
    EXPECT_FALSE(runs[3].bold);
    // With false as the second argument no tag is read, so the markup itself becomes the letters
    // of a single run.
    EXPECT_EQ(richtext::Parse("<b>x</b>", false)[0].text, U"<b>x</b>");
}

TEST(RichTextTest, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(richtext::Decode("糖a€𝄞"), U"糖a€𝄞");
    // The literal is split after \xFF because a hex escape takes in as many hex digits as follow,
    // and b is one. \xE7\xB3 starts a three-byte character that never ends; each of its two bytes
    // gets a replacement of its own.
    EXPECT_EQ(richtext::Decode("a\xFF" "b\xE7\xB3"), U"a\uFFFDb\uFFFD\uFFFD");
    // Two Chinese characters, one space and two digits make 5; neither tags nor extra UTF-8 bytes
    // count.
    EXPECT_EQ(richtext::VisibleLength("<b>糖果</b> <color=#FFD45C>12</color>"), 5u);
    EXPECT_EQ(richtext::Strip("<b>糖果</b> <color=#FFD45C>12</color>"), "糖果 12");
}

TEST(RichTextTest, TypingPrefixKeepsTagsWhole) {
    const std::string text = "Hi <b>big <color=#FF0000>red</color></b> end";
    struct Case {
        size_t count;
        const char* expected;
    };
    const Case cases[] = {
        {0, ""},
        {2, "Hi"},
        {3, "Hi "},
        {4, "Hi <b>b</b>"},  // a tag comes whole with its first letter, and is closed
        {7, "Hi <b>big </b>"},
        {8, "Hi <b>big <color=#FF0000>r</color></b>"},
        {10, "Hi <b>big <color=#FF0000>red</color></b>"},
        {12, "Hi <b>big <color=#FF0000>red</color></b> e"},
        {100, "Hi <b>big <color=#FF0000>red</color></b> end"},
    };
    for (const Case& c : cases) EXPECT_EQ(richtext::VisiblePrefix(text, c.count), c.expected) << c.count;
    // The cut falls just before <b>, so no empty pair of tags is written. The count is in
    // characters: 1 takes all three bytes of the first one.
    EXPECT_EQ(richtext::VisiblePrefix("糖<b>果</b>", 1), "糖");
}

TEST(TextLayoutTest, BreaksLinesAtSpacesBetweenCjkAndAtLineBreaks) {
    TextStyle style;
    style.fontSize = 20;
    const Rect narrow{0, 0, 120, 400};
    EXPECT_EQ(TextLayout::Build("one two three four five six", style, narrow).lineCount, 3);
    // The box is far wider than the words, so line breaks alone split the text, and the empty line
    // between two of them counts as the third of four.
    EXPECT_EQ(TextLayout::Build("first\nsecond\n\nfourth", style, {0, 0, 1000, 400}).lineCount, 4);
    // Twenty CJK characters at about 20 units each need about four lines of 120.
    TextLayout cjk = TextLayout::Build("糖果工坊今晚营业欢迎光临糖果工坊今晚营业", style, narrow);
    EXPECT_GE(cjk.lineCount, 4);
    EXPECT_LE(cjk.lineCount, 5);
    for (const PlacedGlyph& g : cjk.glyphs) EXPECT_LE(g.quad.x + g.quad.width, narrow.width + 2) << "glyph past the box";
    // The text that took three lines above now stays on one, even though it runs past the box.
    style.wrap = false;
    EXPECT_EQ(TextLayout::Build("one two three four five six", style, narrow).lineCount, 1);
}

TEST(TextLayoutTest, AlignmentPlacesTheBlock) {
    TextStyle style;
    style.fontSize = 20;
    const Rect box{0, 0, 400, 200};
    // Lays out one word with the given anchor and returns the rectangle around all its glyph
    // quads. The extents start inside out, so the first glyph sets all four; the result means
    // nothing for a layout without glyphs.
    auto bounds = [&](TextAnchor anchor) {
        style.alignment = anchor;
        TextLayout l = TextLayout::Build("Wide", style, box);
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const PlacedGlyph& g : l.glyphs) {
            x0 = std::min(x0, g.quad.x), x1 = std::max(x1, g.quad.x + g.quad.width);
            y0 = std::min(y0, g.quad.y), y1 = std::max(y1, g.quad.y + g.quad.height);
        }
        return Rect{x0, y0, x1 - x0, y1 - y0};
    };
    Rect upperLeft = bounds(TextAnchor::UpperLeft);
    EXPECT_NEAR(upperLeft.x, 0, 3);
    // y grows upwards: the top edge of an upper-anchored block lies at 200, the height of the box,
    // and the bottom edge of a lower-anchored one at 0.
    EXPECT_NEAR(upperLeft.y + upperLeft.height, 200, 1);
    Rect centre = bounds(TextAnchor::MiddleCenter);
    EXPECT_NEAR(centre.x + centre.width / 2, 200, 3);
    EXPECT_NEAR(centre.y + centre.height / 2, 100, 3);
    Rect lowerRight = bounds(TextAnchor::LowerRight);
    EXPECT_NEAR(lowerRight.x + lowerRight.width, 400, 3);
    EXPECT_NEAR(lowerRight.y, 0, 1);
}

TEST(TextLayoutTest, EllipsisCutsALineThatDoesNotFit) {
    TextStyle style;
    style.fontSize = 20;
    style.wrap = false;
    style.ellipsis = true;
    TextLayout l = TextLayout::Build("a caption far too long for its bar", style, {0, 0, 100, 40});
    // An empty layout would also meet both limits below, so it is ruled out first.
    ASSERT_FALSE(l.glyphs.empty());
    EXPECT_LE(l.size.x, 100);
    // The caption has 27 letters and 7 spaces, so fewer than 20 glyphs means a real cut whether or
    // not spaces get a glyph.
    EXPECT_LT(l.glyphs.size(), 20u);
}

TEST_F(UiTest, UnchangedTextIsNotLaidOutOrRenderedAgain) {
    // The label mixes plain and bold letters, Chinese and a symbol, so the single textured call
    // expected below has to cover all of them.
    LoadCanvas(R"({"name": "Label", "rect": {"sizeDelta": [400, 100]},
                   "components": [{"type": "Text", "fields": {"text": "Gold <b>1,234</b> 金币 ✦ unchanged"}}]})");
    NullRenderer renderer;
    Presenter presenter(runner.GetEngine(), renderer);
    auto* text = Get<Text>("Canvas/Label");
    runner.Step();
    // Both counters are read after the first frame, which does the initial work. The atlas is
    // shared, so only the difference from here on says anything about this label.
    int layouts = text->LayoutCount();
    size_t glyphs = GlyphAtlas::Shared().GlyphsRendered();
    runner.Step(10);
    EXPECT_EQ(text->LayoutCount(), layouts);
    EXPECT_EQ(GlyphAtlas::Shared().GlyphsRendered(), glyphs);
    EXPECT_EQ(renderer.texturedCalls, 1);  // one batch for the whole label

    text->color = {1, 0, 0, 1};  // colour is applied when drawing
    runner.Step();
    EXPECT_EQ(text->LayoutCount(), layouts);
    text->maxVisibleCharacters = 3;  // so is the typing cut
    runner.Step();
    EXPECT_EQ(text->LayoutCount(), layouts);

    text->SetText("Gold <b>1,235</b>");
    runner.Step();
    EXPECT_EQ(text->LayoutCount(), layouts + 1);
    // The width decides where lines break, so a new box size costs a layout just as new text does.
    Find("Canvas/Label")->Transform().sizeDelta.x = 200;
    runner.Step();
    EXPECT_EQ(text->LayoutCount(), layouts + 2);
    // "Gold 1,235" has 10 letters without its tags; the typing cut of 3 set above does not lower
    // this count.
    EXPECT_EQ(text->VisibleCharacterCount(), 10);
}

}  // namespace
}  // namespace wf::test
