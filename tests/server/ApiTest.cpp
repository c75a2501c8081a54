/*
 * Sends requests to a running game server through ServerHarness and checks both the reply and what
 * is left in storage. The fixture holds one harness per test, and tests move its clock by hand, so
 * day changes and expiries need no waiting. Saves, the balance, gift codes and the removal of a
 * player are each followed through several requests, where a later one depends on what the earlier
 * ones stored. Two tests send requests from several threads to show that updates do not mix, and
 * one reopens the server to show what survives.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ServerHarness.h"

using namespace wf::server;
using namespace wf::server::test;

namespace {

// GoogleTest builds a new fixture for each test, so players, gifts and clock settings do not carry
// over from one to the next.
class Api : public ::testing::Test {
protected:
    ServerHarness h;
};

// A saved text as the game writes it: no spaces, non-ASCII as \u escapes, the
// serializer's own \a and \0 escapes, bare NaN and Infinity; plus raw UTF-8 and
// a quotation of SQL, which must come back untouched as well.
const std::string kSavedText =
    R"({"Version":"1.0.0","OpenID":"Android_x","UserName":"\u5de5\u4f5c\ud83d\ude00\"q\"\\\a\b\f\n\r\t\0",)"
    R"("MagicCoinCurrent":NaN,"GoldenCoinHistory":Infinity,"HalloweenCandy":-Infinity,"BuffNum":[{"Key":1,"Value":-1}],)"
    "\"Raw\":\"\xe9\xad\x94\xe6\xb3\x95\xf0\x9f\x8d\xac\",\"Sql\":\"');DROP TABLE saves;--\",\"Path\":\"../../etc/passwd\"}";

}  // namespace

// The reply is the time in seconds, a comma and the day of the year counted from 1. One second
// takes it from day 365 of 2023 to day 1 of 2024.
TEST_F(Api, ClockRepliesSecondsCommaDayOfYear) {
    h.clock.now = 1'704'067'199;  // 2023-12-31 23:59:59 UTC
    EXPECT_EQ(h.Get("/api/timestamp.php?b=1.0.0").body, "1704067199,365");
    h.clock.now = 1'704'067'200;
    EXPECT_EQ(h.Get("/api/timestamp.php?b=1.0.0").body, "1704067200,1");
    // With an offset of 8 hours, 1704038400 is 16:00 UTC on December 31 but midnight of January 1
    // for the server. The day follows the offset; the seconds in the reply stay unshifted.
    h.clock.offset = 8 * 3600;  // the day turns at the server's own midnight
    h.clock.now = 1'704'067'200 - 8 * 3600;
    EXPECT_EQ(h.Get("/api/timestamp.php?b=1.0.0").body, "1704038400,1");
}

// Compared as a whole text, so the order of the fields counts too. The quotes inside the address
// are escaped, while its slashes and ampersand stay as they are.
TEST_F(Api, VersionCheckSendsTheRecordUnsigned) {
    h.version.FlagAndroid = 1;
    h.version.VersionAndroid = "1.2.10";
    h.version.SignInUrl = "https://sign.example/?a=1&b=\"2\"";
    EXPECT_EQ(h.Get("/api/check_anti.php?b=1.2.3").body,
              R"({"FlagAndroid":1,"VersionAndroid":"1.2.10","VersionAntiAndroid":"","UrlAndroid":"","FlagIos":0,)"
              R"("VersionIos":"","VersionAntiIos":"","UrlIos":"","SignInUrl":"https://sign.example/?a=1&b=\"2\""})");
}

// A player without a save gets OK and empty data, not an error. 1700000000 falls on 14 November
// 2023, the 318th day of that year.
TEST_F(Api, NewPlayerDownloadsOkWithEmptyData) {
    Reply r = h.Download();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, R"({"ret":"OK","value":0,"timestamp":1700000000,"dayOfYear":318,"data":""})");
}

// The text is not strict JSON: it has bare NaN and escapes such as \a. Parsing it and writing it
// out again would change or refuse it, so the comparison is by bytes.
TEST_F(Api, SavedTextComesBackByteForByte) {
    Reply up = h.Upload(kSavedText);
    ASSERT_EQ(up.Ret(), "OK") << up.body;
    EXPECT_EQ(h.Stored(), kSavedText);
    // The later upload replaces the earlier one whole.
    EXPECT_EQ(h.Upload("{\"Version\":\"2\"}").Ret(), "OK");
    EXPECT_EQ(h.Stored(), "{\"Version\":\"2\"}");
    // Saves are kept per player id; another id sees nothing of this one.
    EXPECT_EQ(h.Stored("Android_someoneelse"), "");
}

TEST_F(Api, GetinfoCountsTheDaysOfPlayByTheServersDay) {
    // A whole multiple of 86400 (19676 days), so the offsets in the table read directly as days
    // and seconds after midnight.
    const std::int64_t day0 = 1'700'006'400;  // 2023-11-15 00:00:00 UTC
    struct Step {
        std::int64_t at;
        int accumulated;
    };
    const Step steps[] = {
        {day0 + 100, 1},               // first start
        {day0 + 86399, 1},             // same day
        {day0 + 86400, 2},             // next midnight
        {day0 + 3 * 86400 + 5, 3},     // a gap of days counts once
        {day0 + 2 * 86400, 3},         // a clock set back counts nothing
    };
    // The steps belong to one player and build on each other, so their order matters.
    for (const Step& step : steps) {
        h.clock.now = step.at;
        Reply r = h.Op("getinfo", "0");
        ASSERT_EQ(r.Ret(), "OK") << r.body;
        EXPECT_EQ(r.User("AccumulatedDays"), step.accumulated) << step.at;
        // Set by the first request and unchanged by the later ones.
        EXPECT_EQ(r.User("FirstStartTimer"), day0 + 100);
        EXPECT_EQ(r.json["timestamp"].GetInt64(), step.at);
    }
    Reply r = h.Op("getinfo", "0");
    // Day 19679, although the clock now stands on day 19678: the last day stays at the latest one
    // seen, which is why going back and forth cannot earn extra days.
    EXPECT_EQ(r.User("LastStartDay"), (day0 + 3 * 86400) / 86400);
    EXPECT_EQ(r.User("MagicBottle"), 0);
    EXPECT_EQ(r.User("DailyRewardsCount"), 1);
    EXPECT_EQ(r.User("CumulativeConsumption"), 0);
}

// The amount is signed: "10" adds and "-3" takes away. The balance may be anything from 0 to
// 2147483647, and a request that would leave this range is refused and changes nothing.
TEST_F(Api, DelcurrencyKeepsTheBalanceInRange) {
    struct Case {
        const char* v;
        const char* ret;
        std::int64_t balance;  // after the request
    };
    // One player goes through the rows in order, so each balance follows from the row above: 10,
    // then 10 - 3 = 7, then -8 refused with 7 kept, then 7 - 7 = 0.
    const Case cases[] = {
        {"10", "OK", 10},         {"-3", "OK", 7},
        {"-8", "error_balance", 7},  // refused: would go below zero
        {"-7", "OK", 0},          {"0", "OK", 0},
        {"2147483647", "OK", 2147483647},
        {"1", "error_balance", 2147483647},  // would overflow
        {"-2147483647", "OK", 0},
        {"2147483648", "error_param", 0}, {"+5", "error_param", 0}, {"1.5", "error_param", 0},
        {"", "error_param", 0},   {"abc", "error_param", 0},
    };
    for (const Case& c : cases) {
        Reply r = h.Op("delcurrency", c.v);
        EXPECT_EQ(r.Ret(), c.ret) << c.v << ": " << r.body;
        // Read apart from the reply and after refusals too, which shows that a refused request
        // left the balance alone.
        EXPECT_EQ(h.Balance(), c.balance) << c.v;
        if (r.Ret() == "OK") {
            // The reply repeats the amount asked for, while MagicBottle carries the new balance.
            // stoll is reached for accepted amounts alone, so it does not meet "abc" or an empty
            // text.
            EXPECT_EQ(r.json["value"].GetInt64(), std::stoll(c.v));
            EXPECT_EQ(r.User("MagicBottle"), c.balance);
        }
    }
}

// Eight threads ask for 8 * 12 = 96 bottles out of 50, so exactly 50 requests succeed and 46 are
// refused. Were the check and the subtraction separate steps, two threads could both pass on the
// last bottle.
TEST_F(Api, ConcurrentSpendsNeverTakeTheBalanceBelowZero) {
    ASSERT_EQ(h.Op("delcurrency", "50").Ret(), "OK");
    // Atomic because all eight threads count into them.
    std::atomic<int> granted{0}, refused{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 12; ++i) {
                Reply r = h.Op("delcurrency", "-1");
                if (r.Ret() == "OK") {
                    ++granted;
                    EXPECT_GE(r.User("MagicBottle"), 0);
                } else {
                    EXPECT_EQ(r.Ret(), "error_balance");
                    ++refused;
                }
            }
        });
    }
    // The counters and the balance are final once the threads have ended, so they are read after
    // the joins.
    for (auto& t : threads) t.join();
    EXPECT_EQ(granted, 50);
    EXPECT_EQ(refused, 8 * 12 - 50);
    EXPECT_EQ(h.Balance(), 0);
}

// Two texts of different letters and lengths, 200008 and 150008 bytes, are uploaded against each
// other. Either may come last, but a mixture or a cut-off text equals neither.
TEST_F(Api, ConcurrentUploadsLeaveOneWholeText) {
    std::string a = "{\"A\":\"" + std::string(200'000, 'a') + "\"}";
    std::string b = "{\"B\":\"" + std::string(150'000, 'b') + "\"}";
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5; ++i) EXPECT_EQ(h.Upload(t % 2 ? a : b).Ret(), "OK");
        });
    for (auto& t : threads) t.join();
    std::string stored = h.Stored();
    // The size is printed on failure instead of the text, which would fill the log.
    EXPECT_TRUE(stored == a || stored == b) << stored.size();
}

// The client asks for 1000, yet the reply grants 0 and the balance stays at 5. The number still
// has to be well formed, or the request is an error.
TEST_F(Api, DeluserPaysNothingOnTheClientsWord) {
    ASSERT_EQ(h.Op("delcurrency", "5").Ret(), "OK");
    Reply r = h.Op("deluser", "1000");
    EXPECT_EQ(r.Ret(), "OK");
    EXPECT_EQ(r.json["value"].GetInt(), 0);
    EXPECT_EQ(r.User("MagicBottle"), 5);
    EXPECT_EQ(h.Op("deluser", "lots").Ret(), "error_param");
}

TEST_F(Api, GiftCodesGrantOncePerPlayerWhileValid) {
    const std::int64_t now = h.clock.now;
    // The fields are code, type, amount, expiry and limit of uses; nullopt means no expiry or no
    // limit.
    ASSERT_TRUE(h.storage->AddGift({"GOLD2500", GiftType::Coin, 2500, std::nullopt, std::nullopt}));
    ASSERT_TRUE(h.storage->AddGift({"BOTTLES", GiftType::MagicBottle, 30, now + 60, std::nullopt}));
    // Expires at the present moment, which already counts as expired.
    ASSERT_TRUE(h.storage->AddGift({"OLD", GiftType::Coin, 1, now, std::nullopt}));
    ASSERT_TRUE(h.storage->AddGift({"ONCE", GiftType::MagicBottle, 1, std::nullopt, 1}));
    ASSERT_TRUE(h.storage->AddGift({"礼包&=码", GiftType::Coin, 7, std::nullopt, std::nullopt}));
    // A code that exists is refused even with another type and amount, and the first gift stays as
    // it was.
    EXPECT_FALSE(h.storage->AddGift({"ONCE", GiftType::Coin, 9, std::nullopt, std::nullopt}));

    const std::string other = "Android_other";
    struct Case {
        std::string code, id;
        const char* ret;
        const char* type;
        const char* value;
        std::int64_t balance;  // of the redeeming player afterwards
    };
    // The rows depend on their order: "ONCE" allows one use, which the other player takes, so the
    // next row is refused. Bottles are added to the balance on the server; a Coin gift is just
    // reported in the reply and leaves the balance alone.
    const Case cases[] = {
        {"GOLD2500", ServerHarness::kPlayer, "OK", "Coin", "2500", 0},
        {"GOLD2500", ServerHarness::kPlayer, "submit_check_user_ok", "Coin", "0", 0},
        {"GOLD2500", other, "OK", "Coin", "2500", 0},
        {"BOTTLES", ServerHarness::kPlayer, "OK", "MagicBottle", "30", 30},
        {"BOTTLES", ServerHarness::kPlayer, "submit_check_user_ok", "MagicBottle", "0", 30},
        {"OLD", ServerHarness::kPlayer, "submit_check_user_times", "Coin", "0", 30},
        {"ONCE", other, "OK", "MagicBottle", "1", 1},
        {"ONCE", ServerHarness::kPlayer, "submit_check_user_times", "MagicBottle", "0", 30},
        {"NOPE", ServerHarness::kPlayer, "submit_check_not", "", "0", 30},
        {"gold2500", ServerHarness::kPlayer, "submit_check_not", "", "0", 30},  // codes match exactly
        {"' OR '1'='1", ServerHarness::kPlayer, "submit_check_not", "", "0", 30},
        {"GOLD2500\n", ServerHarness::kPlayer, "submit_check_not", "", "0", 30},
        {"礼包&=码", ServerHarness::kPlayer, "OK", "Coin", "7", 30},  // the signature covers the decoded code
    };
    for (const Case& c : cases) {
        Reply r = h.Op("submit_check", c.code, c.id);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.Ret(), c.ret) << c.code << ": " << r.body;
        EXPECT_EQ(r.Member("type"), c.type) << c.code;
        EXPECT_EQ(r.Member("value"), c.value) << c.code;
        // The player's record comes with a granted code and is left out of refusals.
        EXPECT_EQ(r.json.HasMember("userInfo"), r.Ret() == "OK") << c.code;
        EXPECT_EQ(h.Balance(c.id), c.balance) << c.code;
    }
    h.clock.now = now + 60;  // the expiry is the first moment it no longer works
    // Expiry equal to the clock again, this time at a moment reached by moving the clock on.
    ASSERT_TRUE(h.storage->AddGift({"LATE", GiftType::Coin, 1, now + 60, std::nullopt}));
    EXPECT_EQ(h.Op("submit_check", "LATE").Ret(), "submit_check_user_times");
    std::vector<GiftCode> gifts = h.storage->Gifts();
    // Five gifts from the start and "LATE"; the refused second "ONCE" is not among them.
    ASSERT_EQ(gifts.size(), 6u);
    // The list is sorted by code, with "BOTTLES" first. Two players redeemed this one, and the
    // repeated try by the first of them is not counted.
    EXPECT_EQ(gifts[1].code, "GOLD2500");
    EXPECT_EQ(gifts[1].used, 2);
}

TEST_F(Api, ClearuserForgetsThePlayerWhole) {
    ASSERT_TRUE(h.storage->AddGift({"ONE", GiftType::MagicBottle, 4, std::nullopt, std::nullopt}));
    ASSERT_EQ(h.Upload(kSavedText).Ret(), "OK");
    ASSERT_EQ(h.Op("submit_check", "ONE").Ret(), "OK");
    ASSERT_EQ(h.Upload(kSavedText, "Android_keep").Ret(), "OK");

    // Moved on by three days so that the new first start cannot be mistaken for the old one.
    h.clock.now += 3 * 86400;
    EXPECT_EQ(h.Op("clearuser", "0").Ret(), "OK");
    Reply download = h.Download();
    EXPECT_EQ(download.Ret(), "OK");
    EXPECT_EQ(download.Member("data"), "");
    Reply info = h.Op("getinfo", "0");
    EXPECT_EQ(info.User("FirstStartTimer"), h.clock.now);  // a new player from now on
    EXPECT_EQ(info.User("AccumulatedDays"), 1);
    EXPECT_EQ(info.User("MagicBottle"), 0);
    // The record of redeemed codes went with the player, so the same code is granted again.
    EXPECT_EQ(h.Op("submit_check", "ONE").Ret(), "OK");
    EXPECT_EQ(h.Stored("Android_keep"), kSavedText);  // nobody else is touched
}

// The balance of 10 is 4 from the gift and 6 from delcurrency. The save, the first start and the
// redemption have to outlast the reopening as well.
TEST_F(Api, RestartKeepsEverything) {
    ASSERT_TRUE(h.storage->AddGift({"ONE", GiftType::MagicBottle, 4, std::nullopt, 5}));
    ASSERT_EQ(h.Upload(kSavedText).Ret(), "OK");
    ASSERT_EQ(h.Op("submit_check", "ONE").Ret(), "OK");
    ASSERT_EQ(h.Op("delcurrency", "6").Ret(), "OK");
    Reply info = h.Op("getinfo", "0");

    h.Close();
    h.Open();
    EXPECT_EQ(h.Stored(), kSavedText);
    Reply again = h.Op("getinfo", "0");
    EXPECT_EQ(again.User("MagicBottle"), 10);
    EXPECT_EQ(again.User("FirstStartTimer"), info.User("FirstStartTimer"));
    EXPECT_EQ(h.Op("submit_check", "ONE").Ret(), "submit_check_user_ok");
    // One use, not two: the try after the restart was answered from the stored redemption and not
    // counted.
    EXPECT_EQ(h.storage->Gifts().at(0).used, 1);
}

// The second server shares the storage but asks for the port the first one holds. Bind reports
// this as -1 instead of throwing.
TEST_F(Api, ATakenPortIsAnError) {
    FakeClock clock;
    WebServer second(*h.storage, Signature(ServerHarness::kPieces), clock, [] { return VersionRecord{}; },
                     [](std::string_view) {});
    EXPECT_EQ(second.Bind("127.0.0.1", h.port), -1);
}
