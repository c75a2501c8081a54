/*
 * Checks the number, text, language, random, sorting and date helpers of ToolsManager, mostly as
 * tables of inputs with the exact result expected. Many of these helpers take no settings as
 * arguments but read shared state: the current player, the time zone, the clock or the random
 * generator. A test therefore sets that state before the call, through SetPlayer, Zone, SetClock
 * or Seed. The time zone fixture puts the zone and the clock back, so that later tests do not
 * inherit them.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "core/TextsFixture.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

constexpr int kZh = 0, kTw = 1, kEn = 2;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct AmountCase {
    double num;
    bool player;
    int language;
    int units;
    const char* shown;   // NumFormat
    const char* shown2;  // NumFormat2, or nullptr when the same
};

class NumFormatTest : public TextsFixture {};

TEST_F(NumFormatTest, AmountsInEveryLanguageAndSetting) {
    // Up to six digits, counted after rounding to a whole number, an amount is grouped in threes;
    // from seven it gets a unit. Chinese units here rise by 10^4 and English ones by 10^3:
    // 12345678 / 10^4 = 1234.5678 is cut to 1234.56万, where rounding would give 1234.57, and
    // 1234567890 becomes 1.23Billion. NumFormat leaves .00 off a whole amount and NumFormat2 keeps
    // it; otherwise the two agree in this table.
    const AmountCase cases[] = {
        // Plain amounts up to six digits.
        {999999, true, kZh, 0, "999,999", "999,999.00"},
        {2.5, true, kZh, 0, "2.50", nullptr},
        {0, true, kZh, 0, "0", "0.00"},
        {1234.5678, true, kEn, 0, "1,234.57", nullptr},
        {1.006, true, kZh, 0, "1.01", nullptr},
        {999999.4, true, kZh, 0, "999,999.40", nullptr},
        // Unit words, digits cut and not carried.
        {1234567, true, kZh, 0, "123.45万", nullptr},
        {12345678, true, kZh, 0, "1234.56万", nullptr},
        {123456789, true, kZh, 0, "1.23亿", nullptr},
        {1999999999, true, kZh, 0, "19.99亿", nullptr},
        {1234567, true, kTw, 0, "123.45萬", nullptr},
        {1234567, true, kEn, 0, "1.23Million", nullptr},
        {123456789, true, kEn, 0, "123.45Million", nullptr},
        {1234567890, true, kEn, 0, "1.23Billion", nullptr},
        {1000000, true, kZh, 0, "100.00万", nullptr},
        {999999.6, true, kZh, 0, "100.00万", nullptr},  // rounds to seven digits
        {1.505e80, true, kZh, 0, "1.50万霁澜极", nullptr},
        {1.23456e82, true, kZh, 0, "123.45万霁澜极", nullptr},
        {1.23456e84, true, kZh, 0, "1.23亿霁澜极", nullptr},
        {1e100, true, kZh, 0, "1.00古戈尔", nullptr},
        {1e100, true, kEn, 0, "10.00Duotrigintillion", nullptr},
        // The unset language and an unknown one group and name like Simplified.
        {1234567, true, -1, 0, "123.45万", nullptr},
        {1234567, true, 3, 0, "123.45万", nullptr},
        {1234567, true, 7, 0, "123.45万", nullptr},
        // Units off, or no player yet: two significant digits.
        {1234567, true, kZh, 1, "1.2E+06", nullptr},
        {1250001, true, kEn, 1, "1.3E+06", nullptr},
        {1249999, true, kEn, 1, "1.2E+06", nullptr},
        {999999.6, true, kZh, 1, "1E+06", nullptr},
        {123456, true, kZh, 1, "123,456", "123,456.00"},
        {5000000, false, kEn, 0, "5E+06", nullptr},
        {123456, false, kEn, 0, "123,456", "123,456.00"},
        // Negative amounts: the sign in front of the magnitude's form.
        {-1234567, true, kEn, 0, "-1.23Million", nullptr},
        {-12345678, true, kZh, 0, "-1234.56万", nullptr},
        {-123456, true, kZh, 0, "-123,456", "-123,456.00"},
        {-2.5, true, kZh, 0, "-2.50", nullptr},
        {-0.001, true, kZh, 0, "0", "0.00"},
        {-5000000, true, kZh, 1, "-5E+06", nullptr},
        // Tiny, huge and non-finite amounts.
        {0.0049, true, kZh, 0, "0", "0.00"},
        {0.0051, true, kZh, 0, "0.01", nullptr},
        {1e-300, true, kZh, 0, "0", "0.00"},
        {1e300, true, kZh, 0, "1E+300", nullptr},
        {DBL_MAX, true, kEn, 0, "1.8E+308", nullptr},
        {kInf, true, kZh, 0, "∞", nullptr},
        {-kInf, true, kZh, 0, "-∞", nullptr},
        {std::nan(""), true, kZh, 0, "NaN", nullptr},
    };
    for (const AmountCase& c : cases) {
        SetPlayer(c.player, c.language, c.units);
        SCOPED_TRACE(testing::Message() << c.num << " language " << c.language << " units "
                                        << c.units << (c.player ? "" : " no player"));
        EXPECT_EQ(ToolsManager::NumFormat(c.num), c.shown);
        EXPECT_EQ(ToolsManager::NumFormat2(c.num), c.shown2 ? c.shown2 : c.shown);
    }
}

TEST_F(NumFormatTest, AnExponentBeyondTheUnitTableIsLoggedAndFallsBack) {
    wf::LogCapture log;
    EXPECT_EQ(ToolsManager::NumFormat(DBL_MAX), "1.8E+308");
    // The same form of text also appears with units off, so the text alone proves little; the
    // logged exponent 308 shows that the unit table was tried.
    EXPECT_TRUE(log.Has("m_NumberSystem:308"));
}

TEST(SecondToHour2, ClockTexts) {
    // The larger unit comes in late: 60 stays in seconds, 3659 is still 60:59 and 89999 still
    // 24:59:59; days begin at 90000. From there zero seconds are left off, and when the minutes
    // are zero but seconds remain, both are left off, so 90005 is 1:01. 93784 = 86400 + 2 * 3600 +
    // 3 * 60 + 4 gives 1:02:03:04.
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {59.9, "59"}, {60, "60"}, {61, "01:01"}, {3599, "59:59"}, {3600, "60:00"},
        {3659, "60:59"}, {3660, "01:01:00"}, {86400, "24:00:00"}, {89999, "24:59:59"},
        {90000, "1:01:00"}, {90005, "1:01"}, {90065, "1:01:01:05"}, {93784, "1:02:03:04"},
        // Whole days and days with no hour keep their days.
        {172800, "2:00:00"}, {172805, "2:00"}, {172860, "2:00:01"}, {172865, "2:00:01:05"},
        {-5, "-5"}, {std::nan(""), "0"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ToolsManager::SecondToHour2(seconds), text) << seconds;
    }
    // Beyond any integer the duration is clamped, never undefined.
    EXPECT_EQ(ToolsManager::SecondToHour2(1e300).rfind("106751991167300:", 0), 0u);
}

class TextLanguageTest : public TextsFixture {};

TEST_F(TextLanguageTest, SplitAtEveryBackquote) {
    using List = std::vector<std::string>;
    EXPECT_EQ(ToolsManager::SetTextLanguage(""), List{""});
    EXPECT_EQ(ToolsManager::SetTextLanguage("a`b`c"), (List{"a", "b", "c"}));
    EXPECT_EQ(ToolsManager::SetTextLanguage("a``"), (List{"a", "", ""}));
}

TEST_F(TextLanguageTest, IndexRules) {
    struct Case {
        const char* text;
        bool player;
        int language;
        const char* chosen;
    };
    // The first entry is chosen when there is no player, when the language is not 0 to 2, even if
    // the list has a fourth entry, and when the list is too short, as a`b is for language 2. An
    // entry that exists but is empty is returned as it is.
    const Case cases[] = {
        {"a`b`c", true, 0, "a"},  {"a`b`c", true, 1, "b"}, {"a`b`c", true, 2, "c"},
        {"a`b`c", true, -1, "a"}, {"a`b`c", true, 3, "a"}, {"a`b`c", false, 2, "a"},
        {"a", true, 2, "a"},      {"a`b", true, 2, "a"},   {"a``c", true, 1, ""},
        {"a`b`c`d", true, 3, "a"},
    };
    for (const Case& c : cases) {
        SetPlayer(c.player, c.language);
        const auto list = ToolsManager::SetTextLanguage(c.text);
        EXPECT_EQ(ToolsManager::GetTextLanguage(&list), c.chosen) << c.text << " " << c.language;
    }
    EXPECT_EQ(ToolsManager::GetTextLanguage(nullptr), "");
    // The last case left the player on language 3, so this also shows that an unknown language is
    // reported as 0; it depends on the order of the table.
    EXPECT_EQ(ToolsManager::GetCurrentGameLanguage(), 0);
}

TEST(FormatText, FillsWhatItCanAndKeepsTheRestAsWritten) {
    EXPECT_EQ(ToolsManager::FormatText("{0}/{1}", {"3", "10"}), "3/10");
    EXPECT_EQ(ToolsManager::FormatText("{1}{0}{0}", {"a", "b"}), "baa");
    EXPECT_EQ(ToolsManager::FormatText("{0} and {1}", {"x"}), "x and {1}");
    EXPECT_EQ(ToolsManager::FormatText("}{0}{", {"x"}), "}x{");
    EXPECT_EQ(ToolsManager::FormatText("{a}{}{ 0}{-1}{", {"x"}), "{a}{}{ 0}{-1}{");
    // Doubled braces are no escape: the inner {0} is filled and the outer pair stays.
    EXPECT_EQ(ToolsManager::FormatText("{{0}}", {"x"}), "{x}");
    EXPECT_EQ(ToolsManager::FormatText("no placeholder", {}), "no placeholder");
    EXPECT_EQ(ToolsManager::FormatText("{99999999999999999999}", {"x"}), "{99999999999999999999}");
}

TEST(NumberText, DefaultTextFormOfNumbers) {
    EXPECT_EQ(ToolsManager::NumberText(3.0), "3");
    EXPECT_EQ(ToolsManager::NumberText(12.5), "12.5");
    EXPECT_EQ(ToolsManager::NumberText(0.1), "0.1");
    EXPECT_EQ(ToolsManager::NumberText(-0.0), "0");
    EXPECT_EQ(ToolsManager::NumberText(0.0001), "0.0001");
    EXPECT_EQ(ToolsManager::NumberText(1e-5), "1E-05");
    EXPECT_EQ(ToolsManager::NumberText(123456789012345.0), "123456789012345");
    EXPECT_EQ(ToolsManager::NumberText(1e15), "1E+15");
    EXPECT_EQ(ToolsManager::NumberText(-1.25e100), "-1.25E+100");
    // Needs the float's own shortest form; widened to double, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_EQ(ToolsManager::NumberText(0.1f), "0.1");
    EXPECT_EQ(ToolsManager::NumberText(kInf), "∞");
}

TEST(GetStringToNum, VersionNumbers) {
    // The first three parts weigh 100000, 1000 and 10: 1.2.3 gives 100000 + 2000 + 30, and 1.10
    // gives 100000 + 10000. A fourth part adds nothing, and 30000.0.0 needs more than 32 bits.
    const std::pair<const char*, int64_t> good[] = {
        {"1.2.3", 102030}, {"1.10", 110000}, {"2", 200000}, {"1.2.3.4", 102030},
        {"30000.0.0", 3000000000}, {" 1 . 2 ", 102000}, {"-1.0.0", -100000},
    };
    for (const auto& [text, number] : good) EXPECT_EQ(ToolsManager::GetStringToNum(text), number) << text;

    wf::LogCapture log;
    // 92233720368548 fits in 64 bits, but times 100000 it does not, so overflow has to give no
    // value just as a bad piece does.
    for (const char* bad : {"1.x.3", "", "1.", "1..2", "v1.2", "92233720368548.0.0", "1.2.3x"}) {
        EXPECT_EQ(ToolsManager::GetStringToNum(bad), std::nullopt) << bad;
    }
    EXPECT_TRUE(log.Has("GetStringToNum:1.x.3,piece:x"));
}

TEST(Random, DrawsStayInTheirBoundsAndEmptyRangesGiveMin) {
    // A fixed seed makes the draws repeatable, so the checks that 2 and a negative number turned
    // up do not depend on luck from run to run.
    wf::Random::Shared().Seed(7);
    EXPECT_EQ(ToolsManager::GetRandom(5, 5), 5);
    EXPECT_EQ(ToolsManager::GetRandom(5, 3), 5);
    EXPECT_EQ(ToolsManager::GetRandom(2.0f, 1.0f), 2.0f);
    bool sawMax = false, sawNegative = false;
    for (int i = 0; i < 2000; ++i) {
        const int r = ToolsManager::GetRandom(0, 3);
        EXPECT_TRUE(r >= 0 && r < 3);
        sawMax = sawMax || r == 2;
        const float f = ToolsManager::GetRandom(0.0f, 1.0f);
        EXPECT_TRUE(f >= 0.0f && f <= 1.0f);
        // Both limits are exclusive: 3 and -4 allow -3 to 2.
        const int pn = ToolsManager::GetRandomPN(3, -4);
        EXPECT_TRUE(pn >= -3 && pn <= 2) << pn;
        sawNegative = sawNegative || pn < 0;
        // INT_MIN has no positive counterpart in an int, so its sign cannot simply be turned.
        const int extreme = ToolsManager::GetRandomPN(0, INT_MIN);
        EXPECT_LE(extreme, 0);
    }
    EXPECT_TRUE(sawMax);
    EXPECT_TRUE(sawNegative);
}

TEST(DictonarySort, CheapestFirstEqualPricesKeepTheirOrder) {
    wf::OrderedMap<int, ContentItem> dic;
    dic.Insert(3001, {3001, 50, true});
    dic.Insert(3002, {3002, 10, true});
    // Not-a-number compares false with any price, which would break a plain less-than sort; it has
    // to come last.
    dic.Insert(3003, {3003, std::nan(""), true});
    dic.Insert(3004, {3004, 50, false});
    dic.Insert(3005, {3005, 10, true});

    wf::OrderedMap<int, ContentItem> sorted;
    ToolsManager::DictonarySort(dic, sorted);
    std::vector<int> order;
    for (const auto& [id, item] : sorted) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{3002, 3005, 3001, 3004, 3003}));
    EXPECT_FALSE(sorted.Find(3004)->Flag);

    wf::OrderedMap<int, int> ids;
    // 3001 is already there, so the sort logs it and keeps its 7; the others are appended behind
    // it, starting with the cheapest, 3002, at index 1 with the value 0.
    ids.Insert(3001, 7);
    wf::LogCapture log;
    ToolsManager::DictonarySort(dic, ids);
    EXPECT_TRUE(log.Has("DictonarySort:3001"));
    EXPECT_EQ(ids.KeyAt(0), 3001);
    EXPECT_EQ(*ids.Find(3001), 7);
    EXPECT_EQ(ids.KeyAt(1), 3002);
    EXPECT_EQ(*ids.Find(3002), 0);
}

TEST(StringHelpers, SplitJoinSearchAndEnumNames) {
    EXPECT_TRUE(ToolsManager::CheckString("糖果乐园", "乐园"));
    EXPECT_FALSE(ToolsManager::CheckString("abc", "d"));
    EXPECT_EQ(ToolsManager::ArrToString({"a", "", "c"}), "a||c");
    EXPECT_EQ(ToolsManager::ArrToString({}), "");
    EXPECT_EQ(ToolsManager::StringToArr("a||c"), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(ToolsManager::StringToArr(""), (std::vector<std::string>{""}));
    EXPECT_EQ(ToolsManager::ToEnum<TextType>("LV"), TextType::LV);
    EXPECT_EQ(ToolsManager::ToEnum<TextType>("NoSuchText"), TextType::Empty);
}

// Runs a test body in a given time zone and puts the old one back.
class TimeZoneTest : public TextsFixture {
protected:
    void SetUp() override {
        TextsFixture::SetUp();
        const char* old = std::getenv("TZ");
        hadZone_ = old != nullptr;
        // Copied because a later setenv may invalidate the pointer; hadZone_ tells an unset
        // variable from an empty one.
        if (old) oldZone_ = old;
    }
    void TearDown() override {
        if (hadZone_) setenv("TZ", oldZone_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
        ToolsManager::SetClock(nullptr);
        TextsFixture::TearDown();
    }
    static void Zone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    bool hadZone_ = false;
    std::string oldZone_;
};

// The clock is passed as a plain function, which cannot carry state, so its time is kept here.
int64_t g_FakeNow = 0;
int64_t FakeNow() { return g_FakeNow; }

TEST_F(TimeZoneTest, DatesAreLocalAnd64Bit) {
    Zone("UTC0");
    EXPECT_EQ(ToolsManager::GetDateString(0), "1970-01-01 00:00:00");
    EXPECT_EQ(ToolsManager::GetDateString(4102444800), "2100-01-01 00:00:00");
    EXPECT_EQ(ToolsManager::GetDateString(-86400), "1969-12-31 00:00:00");
    // With true the count is read as milliseconds. -1 has to round down into 1969, to second 59
    // and 999 ms, not leave a negative remainder.
    const LocalDateTime ms = ToolsManager::GetTime(-1, true);
    EXPECT_EQ(ms.Year, 1969);
    EXPECT_EQ(ms.Second, 59);
    EXPECT_EQ(ms.Millisecond, 999);
    EXPECT_EQ(ToolsManager::GetTime(1500, true).Millisecond, 500);
    EXPECT_EQ(ToolsManager::ConvertLongToDateTime2(86400).Day, 2);

    // In TZ strings the offset counts westwards, so -8 means eight hours ahead of UTC.
    Zone("CST-8");
    EXPECT_EQ(ToolsManager::GetDateString(0), "1970-01-01 08:00:00");
}

TEST_F(TimeZoneTest, WeekdaysAndTheDeviceDayFollowTheClock) {
    Zone("UTC0");
    ToolsManager::SetClock(&FakeNow);
    g_FakeNow = 0;  // a Thursday
    EXPECT_EQ(ToolsManager::GetWeekFirstDayMon(), 4);
    EXPECT_EQ(ToolsManager::GetWeekFirstDayMonToString(), "星期四");
    g_FakeNow = 3 * 86400;
    EXPECT_EQ(ToolsManager::GetWeekFirstDayMonToString(), "星期日");
    g_FakeNow = 4 * 86400;
    EXPECT_EQ(ToolsManager::GetWeekFirstDayMonToString(), "星期一");
    // A clock before 1970 is cut to 0.
    g_FakeNow = -10;
    EXPECT_EQ(ToolsManager::ConvertDateTimeToLong2(), 0);

    SetPlayer(false);
    // 31 days after 1 January is 1 February, day 32 when counted from 1.
    g_FakeNow = 31 * 86400;
    EXPECT_EQ(ToolsManager::GetDayOfYear(), 32);
}

}  // namespace
