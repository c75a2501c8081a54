/*
 * Checks the table of interface texts, from its rows to the finished string. A row holds either
 * one variant or three, GetText picks one by the player's language and then fills the numbered
 * placeholders, and GetTextLanguage takes the language from its caller instead. A type without a
 * row gives "unknown" and a log line. The last test fills a table of its own to reach cases that
 * the real rows do not show.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/TextsFixture.h"
#include "engine/Log.h"

namespace {

class TextConfigTest : public TextsFixture {};

// The counts fit together: 509 enum values less the 15 without a row leave 494 rows, and 232 with
// three variants plus 262 with one make 494 again.
TEST_F(TextConfigTest, RowCountsAndTheValuesWithoutRows) {
    EXPECT_EQ(EnumCount<TextType>(), 509);
    EXPECT_EQ(NameOf(static_cast<TextType>(508)), "End");
    EXPECT_EQ(NameOf(TextType::WPText230), "WPText230");
    // Pins the numeric values, which would shift if an entry were inserted earlier in the enum.
    EXPECT_EQ(static_cast<int>(TextType::GameResearchIDXDesc10), 144);
    EXPECT_EQ(static_cast<int>(TextType::Config207), 314);

    const auto& rows = Texts().Texts();
    EXPECT_EQ(rows.size(), 494u);
    int three = 0, one = 0;
    for (const auto& [type, variants] : rows) {
        three += variants.size() == 3;
        one += variants.size() == 1;
    }
    EXPECT_EQ(three, 232);
    EXPECT_EQ(one, 262);

    std::set<std::string> missing;
    // Walks the enum rather than the rows, so a value that loses its row is reported by name.
    for (const auto& [value, name] : EnumNames<TextType>::entries) {
        if (!rows.Contains(static_cast<TextType>(value))) missing.insert(std::string(name));
    }
    EXPECT_EQ(missing, (std::set<std::string>{"Empty", "Statistic15", "Statistic16", "Statistic17",
                                              "Statistic18", "Statistic19", "Statistic20", "WPText111",
                                              "WPText116", "WPText117", "WPText118", "WPText119",
                                              "WPText120", "WPText181", "End"}));
}

// Leading spaces, line breaks, colour tags and spelling are all part of the stored text, so
// tidying a row breaks this test.
TEST_F(TextConfigTest, RowsAreStoredExactlyAsWritten) {
    const std::tuple<TextType, int, const char*> samples[] = {
        {TextType::ButtonSettings, 0, "设置"},
        {TextType::ButtonSettings, 1, "設定"},
        {TextType::ButtonSettings, 2, "Option"},
        {TextType::QueDing, 2, "Comfirm"},
        {TextType::NumHong, 0, "<color=#FF0000>{0}</color>"},
        {TextType::Statistic, 0, "        昵称：{0}"},
        {TextType::Festival100122, 0, "开启恶魔之瞳有几率获得眼球蛋糕！\n"},
        {TextType::WPText110, 0, "刷新\n {0} / {1}"},
        {TextType::WPText6, 2, "累计观看获得奖励：（{0}/{1}）"},
        {TextType::Config33, 2,
         "Let more wonderful music accompany your game! \nIYou can switch the background music you "
         "want during the game."},
        {TextType::Config191, 2, "+ Gold Coin:  {0}"},
        {TextType::Donate1, 0, "《Wrenfell》"},
        {TextType::Config203, 0, "MAX"},
        {TextType::FontStyleBold2, 0, "<b>{0}<color=#45FF00> +{1}</color></b>"},
        {TextType::WPText230, 0, "已发现变装捣蛋鬼：<color=#399D5E>{0}</color> <color=#D1D8E1>/ {1}</color>"},
    };
    for (const auto& [type, language, text] : samples) {
        EXPECT_EQ(Texts().GetTextLanguage(type, language), text) << NameOf(type);
    }
}

TEST_F(TextConfigTest, LanguageChoice) {
    // With a single variant the language makes no difference, even when it is out of range.
    for (int language : {-1, 0, 1, 2, 3}) {
        SetPlayer(true, language);
        EXPECT_EQ(Texts().GetText(TextType::ButtonBuffs), "配方") << language;
    }
    // With three variants, 0 to 2 select one, and anything outside, here -1 and 5, falls back to
    // the first.
    const std::pair<int, const char*> choices[] = {{-1, "确定"}, {0, "确定"}, {1, "確定"}, {2, "Comfirm"}, {5, "确定"}};
    for (const auto& [language, text] : choices) {
        SetPlayer(true, language);
        EXPECT_EQ(Texts().GetText(TextType::QueDing), text) << language;
    }
    // With false as the first argument the language 2 is not used, and the first variant is
    // returned.
    SetPlayer(false, 2);
    EXPECT_EQ(Texts().GetText(TextType::QueDing), "确定");
    EXPECT_EQ(Texts().GetTextLanguage(TextType::ButtonBuffs, 2), "配方");
}

TEST_F(TextConfigTest, PlaceholdersAndMissingTypes) {
    SetPlayer(true, 2);
    EXPECT_EQ(Texts().GetText(TextType::LV, 3), "Lv.3");
    EXPECT_EQ(Texts().GetText(TextType::WPText29, 3, 10), "3/10");
    // Placeholders without a matching argument stay in the text: no argument leaves both, one
    // argument leaves {1}.
    EXPECT_EQ(Texts().GetText(TextType::WPText29), "{0}/{1}");
    EXPECT_EQ(Texts().GetText(TextType::WPText29, "3"), "3/{1}");
    EXPECT_EQ(Texts().GetText(TextType::Config87, "Candy Mine", 4),
              "Congratulations, the quality of the Candy Mine is improved to level 4");
    // The plus and percent signs come from the row; the arguments supply only "A", "5" and "6".
    EXPECT_EQ(Texts().GetText(TextType::Config129, "A", "5", "6"),
              "Aoutput：+5% > <color=#399D5E>+6%</color>");
    EXPECT_EQ(Texts().GetText(TextType::WPText101, 12.5), "暴击概率：12.5%");
    // A float must print in its own short form; widened to double it could show as 0.10000000149.
    EXPECT_EQ(Texts().GetText(TextType::WPText101, 0.1f), "暴击概率：0.1%");
    EXPECT_EQ(Texts().GetText(TextType::Config192, 10, std::string("1.5Million")), "x10 Gold Coin: 1.5Million");
    // A TextType argument is replaced by its own text, whose {0} stays unfilled because no further
    // argument is given.
    EXPECT_EQ(Texts().GetText(TextType::FontStyleBold, TextType::LV), "<b>Lv.{0}</b>");

    wf::LogCapture log;
    EXPECT_EQ(Texts().GetText(TextType::Statistic15), "unknown");
    EXPECT_EQ(Texts().GetText(TextType::Statistic15, 5), "unknown");
    EXPECT_EQ(Texts().GetText(TextType::End), "unknown");
    EXPECT_EQ(Texts().GetTextLanguage(TextType::Empty, 0), "unknown");
    // Both forms of GetText, with and without arguments, log the missing type.
    EXPECT_EQ(log.Count("type:Statistic15"), 2u);
    EXPECT_TRUE(log.Has("type:End"));
    EXPECT_TRUE(log.Has("type:Empty"));
}

TEST(TextConfigRows, EmptyTextsStayEmptyAndASecondRowIsIgnored) {
    TextConfig texts;
    texts.InitText(TextType::LV, "Lv.{0}");
    texts.InitText(TextType::Text1, "");
    wf::LogCapture log;
    // The first row for a type wins; the second is logged, and LV keeps formatting as "Lv.7".
    texts.InitText(TextType::LV, "L{0}");
    EXPECT_TRUE(log.Has("TextType:LV,str:L{0}"));
    EXPECT_EQ(texts.GetText(TextType::LV, 7), "Lv.7");
    // A row that exists but is empty gives an empty text, not "unknown".
    EXPECT_EQ(texts.GetText(TextType::Text1, "x"), "");
    // An empty text passed as the argument empties the whole result; it does not leave "Lv."
    // behind.
    EXPECT_EQ(texts.GetText(TextType::LV, TextType::Text1), "");
}

}  // namespace
