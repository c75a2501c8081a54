// The small rules under the API: signature, text shapes, days and expiry dates.
#include <gtest/gtest.h>

#include <tuple>

#include "ServerHarness.h"
#include "server/GiftCodes.h"
#include "server/HttpMessage.h"
#include "server/TextChecks.h"

using namespace wf::server;
using namespace wf::server::test;

TEST(Signature, IsSha1OfTimePiecesIdAndValueInThatOrder) {
    Signature sig(ServerHarness::kPieces);
    // This checks the bare hash against the published SHA-1 example for "abc", so a failure
    // further down points to how the parts are joined, not to the hash.
    EXPECT_EQ(Signature::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Expected values computed independently of this code.
    EXPECT_EQ(sig.Compute("1700000000", "Android_x", "0"), "62fadb10bb0af088c8e083499bbee6ac6b05eaf4");
    // The time is signed as text, minus sign included, and the value as its UTF-8 bytes.
    EXPECT_EQ(sig.Compute("-5", "Android_x", "礼包码"), "e81adddb48b44bc46232cdd35d5062864379284c");
    EXPECT_TRUE(sig.Matches("1700000000", "Android_x", "0", "62fadb10bb0af088c8e083499bbee6ac6b05eaf4"));
    // Four near misses: last digit changed, last digit cut off, upper case, and empty. The
    // comparison takes lower-case hex of full length only.
    for (const char* s : {"62fadb10bb0af088c8e083499bbee6ac6b05eaf5", "62fadb10bb0af088c8e083499bbee6ac6b05eaf",
                          "62FADB10BB0AF088C8E083499BBEE6AC6B05EAF4", ""})
        EXPECT_FALSE(sig.Matches("1700000000", "Android_x", "0", s)) << s;
}

TEST(Signature, PiecesMustHaveTheirLengths) {
    using Pieces = std::array<std::string, 3>;
    EXPECT_TRUE(Signature::ValidPieces(ServerHarness::kPieces));
    // The accepted lengths are 5, 3 and 18. Three cases break one length each; the other two keep
    // the right lengths but hold a space or a non-ASCII byte, so length alone does not pass a
    // piece.
    for (const Pieces& bad : {Pieces{"abcd", "fgh", "ijklMNOPqrst012345"}, Pieces{"abcde", "fghi", "ijklMNOPqrst012345"},
                              Pieces{"abcde", "fgh", "ijklMNOPqrst01234"}, Pieces{"ab de", "fgh", "ijklMNOPqrst012345"},
                              Pieces{"abcd\xe9", "fgh", "ijklMNOPqrst012345"}})
        EXPECT_FALSE(Signature::ValidPieces(bad)) << bad[0] << bad[1] << bad[2];
    EXPECT_THROW(Signature(Pieces{"a", "b", "c"}), std::invalid_argument);
}

TEST(TextChecks, Utf8) {
    // A NUL counts as valid text, so that case gives its length explicitly; a plain literal would
    // end at the NUL. The last three rows put the multi-byte part after eight or nine ASCII bytes,
    // which catches a check that skips ASCII in blocks and misjudges what follows.
    const std::pair<std::string, bool> cases[] = {
        {"", true}, {"plain", true}, {"\xc3\xa9", true}, {"\xe5\xb7\xa5", true}, {"\xf0\x9f\x98\x80", true},
        {std::string("a\0b", 3), true},
        {"\xff", false}, {"\xc0\xaf", false} /* overlong "/" */, {"\xe0\x80\xaf", false},
        {"\xed\xa0\x80", false} /* surrogate */, {"\xf4\x90\x80\x80", false} /* past U+10FFFF */,
        {"\xe5\xb7", false} /* cut short */, {"\x80", false}, {"\xc3\x28", false},
        {"abcdefgh\xe5\xb7\xa5ijklmnop", true}, {"12345678\xff", false}, {"abcdefghi\xe5\xb7", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(TextChecks::IsUtf8(text), ok) << testing::PrintToString(text);
}

TEST(HttpMessage, PercentDecoding) {
    // The flag decides whether a plus becomes a space; "%2B" gives a plus that is not turned into
    // a space afterwards. A broken escape stays as written and reading resumes right after its
    // percent sign: in "%%41" the first sign stays and "%41" becomes "A".
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"%7B%22k%22%3A1%7D", true, "{\"k\":1}"}, {"a+b%2B", true, "a b+"}, {"a+b", false, "a+b"},
        {"%4", true, "%4"}, {"%zz%41", true, "%zzA"}, {"%%41", true, "%A"}, {"end%", true, "end%"},
        {"%00x", true, std::string("\0x", 2)}, {"", true, ""},
    };
    for (const auto& [text, plus, decoded] : cases) EXPECT_EQ(DecodeUrl(text, plus), decoded) << text;
}

TEST(TextChecks, PlayerIdsAndNumbers) {
    for (const char* id : {"Android_0123abcdef", "AbC+9=_-", "x"}) EXPECT_TRUE(TextChecks::IsPlayerId(id)) << id;
    // Strings rather than char pointers, so that the id with a NUL inside reaches the check whole.
    for (std::string id : {std::string(), std::string(129, 'a'), std::string("a b"), std::string("a'b"),
                           std::string("../x"), std::string("a/b"), std::string("a;b"), std::string("a\0b", 3)})
        EXPECT_FALSE(TextChecks::IsPlayerId(id)) << id;
    EXPECT_EQ(TextChecks::ParseInteger("-12"), -12);
    // The entire text has to be the number, with a minus as the one sign taken. The run of nines
    // does not fit in 64 bits and is refused, not clamped.
    for (const char* bad : {"", "+1", "1 ", " 1", "0x10", "1e3", "99999999999999999999"})
        EXPECT_FALSE(TextChecks::ParseInteger(bad)) << bad;
}

TEST(ServerClock, DaysTurnAtTheServersMidnight) {
    FakeClock clock;
    struct Case {
        std::int64_t t;
        long offset;
        int dayOfYear;
        std::int64_t dayNumber;
    };
    // The offset is added before the day is cut: 1735660800 + 28800 = 1735689600 = 20089 * 86400,
    // a new day, while one second less still falls in day 20088. Days of the year start at 1, day
    // numbers at 0.
    const Case cases[] = {
        {0, 0, 1, 0},
        {86399, 0, 1, 0},
        {86400, 0, 2, 1},
        {1'709'164'800, 0, 60, 19782},      // 2024-02-29
        {1'735'603'200, 0, 366, 20088},     // 2024-12-31, a leap year
        {1'735'689'600, 0, 1, 20089},       // 2025-01-01
        {1'735'660'800, 8 * 3600, 1, 20089},  // 16:00 UTC is midnight at UTC+8
        {1'735'660'799, 8 * 3600, 366, 20088},
        {1'735'693'200, -5 * 3600, 366, 20088},  // 01:00 UTC is still the old day at UTC-5
    };
    for (const Case& c : cases) {
        clock.offset = c.offset;
        ServerDay day = clock.DayOf(c.t);
        EXPECT_EQ(day.dayOfYear, c.dayOfYear) << c.t;
        EXPECT_EQ(day.dayNumber, c.dayNumber) << c.t;
    }
}

TEST(GiftCodes, ExpiryDatesInServerTime) {
    FakeClock clock;
    clock.offset = 8 * 3600;
    // Each expected value is the local time read as if it were UTC, less the offset of eight
    // hours. Refused texts include dates that do not exist, unpadded fields, hour 24 and a space
    // in place of the "T".
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"2025-01-01", 1'735'776'000 - 8 * 3600},           // through the day: the next local midnight
        {"2024-12-31", 1'735'689'600 - 8 * 3600},
        {"2024-02-29", 1'709'251'200 - 8 * 3600},
        {"2025-01-01T12:30", 1'735'734'600 - 8 * 3600},
        {"2025-01-01T12:30:15", 1'735'734'615 - 8 * 3600},
        {"2023-02-29", std::nullopt}, {"2025-13-01", std::nullopt}, {"2025-1-01", std::nullopt},
        {"2025-01-01T24:00", std::nullopt}, {"2025-01-01 12:30", std::nullopt}, {"tomorrow", std::nullopt},
        {"2025-01-01T12:3", std::nullopt}, {"-025-01-01", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(GiftCodes::ParseExpiry(text, clock), expected) << text;
    // The output has a space between date and time, a form that ParseExpiry refuses above in its
    // minute version, so the two are not inverses.
    EXPECT_EQ(GiftCodes::FormatTime(1'735'734'615 - 8 * 3600, clock), "2025-01-01 12:30:15");
}
