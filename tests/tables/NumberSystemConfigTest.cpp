/*
 * Checks the table that maps an index from 0 to 100 to a unit word in three languages.
 * Neighbouring indexes may share a word, and an index outside the table gives an empty text and a
 * log line.
 */
#include <gtest/gtest.h>

#include "core/TextsFixture.h"
#include "engine/Log.h"

namespace {

class NumberSystemConfigTest : public TextsFixture {};

TEST_F(NumberSystemConfigTest, OneRowPerExponentWithRunsOfWords) {
    const NumberSystemConfig& units = config_->m_NumberSystemConfig;
    ASSERT_EQ(units.NumberSystem().size(), 101u);
    // The first six indexes hold the placeholder "x" in each language.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(units.NumberSystem()[i], (std::vector<std::string>{"x", "x", "x"})) << i;
    }
    struct Row {
        int idx;
        const char* cn;
        const char* tw;
        const char* en;
    };
    // The samples sit where words change, which differs by language: index 8 has already moved to
    // 亿 in Chinese but is still Million in English, and Billion starts at 9.
    const Row rows[] = {
        {6, "万", "萬", "Million"},           {7, "万", "萬", "Million"},
        {8, "亿", "億", "Million"},           {9, "亿", "億", "Billion"},
        {12, "兆", "兆", "Trillion"},         {32, "沟", "溝", "Nonillion"},
        {64, "不可思议", "不可思議", "Vigintillion"},
        {80, "万霁澜极", "萬霁澜极", "Quinvigintillion"},
        {99, "垓霁澜极", "垓霁澜极", "Duotrigintillion"},
        {100, "古戈尔", "古戈爾", "Duotrigintillion"},
    };
    for (const Row& row : rows) {
        for (auto [language, word] : {std::pair{0, row.cn}, {1, row.tw}, {2, row.en}}) {
            SetPlayer(true, language);
            EXPECT_EQ(units.GetNumberSystem(row.idx), word) << row.idx << " " << language;
        }
    }
    // A negative language falls back to the first variant.
    SetPlayer(true, -1);
    EXPECT_EQ(units.GetNumberSystem(6), "万");
}

TEST_F(NumberSystemConfigTest, ExponentsOutsideTheTableAreLogged) {
    wf::LogCapture log;
    // 101 is the first index past the end; the log line carries the index asked for.
    EXPECT_EQ(config_->m_NumberSystemConfig.GetNumberSystem(101), "");
    EXPECT_EQ(config_->m_NumberSystemConfig.GetNumberSystem(-1), "");
    EXPECT_TRUE(log.Has("m_NumberSystem:101"));
    EXPECT_TRUE(log.Has("m_NumberSystem:-1"));
}

}  // namespace
