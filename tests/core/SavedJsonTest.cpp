/*
 * Pins the exact text the save writers produce and the forms, faults and log lines of the readers.
 * One sample player and its compact text anchor the writing side: the record is written, compared
 * byte for byte, read back and compared again. The reading side runs through tables of texts,
 * where a fault yields no record and an error line. Server replies go through the same JSON layer
 * but come back as optionals, and the last test reads a save out of a key-value store. Log
 * captures live for one case at a time, so a line from one case cannot satisfy another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "engine/Log.h"

using namespace std::literals;

namespace {

// A player shortly after creation, with small catalogues.
SavedData NewishPlayer() {
    SavedData s;
    s.Version = "1.0.3";
    s.OpenID = "wf-7";
    // The spaces are deliberate: the compact writer drops them even inside strings, so this name
    // reads back as one word.
    s.UserName = "小 魔女 Ann";
    s.FirstStartTimer = 1700000000;
    s.LastStartTimer = 1700000100;
    s.GameDevilsEyeTimer = 1700000000;
    // Differs from the default of -1, so the written 0 must come from the record.
    s.SettingsLanguage = 0;
    s.Coins.Insert(CoinType::GoldenCoin, 25);
    // Large enough to be printed with an exponent, next to the plain 25.0 above.
    s.Coins.Insert(CoinType::GoldenCoinSum, 1e15);
    s.Coins.Insert(CoinType::GoldenValentinesDay, 0);
    s.Coins.Insert(CoinType::GoldenBusinessFestival, 0);
    s.Coins.Insert(CoinType::MagicCoinRound, 0);
    s.InheritDatas.Insert(7001, {InfoState::U});
    s.InheritDatas.Insert(7002, {InfoState::N});
    // Indexing creates the inner map for this unlock type, then Insert fills it.
    s.AchievementDatas[UnlockType::CumulativeLogin].Insert(10001, {InfoState::N, RewardType::E});
    s.AchievementDatas[UnlockType::GoldenSumCoin].Insert(10101, {InfoState::N, RewardType::G});
    s.BuildingStatisticsDatas.Insert(1001, {});
    s.ChallengeBossDatas.Insert(0, {});
    s.ChallengeBossDatas.Insert(1, {});
    s.CharacterDatas.Insert(2000, {});
    s.ChestDatas.Insert(0, {3, 1700000000, ChestType::Free});
    // Key 3 sits at position 1, which lets a test tell keys from positions.
    s.ChestDatas.Insert(3, {});
    s.BuildingDatas.Insert(1001, {});
    s.MonsterDatas.Insert(2000, {InfoState::U, 0, 0, 0, 2000, 0});
    s.BuffDatas.Insert(4501, {});
    s.BuffNum.Insert(70781, -1);
    return s;
}

constexpr std::string_view kNewishText =
    R"({"Version":"1.0.3","OpenID":"wf-7","UserName":"\u5c0f\u9b54\u5973Ann","FirstStartTimer":1700000000,)"
    R"("LastStartTimer":1700000100,"AccumulatedGameTimer":0,"LastSavedTimer":0,"MagicArrayNumUpTimer":0,)"
    R"("MagicArrayNum":0,"MagicCoinCurrent":0.0,"MagicCoinHistory":0.0,"GoldenCoinHistory":0.0,)"
    R"("HalloweenCandy":0.0,"DoubleSpeedTimer":0,"DoubleAttTimer":0,"GoldSwitchTimer":0,"CandyBarStartTimer":0,)"
    R"("ShiningVeilTimer":0,"ExclusiveCountDay":0,"PaperCountDay":0,"FreeADCount":0,"ShowADCount":0,)"
    R"("ReceiveADCount":0,"ADGameDoubleSpeedDay":0,"ADGameDoubleSpeedDayCount":0,"ADGameDoubleAttDay":0,)"
    R"("ADGameDoubleAttDayCount":0,"ADPhilanthropistDay":0,"ADPhilanthropistDayCount":0,"ADDevilsEyeDay":0,)"
    R"("ADDevilsEyeCount":0,"ADGameGoldSwitchDay":0,"ADGameGoldSwitchDayCount":0,"ADGameShiningVeilDay":0,)"
    R"("ADGameShiningVeilDayCount":0,"ADChestDay":0,"ADChestDayCount":0,"SettingsNumericalUnits":0,)"
    R"("SettingsLanguage":0,"SettingsBGMusic":0,"SettingsClickMusic":0,"SettingsMusicVolume":100,)"
    R"("SettingsGameMusicIdx":0,"SettingsGameGoldMusicIdx":0,"SettingsDevilsEyeMusic":0,)"
    R"("SettingsDevilsEyeVolume":100,"SettingsFpsUnits":0,"SettingsVibrate":0,"GameDevilsEyeTimer":1700000000,)"
    R"("GameSeason":0,"DevilsEyeClickGoldenCookiesNum":0,)"
    R"("ChallengeDatas":{"L":1,"Auto":true,"First":true,"KN":0,"HL":1},)"
    R"("Coins":{"GoldenCoin":25.0,"GoldenCoinSum":1E+15,"GoldenValentinesDay":0.0,)"
    R"("GoldenBusinessFestival":0.0,"MagicCoinRound":0.0},)"
    R"("InheritDatas":[{"Key":7001,"Value":{"S":"U"}},{"Key":7002,"Value":{"S":"N"}}],)"
    R"("AchievementDatas":{"CumulativeLogin":[{"Key":10001,"Value":{"S":"N","T":"E"}}],)"
    R"("GoldenSumCoin":[{"Key":10101,"Value":{"S":"N","T":"G"}}]},)"
    R"("BuildingStatisticsDatas":[{"Key":1001,"Value":{"Q":0}}],)"
    R"("ChallengeBossDatas":[{"Key":0,"Value":{"Num":0}},{"Key":1,"Value":{"Num":0}}],)"
    R"("CharacterDatas":[{"Key":2000,"Value":{"L0":0,"C0":0.0,"L1":0,"C1":0.0,"L2":0,"C2":0.0,"L3":0,"C3":0.0,)"
    R"("L4":0,"C4":0.0,"L5":0,"C5":0.0}}],)"
    R"("ChestDatas":[{"Key":0,"Value":{"F":3,"V":1700000000.0,"CT":"Free"}},)"
    R"({"Key":3,"Value":{"F":0,"V":0.0,"CT":"Empty"}}],)"
    R"("Chests":{},)"
    R"("BuildingDatas":[{"Key":1001,"Value":{"L":0,"CO":0.0}}],)"
    R"("MonsterDatas":[{"Key":2000,"Value":{"S":"U","M":0.0,"SkillID":0,"AttSum":0.0,"ID":2000,"Idx":0}}],)"
    R"("BuffDatas":[{"Key":4501,"Value":{"S":"N"}}],)"
    R"("IsGameState":"Empty","BuildingsProduceSum":0.0,"BuildingsProduceSum2":0.0,)"
    R"("BuffNum":[{"Key":70781,"Value":-1}]})";

// A record with a list member, the only member kind that prints as an array
// without "Key"/"Value" entries.
struct ListHolder {
    std::vector<int> Items;
    wf::OrderedMap<int, int> Inner;
};

}  // namespace

// A specialisation has to stand in the namespace of its template, so the unnamed namespace is
// closed around it. It also has to come before the first use of the JSON functions with
// ListHolder.
template <>
struct JsonMembers<ListHolder> {
    static constexpr auto members =
        std::make_tuple(JsonMember("Items", &ListHolder::Items), JsonMember("Inner", &ListHolder::Inner));
};

namespace {

// Strips the inside of strings too, which is what makes the result match the compact form for a
// name with spaces.
std::string WithoutSpacesAndLineFeeds(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

}  // namespace

TEST(SavedJson, NewishPlayerIsWrittenExactly) {
    const SavedData player = NewishPlayer();
    EXPECT_EQ(ToolsJson::SaveJsonFile2(player), kNewishText);
    // The upload text is the indented text with every space and line feed removed.
    EXPECT_EQ(WithoutSpacesAndLineFeeds(ToolsJson::JsonEncode(player)), kNewishText);

    auto back = ToolsJson::LoadJsonFile3<SavedData>(kNewishText);
    ASSERT_TRUE(back);
    SavedData expected = player;
    // The only difference between the record and its copy: the two spaces were lost in writing,
    // not in reading.
    expected.UserName = "小魔女Ann";
    EXPECT_EQ(*back, expected);
    // Entry order survives the round trip: position 1 still holds key 3.
    EXPECT_EQ(back->ChestDatas.KeyAt(1), 3);
}

TEST(SavedJson, IndentedFormUsesFourSpacesAndKeepsOnlyEmptyArraysOnOneLine) {
    SavedData s;
    s.ChestDatas.Insert(2, {4, 1.5, ChestType::Candy});
    // Indexing alone is enough to insert an empty inner map, which then prints as an empty object
    // inside a filled one.
    s.AchievementDatas[UnlockType::BuyEggs];
    const std::string text = ToolsJson::JsonEncode(s);
    EXPECT_NE(text.find("    \"ChallengeDatas\": {\n        \"L\": 1,\n"), std::string::npos);
    EXPECT_NE(text.find("    \"ChestDatas\": [\n        {\n            \"Key\": 2,\n            \"Value\": {\n"
                        "                \"F\": 4,\n                \"V\": 1.5,\n                \"CT\": \"Candy\"\n"
                        "            }\n        }\n    ],\n"),
              std::string::npos);
    // An empty object opens, leaves its member line blank and closes at its own indent.
    EXPECT_NE(text.find("    \"Chests\": {\n\n    },\n"), std::string::npos);
    EXPECT_NE(text.find("    \"AchievementDatas\": {\n        \"BuyEggs\": {\n\n        }\n    },\n"),
              std::string::npos);
    // The text ends at the closing brace, with no line feed after it.
    EXPECT_EQ(text.substr(text.size() - 2), "\n}");

    // Shows the two empty forms side by side: a list closes on its own line as [], while a map
    // takes three lines with a blank one in the middle.
    EXPECT_EQ(ToolsJson::JsonEncode(ListHolder{}), "{\n    \"Items\": [],\n    \"Inner\": {\n\n    }\n}");
    EXPECT_EQ(ToolsJson::JsonEncode(ListHolder{{1, 2}, {}}), "{\n    \"Items\": [\n        1,\n        2\n    ],\n"
                                                            "    \"Inner\": {\n\n    }\n}");
    EXPECT_EQ(ToolsJson::SaveJsonFile2(ListHolder{}), R"({"Items":[],"Inner":{}})");
}

TEST(SavedJson, DoublesKeepFifteenDigitsAndAlwaysLookLikeDoubles) {
    // The value is rounded to 15 significant digits first and the form is chosen afterwards:
    // 999999999999999.9 rounds up to 1E+15 and so takes an exponent, while 99999999999999.99
    // rounds to 100000000000000.0 and stays plain. Exponents start at 1E+15 upwards and below
    // 0.0001 downwards, with at least two exponent digits. Plain whole numbers gain .0, but the
    // mantissa of 1E+15 does not.
    const std::pair<double, std::string_view> cases[] = {
        {0.0, "0.0"},
        {25, "25.0"},
        {2.5, "2.5"},
        {-3.25, "-3.25"},
        {100, "100.0"},
        {1e15, "1E+15"},
        {1e-5, "1E-05"},
        {-1e-5, "-1E-05"},
        {1.234e-5, "1.234E-05"},
        {0.000123, "0.000123"},
        {0.0001, "0.0001"},
        {1e14, "100000000000000.0"},
        {99999999999999.99, "100000000000000.0"},
        {1.5e15, "1.5E+15"},
        {1e-100, "1E-100"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345.0"},
        {999999999999999.9, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e300, "1E+300"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        // AppendDouble adds to the end of its target, so every value needs a fresh string.
        std::string out;
        JsonWriter::AppendDouble(out, value);
        EXPECT_EQ(out, text) << value;
    }
}

TEST(SavedJson, EveryKindOfMemberAndEscapeRoundTrips) {
    SavedData s = NewishPlayer();
    // The NUL is added as a counted string, because a literal converted from a char pointer would
    // end there.
    s.UserName = "a\"b\\c\a\b\f\n\r\t" + std::string(1, '\0') + "\x01\x7f" + "é中😀 x";
    s.Version = "";
    // Exactly 15 significant digits, so the written text still names the same double. A value with
    // more digits would come back changed and break the comparison below.
    s.MagicCoinHistory = 1.23456789012345e-7;
    s.GoldenCoinHistory = -987654.321;
    s.ChallengeDatas = {88, false, true, 12345, 90};
    s.IsGameState = GameState::StartGame;
    s.ChestDatas.Insert(5, {2, 125000.5, ChestType::GoldCoin});
    s.Chests.Insert(4, {17});
    s.AchievementDatas[UnlockType::ParadiseCoinNum].Insert(11000, {InfoState::B, RewardType::M});
    s.BuffNum.Insert(70782, 2147483647);
    // The lowest int is spelt as a difference because 2147483648 does not fit an int literal.
    s.BuffNum.Insert(70783, -2147483647 - 1);

    const std::string text = ToolsJson::SaveJsonFile2(s);
    // NUL and the bell have short escapes, whereas the bytes 01 and 7f pass through raw. The emoji
    // lies beyond U+FFFF and becomes a surrogate pair, and the space before x is gone.
    EXPECT_NE(text.find(R"("UserName":"a\"b\\c\a\b\f\n\r\t\0)" "\x01\x7f" R"(\u00e9\u4e2d\ud83d\ude00x")"),
              std::string::npos);
    auto back = ToolsJson::LoadJsonFile3<SavedData>(text);
    ASSERT_TRUE(back);
    s.UserName.erase(s.UserName.size() - 2, 1);  // the space before the last letter
    EXPECT_EQ(*back, s);
    // With the spaces gone and the doubles already rounded, a second write must repeat the first
    // byte for byte.
    EXPECT_EQ(ToolsJson::SaveJsonFile2(*back), text);
}

TEST(SavedJson, ReadingTakesEveryFormTheWritersEverProduced) {
    struct Case {
        std::string_view text;
        // A plain function pointer suffices because the lambdas below capture nothing.
        void (*check)(const SavedData&);
    };
    // Reading is wider than writing: indentation, whole numbers for doubles, enums by number, both
    // map forms, nulls for strings and maps, unknown members and raw control characters are
    // accepted. Members that a text leaves out keep their defaults, and of a repeated member the
    // last one counts, so volume 50 followed by 60 gives 60.
    const Case cases[] = {
        {"{\n    \"MagicArrayNum\": 4,\n    \"UserName\": \"a b\"\n}",
         [](const SavedData& s) { EXPECT_EQ(s.MagicArrayNum, 4); EXPECT_EQ(s.UserName, "a b"); }},
        {R"({"HalloweenCandy":25,"MagicCoinCurrent":NaN,"MagicCoinHistory":-Infinity,"GoldenCoinHistory":1E-05})",
         [](const SavedData& s) {
             // NaN compares unequal even to itself, hence isnan instead of EXPECT_EQ.
             EXPECT_EQ(s.HalloweenCandy, 25.0); EXPECT_TRUE(std::isnan(s.MagicCoinCurrent));
             EXPECT_EQ(s.MagicCoinHistory, -INFINITY); EXPECT_EQ(s.GoldenCoinHistory, 1e-5);
         }},
        {R"({"MagicCoinCurrent":1.79769313486232E+308,"MagicCoinHistory":-1.79769313486232E+308,)"
         R"("GoldenCoinHistory":4.94065645841247E-324,"HalloweenCandy":1E-400,"BuildingsProduceSum":-0.0})",
         [](const SavedData& s) {
             // Rounding the largest double to 15 digits gives 1.79769313486232E+308, slightly
             // above the 1.7976931348623157E+308 a double can hold, so the text reads as infinity.
             // At the other end 1E-400 is too small and reads as zero.
             EXPECT_EQ(s.MagicCoinCurrent, INFINITY); EXPECT_EQ(s.MagicCoinHistory, -INFINITY);
             EXPECT_EQ(s.GoldenCoinHistory, std::numeric_limits<double>::denorm_min());
             EXPECT_EQ(s.HalloweenCandy, 0.0); EXPECT_TRUE(std::signbit(s.BuildingsProduceSum));
         }},
        {R"({"MagicArrayNum":3.0,"GameSeason":9.005E+3,"BuildingsProduceSum":18446744073709551616})",
         [](const SavedData& s) {
             // An integer member takes a number with a fraction or exponent as long as its value
             // is whole: 9.005E+3 is 9005.
             EXPECT_EQ(s.MagicArrayNum, 3); EXPECT_EQ(s.GameSeason, 9005);
             // 2 to the power of 64, one more than an unsigned 64-bit integer holds, still reads
             // into a double.
             EXPECT_EQ(s.BuildingsProduceSum, 18446744073709551616.0);
         }},
        {R"({"IsGameState":2,"BuffDatas":[{"Value":{"S":3},"Key":6201}]})",
         [](const SavedData& s) {
             EXPECT_EQ(s.IsGameState, GameState::StopGame);
             // Value stands before Key in this text, so an entry cannot be stored until both have
             // been seen.
             EXPECT_EQ(s.BuffDatas.Find(6201)->S, InfoState::B);
         }},
        {R"({"BuffNum":{"6201":-1,"6202":4},"Coins":[{"Key":"MagicCoinRound","Value":2.5}]})",
         [](const SavedData& s) {
             // The map forms are swapped compared with the writer: the integer keys come as member
             // names and the coin name comes as a Key entry.
             EXPECT_EQ(s.BuffNum, (wf::OrderedMap<int, int>{{6201, -1}, {6202, 4}}));
             EXPECT_EQ(*s.Coins.Find(CoinType::MagicCoinRound), 2.5);
         }},
        {R"({"UserName":null,"BuffDatas":null,"ChallengeDatas":null,"Unknown":[1,{"x":2}],"BuffNum":{}})",
         [](const SavedData& s) { EXPECT_EQ(s, SavedData{}); }},
        {R"({"SettingsMusicVolume":50,"SettingsMusicVolume":60})",
         [](const SavedData& s) { EXPECT_EQ(s.SettingsMusicVolume, 60); EXPECT_EQ(s.SettingsLanguage, -1); }},
        {"{\"UserName\":\"\\a\\0\x01\tz\"}",
         [](const SavedData& s) { EXPECT_EQ(s.UserName, std::string("\a\0\x01\tz", 5)); }},
    };
    for (const auto& c : cases) {
        wf::LogCapture log;
        auto s = ToolsJson::LoadJsonFile3<SavedData>(c.text);
        ASSERT_TRUE(s) << c.text;
        c.check(*s);
        // An accepted form must also be silent; a record together with an error line would fail
        // here.
        EXPECT_TRUE(log.Lines().empty()) << c.text;
    }
}

// A UTF-16 unit escape whose surrogate partner is missing is still JSON; such
// a unit reads as U+FFFD and the rest of the text reads on.
TEST(SavedJson, LoneSurrogateEscapesReadAsReplacementCharacters) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(a\ud83db)", "a\uFFFDb"},
        {R"(\ude00)", "\uFFFD"},
        {R"(\ude00\ud83d)", "\uFFFD\uFFFD"},
        {R"(\ud83d\u0041)", "\uFFFDA"},
        {R"(\ud83d\ud83d\ude00)", "\uFFFD😀"},
        {R"(\ud83D\uDE00z)", "😀z"},
        {R"(\uD83D)", "\uFFFD"},
        {R"(\\ud83d)", R"(\ud83d)"},
        {R"(\u00e9\u4e2d)", "é中"},
    };
    for (const auto& [escaped, name] : cases) {
        // The number after the name proves that reading went on past the replaced unit.
        const std::string text = R"({"UserName":")" + std::string(escaped) + R"(","MagicArrayNum":3})";
        wf::LogCapture log;
        auto s = ToolsJson::LoadJsonFile3<SavedData>(text);
        ASSERT_TRUE(s) << text;
        EXPECT_EQ(s->UserName, name) << text;
        EXPECT_EQ(s->MagicArrayNum, 3) << text;
        EXPECT_TRUE(log.Lines().empty()) << text;
    }
    auto back = ToolsJson::LoadJsonFile3<SavedData>(R"({"UserName":"x\udc00"})");
    ASSERT_TRUE(back);
    EXPECT_NE(ToolsJson::SaveJsonFile2(*back).find(R"("UserName":"x\ufffd")"), std::string::npos);
}

TEST(SavedJson, AnyFaultFailsTheWholeReadWithItsLogLine) {
    // The second text is a part the log line must contain, mostly the path to the faulty value
    // with list positions counted from 0. Enum names match by exact case, a quoted number is not a
    // number, and 3000000000 is above the int limit of 2147483647. Null is refused for an integer
    // although strings and maps accept it. The sv suffix keeps the length of the text with a NUL
    // inside, so the brace after the NUL is still seen as trailing content.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"BuffDatas":[{"Key":6201,"Value":{"S":"X"}}]})", "'X' was not found. Path 'BuffDatas[0].Value.S'."},
        {R"({"IsGameState":"startgame"})", "'startgame' was not found. Path 'IsGameState'."},
        {R"({"Coins":{"Gold":1.0}})", "key 'Gold'"},
        {R"({"Coins":{"GoldenCoin":"1"}})", "Unexpected string where number was expected. Path 'Coins.GoldenCoin'."},
        {R"({"MagicArrayNum":"5"})", "Unexpected string where integer was expected. Path 'MagicArrayNum'."},
        {R"({"MagicArrayNum":2.5})", "Value 2.5 is not an integer. Path 'MagicArrayNum'."},
        {R"({"MagicArrayNum":3000000000})", "Value 3000000000 is out of range for an integer."},
        {R"({"MagicArrayNum":18446744073709551615})", "out of range"},
        {R"({"MagicArrayNum":null})", "Unexpected null where integer was expected."},
        {R"({"ChallengeDatas":{"Auto":1}})", "where boolean was expected. Path 'ChallengeDatas.Auto'."},
        {R"({"Chests":[{"Key":1}]})", "Map entry without Key or Value. Path 'Chests[0]'."},
        {R"({"Chests":[{"Key":"one","Value":{"C":1}}]})", "Path 'Chests[0].Key'."},
        {R"({"Chests":[5]})", "Path 'Chests[0]'."},
        {R"({"Chests":{"1.5":{"C":1}}})", "key '1.5'"},
        {R"({"AchievementDatas":{"BuyEggs":[{"Key":1,"Value":{"T":"Q"}}]}})",
         "Path 'AchievementDatas.BuyEggs[0].Value.T'."},
        {R"({"Version":)", "Offset"},
        {R"({"Version":"1"}x)", "Offset"},
        {"{\"Version\":\"1\"}\0{"sv, "Offset"},
        {R"([])", "not a JSON object"},
        {R"("text")", "not a JSON object"},
    };
    for (const auto& [text, part] : cases) {
        wf::LogCapture log;
        EXPECT_EQ(ToolsJson::LoadJsonFile3<SavedData>(text), nullptr) << text;
        // Asserted rather than expected, because the next lines index the first entry.
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        const std::string& line = log.Lines()[0].text;
        EXPECT_EQ(log.Lines()[0].level, wf::LogLevel::Error);
        EXPECT_TRUE(line.starts_with("Player Data Load Error:")) << line;
        EXPECT_TRUE(line.ends_with(",fileContents:" + std::string(text))) << line;
        EXPECT_NE(line.find(part), std::string::npos) << line;
    }
    wf::LogCapture log;
    // Empty text also gives no record, but unlike the faults above it leaves no log line.
    EXPECT_EQ(ToolsJson::LoadJsonFile3<SavedData>(""), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ReplyJson, RepliesDecodeWithAndWithoutTheirAccountValues) {
    auto info = ToolsJson::JsonDecode<RetInfo>(
        R"({"ret":"OK","value":10,"timestamp":1700000000,"dayOfYear":45,"extra":1,)"
        R"("userInfo":{"FirstStartTimer":1690000000,"LastStartDay":44,"AccumulatedDays":12,"MagicBottle":350,)"
        R"("DailyRewardsCount":3,"DailyRewardsDay":44,"CumulativeConsumption":6}})");
    ASSERT_TRUE(info);
    // The values are positional, so reordering the fields of either struct would break this. The
    // unknown member extra is skipped.
    EXPECT_EQ(*info, (RetInfo{"OK", 10, 1700000000, 45, UserInfo{1690000000, 44, 12, 350, 3, 44, 6}}));

    auto bare = ToolsJson::JsonDecode<RetInfo>(R"({"ret":"delcurrency_not","timestamp":5})");
    ASSERT_TRUE(bare);
    // Members missing from a reply keep their defaults, and an absent userInfo stays nullopt
    // instead of becoming a default UserInfo.
    EXPECT_EQ(*bare, (RetInfo{"delcurrency_not", 0, 5, 0, std::nullopt}));
    EXPECT_EQ(ToolsJson::JsonDecode<RetInfo>(R"({"ret":"OK","userInfo":null})")->userInfo, std::nullopt);
    // An object that is present but partial does create a UserInfo: the two values of 1 are the
    // defaults of AccumulatedDays and DailyRewardsCount.
    EXPECT_EQ(ToolsJson::JsonDecode<RetInfo>(R"({"userInfo":{"MagicBottle":7}})")->userInfo,
              (UserInfo{0, 0, 1, 7, 1, 0, 0}));

    auto gift = ToolsJson::JsonDecode<RetInfoSubmitCheck>(
        R"({"ret":"OK","type":"MagicBottle","id":"G-1","value":"0.9","userInfo":{"MagicBottle":2}})");
    ASSERT_TRUE(gift);
    // In this reply value is a string, while RetInfo reads a member of the same name as an
    // integer.
    EXPECT_EQ(gift->value, "0.9");
    EXPECT_EQ(gift->userInfo->MagicBottle, 2);

    // The save travels as a string inside the reply, so it is decoded twice: the first pass
    // removes the escapes and the second reads the record.
    auto data = ToolsJson::JsonDecode<RetData>(R"({"ret":"OK","value":0,"data":"{\"MagicArrayNum\":2}"})");
    ASSERT_TRUE(data);
    EXPECT_EQ(ToolsJson::LoadJsonFile3<SavedData>(data->data)->MagicArrayNum, 2);
    EXPECT_EQ(ToolsJson::JsonDecode<RetData>(R"({"ret":"OK"})")->data, "");
}

TEST(ReplyJson, UndecodableRepliesLogTheirError) {
    // Empty text is logged here, in contrast to the silent empty save. A fault inside userInfo
    // fails the whole reply, not just that part.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "TryDeserialize Error:The text is empty."},
        {"<html>502</html>", "TryDeserialize Error:Invalid value. Offset: 0"},
        {R"({"ret":"OK","value":"10"})", "TryDeserialize Error:Unexpected string where integer was expected. Path 'value'."},
        {R"({"ret":"OK","userInfo":{"MagicBottle":1.5}})", "TryDeserialize Error:Value 1.5 is not an integer. Path 'userInfo.MagicBottle'."},
    };
    for (const auto& [text, line] : cases) {
        wf::LogCapture log;
        EXPECT_EQ(ToolsJson::JsonDecode<RetInfo>(text), std::nullopt) << text;
        // The failure message looks at the first line only if one was captured, as indexing an
        // empty list would be undefined.
        EXPECT_TRUE(log.Has(line)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    }
}

namespace {

// Stands in for the settings store with the two calls LoadJsonFile2 is given to work with. A
// missing key reads as an empty string, which is how an absent save appears to the loader.
struct FakeStore {
    wf::OrderedMap<std::string, std::string> values;
    std::string GetString(const std::string& key) const {
        const std::string* value = values.Find(key);
        return value ? *value : "";
    }
    void DeleteAll() { values.clear(); }
};

}  // namespace

TEST(SavedJson, SettingsCopyReadsOrClearsTheStore) {
    FakeStore store;
    EXPECT_EQ((ToolsJson::LoadJsonFile2<SavedData>(store)), nullptr);

    store.values.Insert("ts.data", R"({"MagicArrayNum":7})");
    // An unrelated entry, there to show how far the clearing below reaches.
    store.values.Insert("LoginState", "1");
    auto s = ToolsJson::LoadJsonFile2<SavedData>(store);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->MagicArrayNum, 7);
    // A successful read removes nothing.
    EXPECT_EQ(store.values.size(), 2u);

    // The quoted 7 is a string where an integer is expected, so this read fails.
    store.values.Insert("ts.data", R"({"MagicArrayNum":"7"})");
    wf::LogCapture log;
    EXPECT_EQ((ToolsJson::LoadJsonFile2<SavedData>(store)), nullptr);
    EXPECT_TRUE(log.Contains("Player Data Load Error:"));
    // A failed read clears the whole store, so LoginState goes along with the unreadable save.
    EXPECT_TRUE(store.values.empty());
}
