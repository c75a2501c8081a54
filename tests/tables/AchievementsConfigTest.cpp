// The achievement catalogue: its filed rows and groups, the lookups that miss,
// filing errors, and the unlock pass's ladder rule over the real rows.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestContext.h"
#include "core/loop/UserControl.h"
#include "core/state/SavedData.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"
#include "tables/achievements/AchievementsConfig.h"

namespace {

// The node count handed to Init, which becomes the threshold of row 20836.
constexpr int kRebirthNodes = 304;

// Built on first use and then shared by the tests, which is fine because they get it as const.
// Tests about filing build their own config instead, so that the log lines fall inside their
// capture and added rows stay out of this one.
const AchievementsConfig& Catalogue() {
    static const AchievementsConfig config = [] {
        AchievementsConfig c;
        c.Init(kRebirthNodes);
        return c;
    }();
    return config;
}

// Looks up the group by id and then the row within the group. A miss fails the test but still
// returns a default row, so the caller's checks can go on without a null pointer.
const AchievementInfo& Row(int id) {
    const AchievementsConfig& c = Catalogue();
    const AchievementInfo* info = c.GetAchievementInfosByID(c.GetAchTypeByID(id), id);
    EXPECT_NE(info, nullptr) << id;
    static const AchievementInfo none;
    return info ? *info : none;
}

// 10^k as the nearest double, as a number text "1E+k" parses.
double PowerOfTen(long k) {
    const std::string text = "1e" + std::to_string(k);
    double v = 0;
    // Parsing is used because std::pow need not round to the same double, and the thresholds are
    // compared exactly.
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// Keeps the group's own iteration order, so comparing the result checks the order as well as the
// members.
std::vector<int> Ids(const AchievementsConfig::AchievementInfos& group) {
    std::vector<int> ids;
    for (const auto& [id, info] : group) ids.push_back(id);
    return ids;
}

// Both ends are included: Range(18010, 18015) gives six ids. A last id below the first gives an
// empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// Joins the parts as given, without sorting, because some groups are not in numeric order: 20838
// is filed between 20807 and 20808.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

TEST(AchievementsConfigRows, FilesCleanlyInto19GroupsInTheirOrder) {
    // The capture has to exist before Init, or lines logged during filing would be missed.
    wf::LogCapture log;
    AchievementsConfig config;
    config.Init(kRebirthNodes);
    // The message after << is evaluated only when the check fails, and then there is a first line
    // to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(config.GetFilingErrorCount(), 0);
    EXPECT_EQ(config.GetCount(), 591);

    struct Group {
        UnlockType type;
        std::vector<int> ids;
    };
    // The groups stand in filing order, and so do the ids within each. Their sizes add up to the
    // 591 rows checked above, so a row added to the catalogue needs a change in both places.
    const std::vector<Group> expected = {
        {UnlockType::CumulativeLogin, Range(18010, 18015)},
        {UnlockType::GoldenSumCoin, Join({Range(20001, 20046), Range(20525, 20530), Range(20541, 20545)})},
        {UnlockType::SecondProduceCoin, Join({Range(20047, 20092), Range(20531, 20536), Range(20571, 20590)})},
        {UnlockType::KillMonstersGetCoin, Join({Range(20093, 20106), Range(20167, 20169)})},
        {UnlockType::BuildingLevelUp, Range(20201, 20480)},
        {UnlockType::BuildingTotalLevelUp, Join({Range(20481, 20487), Range(20511, 20514)})},
        {UnlockType::BuildingLowestLevel, Join({Range(20488, 20502), Range(20521, 20524), Range(20546, 20548)})},
        {UnlockType::QualityLevel, Range(20601, 20657)},
        {UnlockType::BuffsNum, Range(20701, 20714)},
        {UnlockType::ClickGoldenCookiesNum, Join({Range(20803, 20807), {20838}, Range(20808, 20810)})},
        {UnlockType::ChristmaLevel, Range(20822, 20823)},
        {UnlockType::BuyEggs, Range(20827, 20830)},
        {UnlockType::MagicStartNum, Range(20832, 20834)},
        {UnlockType::InheritsNum, Range(20835, 20836)},
        {UnlockType::ChestOpenNum1, Range(20901, 20907)},
        {UnlockType::ChestOpenNum2, Range(21001, 21007)},
        {UnlockType::ChestOpenNum3, Range(22001, 22007)},
        {UnlockType::ChestOpenNum4, Range(23001, 23007)},
        {UnlockType::ChestOpenNum5, Range(24001, 24007)},
    };
    // Fatal, because the loop below uses the position in this list as the group's position in the
    // catalogue.
    ASSERT_EQ(config.GetAch().size(), expected.size());
    std::vector<int> filingOrder;
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(NameOf(expected[i].type));
        EXPECT_EQ(config.GetAchTypeByIdx(static_cast<int>(i)), expected[i].type);
        const auto* group = config.GetAchievementInfos(expected[i].type);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(Ids(*group), expected[i].ids);
        // Row, group and id index each hold the kind or the id, so they are checked against one
        // another here.
        for (const auto& [id, info] : *group) {
            EXPECT_EQ(info.ID, id);
            EXPECT_EQ(info.unlockType, expected[i].type);
            EXPECT_EQ(config.GetAchTypeByID(id), expected[i].type);
            filingOrder.push_back(id);
        }
    }
    // The whole-catalogue positions follow filing order.
    for (int idx = 0; idx < config.GetCount(); ++idx) {
        const AchievementInfo* info = config.GetAchByIdx(idx);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->ID, filingOrder[static_cast<size_t>(idx)]);
    }
    EXPECT_EQ(config.GetAchByIdx(0)->ID, 18010);
    EXPECT_EQ(config.GetAchByIdx(590)->ID, 24007);
    EXPECT_EQ(config.GetAchTypeByIdx(0), UnlockType::CumulativeLogin);
    EXPECT_EQ(config.GetAchTypeByIdx(18), UnlockType::ChestOpenNum5);
}

TEST(AchievementsConfigRows, RewardsTextsAndThresholdsFollowTheRules) {
    int gold = 0, bottles = 0;
    const std::set<int> goldValues = {15, 30, 45, 60, 90, 120}, bottleValues = {5, 10, 15};
    for (const auto& [type, group] : Catalogue().GetAch()) {
        SCOPED_TRACE(NameOf(type));
        // Starts afresh for each group, since thresholds are compared within one ladder only. Any
        // positive first threshold passes against -1.
        double previous = -1;
        for (const auto& [id, info] : group) {
            SCOPED_TRACE(id);
            if (info.rewardType == RewardType::G) {
                ++gold;
                EXPECT_TRUE(goldValues.count(info.Value));
            } else {
                // A row has to give one of the two rewards. Any other kind ends the test here
                // instead of being counted as M.
                ASSERT_EQ(info.rewardType, RewardType::M);
                ++bottles;
                EXPECT_TRUE(bottleValues.count(info.Value));
            }
            EXPECT_EQ(info.Name.size(), 3u);
            // Descriptions end with a separator and names do not, so splitting leaves a fourth,
            // empty part in the description only.
            ASSERT_EQ(info.Desc.size(), 4u);
            EXPECT_EQ(info.Desc[3], "");
            for (int lang = 0; lang < 3; ++lang) {
                EXPECT_FALSE(info.Name[lang].empty());
                EXPECT_NE(info.Desc[lang].find("{0}"), std::string::npos);
            }
            EXPECT_EQ(info.Icon, "Art/Achievements/" + std::to_string(id));
            EXPECT_GT(info.Primary2, 0);
            // Above 100000 a threshold must be an exact power of ten. The logarithm is rounded
            // just to find the exponent; the power is then built again and compared, so a value
            // such as 1.5e6 would fail.
            if (info.Primary2 > 100000) {
                EXPECT_EQ(info.Primary2, PowerOfTen(std::lround(std::log10(info.Primary2))));
            }
            // The two ladders that interleave buildings are the only ones
            // whose thresholds do not rise in filing order.
            if (type != UnlockType::BuildingLevelUp && type != UnlockType::QualityLevel) {
                EXPECT_GT(info.Primary2, previous);
            }
            previous = info.Primary2;
        }
    }
    // 255 and 336 make up the 591 rows, so changing one row's reward moves both counts.
    EXPECT_EQ(gold, 255);
    EXPECT_EQ(bottles, 336);
}

TEST(AchievementsConfigRows, SampleRowsReadAsWritten) {
    // The first number is the row's subject, such as building 1001 for the building rows, and the
    // second is the threshold.
    struct Case {
        int id;
        double primary1, primary2;
        RewardType reward;
        int value;
        std::string name, desc;  // empty: not checked
    };
    const std::vector<Case> cases = {
        {18010, 0, 1, RewardType::G, 15, "萌新巫师`萌新巫師`New players",
         "累计登录{0}天。感谢您体验我们的游戏！`累計登錄{0}天。感謝您體驗我們的遊戲！`Cumulative costs {0} dollars. Thank you for your support for the game!`"},
        {18011, 0, 3, RewardType::M, 5, "", "累计登录{0}天。`累計登錄{0}天。`Cumulative login {0} day.`"},
        {20001, 0, 1, RewardType::G, 15, "彩虹糖使者`彩虹糖使者`The first pot of gold",
         "在一轮游戏中累计获得{0}个金币`在一輪遊戲中累計獲得{0}個金幣`Get {0} gold coins in one ascension.`"},
        {20008, 0, 1e12, RewardType::M, 5, "", ""},
        {20009, 0, 1e13, RewardType::G, 90, "", ""},
        {20046, 0, 1e69, RewardType::M, 5, "糖果盛宴之王`糖果盛宴之王`Wish you great fortune", ""},
        {20545, 0, 1e80, RewardType::M, 10, "离奇糖果收藏册`离奇糖果收藏册`Strange Candy Collection", ""},
        {20576, 0, 1e66, RewardType::M, 15, "糖巫女皇`糖巫女皇`Sugar Witch Queen",
         "助手之力攻击力达到{0}`助手之力攻擊力達到{0}`The total attack power has reached {0}`"},
        {20590, 0, 1e80, RewardType::M, 15, "美味女王之威`美味女王之威`The Power of the Delicious Queen", ""},
        {20093, 1, 100, RewardType::G, 15, "", "单局击败{0}个捣蛋鬼`单局击败{0}个捣蛋鬼`Defeat the {0} Trickster`"},
        {20169, 1600, 50000, RewardType::M, 10, "", "单局击败{0}个捣蛋鬼`單局擊敗{0}個搗蛋鬼`Defeat the {0} Trickster`"},
        {20201, 1001, 1, RewardType::G, 15, "1星女巫助手`1星女巫助手`Miner Pioneer",
         "拥有{0}个女巫助手`擁有{0}個女巫助手`Have {0} miner.`"},
        {20205, 1001, 50, RewardType::G, 45, "2星女巫助手`2星女巫助手`Miner apprentice",
         "拥有{0}个女巫助手`擁有{0}個女巫助手`Have {0} miners.`"},
        {20202, 1002, 1, RewardType::M, 5, "1星黄金魔法`1星黃金魔法`Initial coal",
         "拥有{0}个黄金魔法`擁有{0}個黃金魔法`Have {0} class coal.`"},
        {20204, 1004, 1, RewardType::M, 5, "", "拥有{0}个炽焰魔法`擁有{0}個熾焰魔法`Have {0} class  Copper Nugget.`"},
        {20399, 1001, 650, RewardType::G, 30, "14星女巫助手`14星女巫助手`Super miner", ""},
        {20480, 1020, 650, RewardType::M, 5, "14星跳跳糖魔法`14星跳跳糖魔法`Sharp diamond",
         "拥有{0}个跳跳糖魔法`擁有{0}個跳跳糖魔法`Have {0} class  Diamond.`"},
        {20601, 1002, 10, RewardType::G, 15, "精进的黄金魔法`精进的黄金魔法`Burning coal",
         "黄金魔法的品质达到{0}级`黃金魔法的品質達到{0}級`The quality of Golden Magic has reached level {0}`"},
        {20640, 1003, 30, RewardType::G, 120, "涅槃的星辰魔法`涅槃的星辰魔法`The Starry Magic of Nirvana", ""},
        {20657, 1020, 30, RewardType::M, 10, "涅槃的跳跳糖魔法`涅槃的跳跳糖魔法`Nirvana's Jump Candy Magic", ""},
        {20807, 0, 777, RewardType::M, 5, "时来运转`時來運轉`Every dog \u200B\u200Bhas his day", ""},
        {20810, 0, 17777, RewardType::M, 10, "幸运之子`幸运之子`hild of Fortune", ""},
        {20836, 0, kRebirthNodes, RewardType::M, 5, "糖果传奇`糖果傳奇`Unlock all magic",
         "拥有{0}个糖果乐园力量`擁有{0}個糖果樂園力量`Possess {0} candy park power`"},
        {20907, 1, 500, RewardType::M, 15, "木宝箱猎人`木宝箱猎人`Wooden Treasure Chest Hunter", ""},
        {24001, 5, 1, RewardType::M, 5, "皇宝箱新人`皇寶箱新人`Royal Treasure Chest Newcomer",
         "开启{0}个皇宝箱`開啟{0}個皇寶箱`Open {0} imperial treasure chests`"},
    };
    // Undoes the split at the backtick. An empty last part brings back the closing backtick: "a",
    // "b", "c", "" gives "a`b`c`".
    auto joined = [](const std::vector<std::string>& v) {
        std::string s;
        for (size_t i = 0; i < v.size(); ++i) s += (i ? "`" : "") + v[i];
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const AchievementInfo& info = Row(c.id);
        EXPECT_EQ(info.Primary1, c.primary1);
        EXPECT_EQ(info.Primary2, c.primary2);
        EXPECT_EQ(info.rewardType, c.reward);
        EXPECT_EQ(info.Value, c.value);
        // An empty expectation means that the text is not compared, so a row whose name is really
        // empty could not be tested this way.
        if (!c.name.empty()) {
            EXPECT_EQ(joined(info.Name), c.name);
        }
        if (!c.desc.empty()) {
            EXPECT_EQ(joined(info.Desc), c.desc);
        }
    }
    // The zero-width spaces are really there, byte for byte.
    EXPECT_EQ(Row(20807).Name[2], "Every dog \xE2\x80\x8B\xE2\x80\x8Bhas his day");
}

TEST(AchievementsConfigRows, NameAndDescriptionInThePlayersLanguage) {
    const AchievementInfo& all = Row(20836);
    // No player yet: the first language.
    EXPECT_EQ(all.GetName(), "糖果传奇");
    // The stored text has "{0}"; GetDesc puts the row's threshold there, printed as a whole
    // number.
    EXPECT_EQ(all.GetDesc(), "拥有304个糖果乐园力量");

    wf::test::TestContext context;
    UserControl& control = context.NewPlayer();
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "糖果传奇|拥有304个糖果乐园力量"},
        {1, "糖果傳奇|擁有304個糖果樂園力量"},
        {2, "Unlock all magic|Possess 304 candy park power"},
        {3, "糖果传奇|拥有304个糖果乐园力量"},  // never the empty fourth variant
    };
    // The language is read at each call, so changing the setting on the current player is enough
    // and the row itself stays as it is.
    for (const auto& [language, expected] : cases) {
        control.m_SData->SettingsLanguage = language;
        EXPECT_EQ(all.GetName() + "|" + all.GetDesc(), expected) << language;
    }
    control.m_SData->SettingsLanguage = 2;
    EXPECT_EQ(Row(20807).GetDesc(), "Click 777 Halloween pumpkins");
}

TEST(AchievementsConfigRows, PowerLaddersSkipTheirPowersOfTen) {
    // Collects the rounded base-ten logarithms of a group's thresholds. As a set it does not tell
    // whether two rows share an exponent.
    auto exponents = [](UnlockType type) {
        std::set<int> e;
        for (const auto& [id, info] : *Catalogue().GetAchievementInfos(type)) {
            e.insert(static_cast<int>(std::lround(std::log10(info.Primary2))));
        }
        return e;
    };
    const std::set<int> gold = exponents(UnlockType::GoldenSumCoin);
    EXPECT_TRUE(gold.count(12) && gold.count(13));
    EXPECT_FALSE(gold.count(14));
    const std::set<int> attack = exponents(UnlockType::SecondProduceCoin);
    for (int e = 0; e <= 80; ++e) {
        // The gaps are 5, 11, 17 and so on up to 53, nine in all. Of the 81 exponents from 0 to 80
        // that leaves 72, which is the number of rows in this group.
        const bool skipped = e >= 5 && e <= 53 && (e - 5) % 6 == 0;
        EXPECT_EQ(attack.count(e) == 0, skipped) << e;
    }
}

TEST(AchievementsConfigLookups, MissesLogAndGiveTheNeutralAnswer) {
    // The catalogue is fetched before the capture starts, so that building it on first use cannot
    // add lines to the log under test.
    const AchievementsConfig& c = Catalogue();
    wf::LogCapture log;
    // The last valid position is 590, so this is the first one past the end. The same edge for
    // groups is 19, after 18.
    EXPECT_EQ(c.GetAchByIdx(591), nullptr);
    EXPECT_TRUE(log.Has("idx:591"));
    EXPECT_EQ(c.GetAchByIdx(-1), nullptr);
    EXPECT_TRUE(log.Has("idx:-1"));
    EXPECT_EQ(c.GetAchTypeByIdx(19), UnlockType::Empty);
    EXPECT_TRUE(log.Has("idx:19"));
    EXPECT_EQ(c.GetAchTypeByIdx(-1), UnlockType::Empty);
    // The row lookup and the group lookup log the same text for the same bad index, hence two.
    EXPECT_EQ(log.Count("idx:-1"), 2u);
    EXPECT_EQ(c.GetAchTypeByID(12345), UnlockType::Empty);
    EXPECT_TRUE(log.Has("m_AchievementIDs:12345"));
    EXPECT_EQ(c.GetAchievementInfos(UnlockType::AchievementsNum), nullptr);
    EXPECT_TRUE(log.Has("m_AchievementTypes:AchievementsNum"));

    // Starts the counts again, so the level check at the end covers the lines from here on.
    log.Clear();
    EXPECT_EQ(c.GetAchievementInfos(UnlockType::BuyBiscuit), nullptr);
    // The row 20001 exists but not under this kind. With no such group, the lookup by id reports
    // the missing group, so the same line appears a second time.
    EXPECT_EQ(c.GetAchievementInfosByID(UnlockType::BuyBiscuit, 20001), nullptr);
    EXPECT_EQ(log.Count("m_AchievementTypes:BuyBiscuit"), 2u);
    // Here the group exists and the id does not belong to it. The other groups are not searched,
    // although 18010 is filed under logins, and the message is a different one.
    EXPECT_EQ(c.GetAchievementInfosByID(UnlockType::GoldenSumCoin, 18010), nullptr);
    EXPECT_TRUE(log.Has("dic:18010"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, wf::LogLevel::Error);
}

TEST(AchievementsConfigFiling, RepeatedIdIsALoudErrorAndTheFirstRowStays) {
    const char* desc = "a{0}`b{0}`c{0}`";
    AchievementsConfig c;
    wf::LogCapture log;
    // The first row is accepted. The second repeats its id in the same group, the third repeats it
    // under another kind, and both are refused: an id is unique over the whole catalogue, not per
    // group.
    c.InitAchievements(1, "一`一`One", UnlockType::BuffsNum, "0", "5", desc, RewardType::G, 15);
    c.InitAchievements(1, "二`二`Two", UnlockType::BuffsNum, "0", "9", desc, RewardType::M, 5);
    c.InitAchievements(1, "三`三`Three", UnlockType::MagicStartNum, "0", "9", desc, RewardType::M, 5);
    c.InitAchievements(2, "四`四`Four", UnlockType::BuffsNum, "0", "7", desc, RewardType::M, 5);

    EXPECT_EQ(c.GetFilingErrorCount(), 2);
    EXPECT_TRUE(log.Has("InitAchievements repeated id:1,name:二`二`Two"));
    EXPECT_TRUE(log.Has("InitAchievements repeated id:1,name:三`三`Three"));
    // Rows 1 and 2 are left. A refused row does not stop later rows from being filed.
    EXPECT_EQ(c.GetCount(), 2);
    ASSERT_EQ(c.GetAch().size(), 1u);  // the refused row opened no group
    EXPECT_EQ(Ids(*c.GetAchievementInfos(UnlockType::BuffsNum)), (std::vector<int>{1, 2}));
    // The threshold is still the first row's 5, not the 9 of the repeats.
    EXPECT_EQ(c.GetAchievementInfosByID(UnlockType::BuffsNum, 1)->Primary2, 5);
}

TEST(AchievementsConfigFiling, SuspectRowsAreReported) {
    const char* desc = "a{0}`b{0}`c{0}`";
    AchievementsConfig c;
    wf::LogCapture log;
    // A zero threshold is logged and kept.
    c.InitAchievements(1, "零`零`Zero", UnlockType::BuffsNum, "0", "0", desc, RewardType::G, 15);
    EXPECT_TRUE(log.Has("InitAchievements id:1,name:零`零`Zero"));
    EXPECT_EQ(c.GetFilingErrorCount(), 0);
    EXPECT_NE(c.GetAchievementInfosByID(UnlockType::BuffsNum, 1), nullptr);
    // An unreadable number is an error.
    c.InitAchievements(2, "坏`壞`Bad", UnlockType::BuffsNum, "0", "1,5", desc, RewardType::G, 15);
    EXPECT_TRUE(log.Has("InitAchievements id:2,number:1,5"));
    EXPECT_EQ(c.GetFilingErrorCount(), 1);
    // Exponent forms parse.
    c.InitAchievements(3, "大`大`Big", UnlockType::BuffsNum, "0", "1E+21", desc, RewardType::G, 15);
    EXPECT_EQ(c.GetAchievementInfosByID(UnlockType::BuffsNum, 3)->Primary2, 1e21);
}

TEST(AchievementsConfigFiling, AllRebirthNodesRowNeedsTheNodeCount) {
    // Without a hub there is no rebirth tree to count: the written 288 stays
    // and start-up says so.
    AchievementsConfig c;
    // The capture lives outside the block, so the lines can still be read after the test context
    // is gone.
    wf::LogCapture log;
    {
        wf::test::TestContext context;
        context.UseHub(nullptr);
        // Called without a count, Init has to ask the hub for it, and here there is none.
        c.Init();
    }
    EXPECT_TRUE(log.Has("InitAchievements id:20836,rebirth nodes unknown"));
    EXPECT_EQ(c.GetFilingErrorCount(), 1);
    // The row stays in the catalogue with its written threshold even though its filing counted as
    // an error.
    EXPECT_EQ(c.GetAchievementInfosByID(UnlockType::InheritsNum, 20836)->Primary2, 288);
    // The shared catalogue was given the count, so the same row has 304 there.
    EXPECT_EQ(Row(20836).Primary2, kRebirthNodes);
}

// ---- the unlock pass ----

namespace {

// The player's measures, as the unlock rule would read them; a kind that
// measures one building reads it by the row's subject.
struct Measures {
    wf::OrderedMap<UnlockType, double> byKind;
    wf::OrderedMap<int, double> buildingLevel;
    wf::OrderedMap<int, double> quality;
    int calls = 0;

    // The returned function refers to this object, so the object must outlive it. Measures changed
    // between two passes are seen by the next one, and the calls keep adding up.
    AchievementsConfig::UnlockTest Test() {
        return [this](int32_t, UnlockType type, double subject, double threshold) {
            ++calls;
            double measure = 0;
            // Building levels and qualities are kept per building and found by the row's subject;
            // other kinds have one measure for the whole group.
            const wf::OrderedMap<int, double>* perSubject =
                type == UnlockType::BuildingLevelUp ? &buildingLevel
                : type == UnlockType::QualityLevel  ? &quality
                                                    : nullptr;
            if (perSubject) {
                if (const double* v = perSubject->Find(static_cast<int>(subject))) measure = *v;
            } else if (const double* v = byKind.Find(type)) {
                measure = *v;
            }
            // Reaching the threshold exactly is enough.
            return measure >= threshold;
        };
    }
};

// One N record per row, group by group in catalogue order, as a new player has.
SavedData NewPlayer() {
    // A default record is in state N with reward kind E. The order of insertion follows the
    // catalogue, so lists read back from the records can be compared with catalogue order.
    SavedData data;
    for (const auto& [type, group] : Catalogue().GetAch()) {
        auto& records = data.AchievementDatas[type];
        for (const auto& [id, info] : group) records.Insert(id, AchievementData{});
    }
    return data;
}

// The player must have a record for this id; neither lookup is checked for null.
InfoState StateOf(SavedData& data, int id) {
    return data.AchievementDatas.Find(Catalogue().GetAchTypeByID(id))->Find(id)->S;
}

// Lists the records now in state U, in record order. Those in state B are left out.
std::vector<int> Unlocked(SavedData& data, UnlockType type) {
    std::vector<int> ids;
    for (const auto& [id, record] : *data.AchievementDatas.Find(type)) {
        if (record.S == InfoState::U) ids.push_back(id);
    }
    return ids;
}

}  // namespace

TEST(AchievementsUnlockPass, TickPassWithoutAPlayerStateDoesNothing) {
    wf::test::TestContext context;
    context.NewHub(false);
    context.UsePlayer(nullptr);
    // The form without arguments works on the current player, and with none set it returns 0
    // instead of failing.
    EXPECT_EQ(Catalogue().CheckAchievementUnlock(), 0);
    UserControl control;  // no state loaded yet
    context.UsePlayer(&control);
    EXPECT_EQ(Catalogue().CheckAchievementUnlock(), 0);
}

TEST(AchievementsUnlockPass, NothingReachedCallsTheTestOncePerGroup) {
    SavedData data = NewPlayer();
    Measures m;
    EXPECT_EQ(Catalogue().CheckAchievementUnlock(data, m.Test()), 0);
    // The first rung of a group fails its test and the rest of that group is not asked about,
    // which makes 19 calls for 19 groups and not 591.
    EXPECT_EQ(m.calls, 19);
}

TEST(AchievementsUnlockPass, ClimbsSeveralRungsAndStopsAtTheFirstUnreached) {
    struct Case {
        const char* what;
        UnlockType type;
        double measure;
        std::vector<int> unlocked;
    };
    // The login cases pin the edge: 99 reaches the last rung and 98 does not. The 2777 case shows
    // that row 20838 takes its turn between 20807 and 20808, as filed and not by number.
    const std::vector<Case> cases = {
        {"1000 taps", UnlockType::ClickGoldenCookiesNum, 1000, Range(20803, 20807)},
        {"2777 taps", UnlockType::ClickGoldenCookiesNum, 2777, Join({Range(20803, 20807), {20838}})},
        {"99 login days", UnlockType::CumulativeLogin, 99, Range(18010, 18015)},
        {"98 login days", UnlockType::CumulativeLogin, 98, Range(18010, 18014)},
        {"gold 1E+25", UnlockType::GoldenSumCoin, 1e25, Range(20001, 20016)},
        {"gold 1E+3 past three rungs", UnlockType::GoldenSumCoin, 1000, Range(20001, 20002)},
        {"all rebirth nodes", UnlockType::InheritsNum, kRebirthNodes, Range(20835, 20836)},
        {"288 nodes is not all", UnlockType::InheritsNum, 288, {20835}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedData data = NewPlayer();
        Measures m;
        // Other kinds stay at 0 and unlock nothing, so the returned total is the count for this
        // one group.
        m.byKind[c.type] = c.measure;
        EXPECT_EQ(Catalogue().CheckAchievementUnlock(data, m.Test()),
                  static_cast<int32_t>(c.unlocked.size()));
        EXPECT_EQ(Unlocked(data, c.type), c.unlocked);
        // A second pass finds nothing new.
        EXPECT_EQ(Catalogue().CheckAchievementUnlock(data, m.Test()), 0);
    }
}

TEST(AchievementsUnlockPass, InterleavedBuildingLaddersWaitForEveryBuilding) {
    {
        SCOPED_TRACE("building 1001 at 100, the others at 0");
        SavedData data = NewPlayer();
        Measures m;
        // Level 100 also satisfies 1001's rung at 50, row 20205. The pass stops before it, at
        // 20202, which asks for level 1 of building 1002.
        m.buildingLevel[1001] = 100;
        EXPECT_EQ(Catalogue().CheckAchievementUnlock(data, m.Test()), 1);
        EXPECT_EQ(Unlocked(data, UnlockType::BuildingLevelUp), std::vector<int>{20201});
    }
    {
        SCOPED_TRACE("every building at 650 but 1020 at 0");
        SavedData data = NewPlayer();
        Measures m;
        // Row 20302 is the first that asks for building 1020, so the climb ends after 101 rows,
        // 20201 to 20301. Later rows that are already satisfied, such as 20399 for 1001 at 650,
        // have to wait.
        for (int b = 1001; b <= 1019; ++b) m.buildingLevel[b] = 650;
        EXPECT_EQ(Catalogue().CheckAchievementUnlock(data, m.Test()), 101);
        EXPECT_EQ(Unlocked(data, UnlockType::BuildingLevelUp), Range(20201, 20301));
    }
    {
        SCOPED_TRACE("quality 20 of 1002 waits for quality 10 of 1020");
        SavedData data = NewPlayer();
        Measures m;
        // The quality rows run in rounds of 19 buildings, 1002 to 1020. Here 20601 to 20618
        // unlock, and 20619 asks for quality 10 of 1020, which has 9.
        for (int b = 1002; b <= 1019; ++b) m.quality[b] = 30;
        m.quality[1020] = 9;
        EXPECT_EQ(Catalogue().CheckAchievementUnlock(data, m.Test()), 18);
        EXPECT_EQ(StateOf(data, 20620), InfoState::N);
        // 1020's quality-10 rung, then the quality-20 rungs up to 1020's own.
        m.quality[1020] = 10;
        // Row 20619 now opens, followed by 20620 to 20637 for quality 20 of the other eighteen.
        // Row 20638 needs 20 from 1020 and stops the pass, so 20639 waits although 1002 already
        // has 30.
        EXPECT_EQ(Catalogue().CheckAchievementUnlock(data, m.Test()), 1 + 18);
        EXPECT_EQ(StateOf(data, 20637), InfoState::U);
        EXPECT_EQ(StateOf(data, 20638), InfoState::N);
        EXPECT_EQ(StateOf(data, 20639), InfoState::N);
    }
}

TEST(AchievementsUnlockPass, ReachedAndClaimedRungsNeitherBlockNorCount) {
    SavedData data = NewPlayer();
    auto& login = *data.AchievementDatas.Find(UnlockType::CumulativeLogin);
    // The first three records are moved on by hand, in both of the states other than N that these
    // tests use. The pass must step over them to reach the fourth.
    login.Find(18010)->S = InfoState::B;
    login.Find(18011)->S = InfoState::B;
    login.Find(18012)->S = InfoState::U;
    Measures m;
    m.byKind[UnlockType::CumulativeLogin] = 15;  // rung 4 reached, rung 5 (30) not
    // One, not four: the return value counts rows that this pass has changed.
    EXPECT_EQ(Catalogue().CheckAchievementUnlock(data, m.Test()), 1);
    EXPECT_EQ(login.Find(18013)->S, InfoState::U);
    // Unlocking copies the row's reward kind into the record; a rung not reached keeps the default
    // E.
    EXPECT_EQ(login.Find(18013)->T, RewardType::M);
    EXPECT_EQ(login.Find(18014)->S, InfoState::N);
    EXPECT_EQ(login.Find(18014)->T, RewardType::E);
    // Earlier states are left as they were.
    EXPECT_EQ(login.Find(18010)->S, InfoState::B);
    EXPECT_EQ(login.Find(18012)->S, InfoState::U);
}

TEST(AchievementsUnlockPass, UnlocksTakeTheirRewardKindAndGroupsAddUp) {
    SavedData data = NewPlayer();
    Measures m;
    m.byKind[UnlockType::CumulativeLogin] = 3;
    m.byKind[UnlockType::ChestOpenNum3] = 20;
    // Two login rows, at 1 and 3 days, and two chest rows make four: the result is the sum over
    // the groups, and stopping in one group does not end the pass.
    EXPECT_EQ(Catalogue().CheckAchievementUnlock(data, m.Test()), 4);
    auto& login = *data.AchievementDatas.Find(UnlockType::CumulativeLogin);
    EXPECT_EQ(login.Find(18010)->T, RewardType::G);
    EXPECT_EQ(login.Find(18011)->T, RewardType::M);
    EXPECT_EQ(Unlocked(data, UnlockType::ChestOpenNum3), Range(22001, 22002));
}

TEST(AchievementsUnlockPass, RowsWithoutRecordsArePassedOver) {
    SavedData data = NewPlayer();
    // One whole group is gone from the player's data, and one record is missing from a group that
    // remains. The catalogue still has rows for both.
    data.AchievementDatas.Erase(UnlockType::CumulativeLogin);
    data.AchievementDatas.Find(UnlockType::ClickGoldenCookiesNum)->Erase(20805);
    Measures m;
    m.byKind[UnlockType::CumulativeLogin] = 99;
    m.byKind[UnlockType::ClickGoldenCookiesNum] = 30;
    // The login measure would reach all six rows, yet none is counted because there is no record
    // to change.
    EXPECT_EQ(Catalogue().CheckAchievementUnlock(data, m.Test()), 2);
    EXPECT_EQ(Unlocked(data, UnlockType::ClickGoldenCookiesNum), Range(20803, 20804));
    // The pass must not create the missing group. Contains is used for the check because
    // operator[] would create it.
    EXPECT_FALSE(data.AchievementDatas.Contains(UnlockType::CumulativeLogin));
}
