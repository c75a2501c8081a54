/*
 * Checks which rows NewsConfig hands out and in what form. Idx divides the table: rows before it
 * are fetched by number and come back inside a colour tag, while GetNewsText() without an argument
 * draws from the rows at Idx and after and returns their text as stored. The player's language
 * picks the variant in both cases.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/TextsFixture.h"
#include "engine/Random.h"

namespace {

class NewsConfigTest : public TextsFixture {};

TEST_F(NewsConfigTest, RowsSeparatorAndSpecialLines) {
    const NewsConfig& news = config_->m_NewsConfig;
    ASSERT_EQ(news.NewsText().size(), 57u);
    EXPECT_EQ(news.Idx, 27);
    EXPECT_EQ(news.NewsText()[26], std::vector<std::string>{"----------------------"});

    SetPlayer(true, 1);
    EXPECT_EQ(news.GetNewsText(0), "<color=\"#CC00FF\">魔法使者：请赐予我更多的黄金魔法能量!</color>");
    SetPlayer(true, 2);
    EXPECT_EQ(news.GetNewsText(0), "<color=\"#CC00FF\">Magician: Please grant me more golden magical energy!</color>");
    EXPECT_EQ(news.GetNewsText(25),
              "<color=\"#CC00FF\">Exclusive: You will receive gold coins from 1000 troublemakers.</color>");
    EXPECT_EQ(news.GetNewsText(26), "<color=\"#CC00FF\">----------------------</color>");
    // Row 27 exists, but it belongs to the random part, so asking for it by number gives an empty
    // line just as -1 does.
    EXPECT_EQ(news.GetNewsText(27), "");
    EXPECT_EQ(news.GetNewsText(-1), "");
}

TEST_F(NewsConfigTest, RandomLinesOnlyWithTheRepeatedTipsFiveTimesAsLikely) {
    const NewsConfig& news = config_->m_NewsConfig;
    SetPlayer(true, 2);
    std::map<std::string, int> random;
    // Keying by text merges the repeats: rows 27 to 56 are 30 rows but 22 different texts.
    for (size_t i = 27; i < news.NewsText().size(); ++i) random[news.NewsText()[i][2]] = 0;
    EXPECT_EQ(random.size(), 22u);  // 20 single lines and two tips stored five times

    // A fixed seed makes the draws, and so the tolerances below, repeatable.
    wf::Random::Shared().Seed(11);
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) {
        const std::string line = news.GetNewsText();
        ASSERT_TRUE(random.count(line)) << line;
        ++random[line];
    }
    const std::string swipe = news.NewsText()[47][2];
    const std::string draw = news.NewsText()[52][2];
    for (const std::string& tip : {swipe, draw}) {
        // Five of the 30 rows hold each tip, so 6000 draws give about 1000; a single row gives
        // about 200.
        EXPECT_NEAR(random[tip], kDraws / 6, 150) << tip;
    }
    EXPECT_NEAR(random[news.NewsText()[27][2]], kDraws / 30, 80);
}

TEST(NewsConfigRows, NoRandomLinesGivesNoLine) {
    NewsConfig news;
    news.InitNewsText("a`b`c");
    news.InitNewsText("----------------------");
    // Idx equals the row count, so the random part is empty.
    news.Idx = 2;
    EXPECT_EQ(news.GetNewsText(), "");
}

}  // namespace
