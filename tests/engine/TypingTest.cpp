// Typing a rich text: tags stay whole, open tags are closed at the cut, and the
// typing tweens show each step once (through a setter, or a Text's visible count).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HeadlessRunner.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace wf {
namespace {

struct PrefixCase {
    std::string text;
    size_t count;
    std::string shown;
};

TEST(TypingTest, PrefixKeepsTagsWhole) {
    // The count is in letters, so zero writes no tag at all. A tag left open in the source is
    // closed in the result even when every letter is shown: "<b>abc" at 3 ends in </b>. Whatever
    // is not a known tag is typed letter by letter, which is why "<color=red>" at 3 gives "<co".
    const PrefixCase cases[] = {
        {"plain", 3, "pla"},
        {"plain", 0, ""},
        {"plain", 99, "plain"},
        {"<b>bold</b> x", 2, "<b>bo</b>"},
        {"<b>bo</b>ld", 2, "<b>bo</b>"},
        {"ab<b>cd</b>", 2, "ab"},
        {"<b>bold</b>", 0, ""},
        {"a<color=#ff0000>red</color>b", 3, "a<color=#ff0000>re</color>"},
        {"a<color=#FF000080>red</color>b", 4, "a<color=#FF000080>red</color>"},
        {"<color=#00ff00><b>hi</b></color>!", 1, "<color=#00ff00><b>h</b></color>"},
        {"<color=#00ff00><b>hi</b></color>!", 2, "<color=#00ff00><b>hi</b></color>"},
        {"<b>abc", 2, "<b>ab</b>"},
        {"<b>abc", 3, "<b>abc</b>"},
        {"魔法<b>糖果</b>", 3, "魔法<b>糖</b>"},
        {"a<c>d", 2, "a<"},
        {"<color=red>x</color>", 3, "<co"},
        {"x</b>y", 1, "x"},
        {"a<b", 2, "a<"},
    };
    for (const PrefixCase& c : cases) {
        // Names the failing row by its text and count.
        SCOPED_TRACE(c.text + " @" + std::to_string(c.count));
        EXPECT_EQ(richtext::VisiblePrefix(c.text, c.count), c.shown);
    }
}

TEST(TypingTest, CountsLettersNotTagsOrBytes) {
    // Four bold letters, a space and an x; the seven characters of the two tags are left out.
    EXPECT_EQ(richtext::VisibleLength("<b>bold</b> x"), 6u);
    EXPECT_EQ(richtext::VisibleLength("魔法<color=#ffffff>糖</color>"), 3u);
    EXPECT_EQ(richtext::VisibleLength("<color=red>"), 11u) << "not a colour tag: letters";
    EXPECT_EQ(richtext::VisibleLength(""), 0u);
}

TEST(TypingTest, TypingTweenShowsEachStepOnce) {
    HeadlessRunner runner(0.25);
    GameObject* go = runner.GetEngine().CreateObject("Label");
    std::vector<std::string> shown;
    // "Hi, you" has 7 letters, so 1.75 s show one more in each quarter-second frame. With the
    // empty start that makes eight steps.
    Tweens::Typing(go, "<b>Hi</b>, you", 1.75f, [&](const std::string& s) { shown.push_back(s); });
    // Twelve frames are five more than the typing needs, so a repeated call with the full text
    // would show up in the list.
    runner.Step(12);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "<b>H</b>", "<b>Hi</b>", "<b>Hi</b>,", "<b>Hi</b>, ",
                                               "<b>Hi</b>, y", "<b>Hi</b>, yo", "<b>Hi</b>, you"}));
}

TEST(TypingTest, TextLabelRevealsLettersThroughItsVisibleCount) {
    HeadlessRunner runner(0.25);
    Text* label = runner.GetEngine().CreateObject("Label")->AddComponent<Text>();
    label->SetText("old");
    Tweens::Typing(*label, "<color=#ff0000>Wit</color>ch", 1);
    EXPECT_EQ(label->GetText(), "<color=#ff0000>Wit</color>ch") << "the whole text is laid out once";
    // Typing hides the text at once, before the first frame, so the list begins with 0.
    std::vector<int> seen{label->maxVisibleCharacters};
    for (int i = 0; i < 5; ++i) {
        runner.Step();
        seen.push_back(label->maxVisibleCharacters);
    }
    // Five letters in four frames are 1.25 a frame, and parts of a letter are dropped: 1.25, 2.5
    // and 3.75 show 1, 2 and 3. At the end the count becomes -1, no limit, instead of 5.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, -1, -1}));

    // Ten seconds leave the typing far from its end after one frame, so the jump to -1 comes from
    // CompleteAll.
    Tweens::Typing(*label, "Candy", 10);
    runner.Step();
    EXPECT_EQ(Tweens::CompleteAll(*label), 1);
    EXPECT_EQ(label->maxVisibleCharacters, -1) << "completed: all shown";
}

}  // namespace
}  // namespace wf
