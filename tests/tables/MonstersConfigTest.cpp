/*
 * Checks the attacker and grade catalogue in three layers: the filed rows, the formulas that look
 * up a form or grade in them, and the versions that also read the current player. Most tests share
 * the constant catalogue behind Filled, while those that file rows of their own build a local one
 * and call Init first. A failed lookup is expected to write a log line and give a neutral result,
 * so LogCapture is opened before the call whose line it has to see. Player tests need the records
 * that their fixture inserts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "CatalogueFilingTestSupport.h"
#include "TestContext.h"
#include "engine/Log.h"
#include "tables/monsters/MonstersConfig.h"

namespace {

const MonstersConfig& Filled() { return FilledCatalogue<MonstersConfig>(); }

// AttSum is the stored base attack that GetAttSum starts from, so tests can set it directly
// without running GetAttackPower first.
MonsterData Attacker(int id, int idx, double attSum = 0) {
    MonsterData data;
    data.ID = id;
    data.Idx = idx;
    data.AttSum = attSum;
    return data;
}

}  // namespace

TEST(MonstersConfig, AttackerRowsHoldSixFormsWithSinglePrecisionValues) {
    const auto& infos = Filled().GetMonsterInfos();
    ASSERT_EQ(infos.size(), 7u);
    for (size_t i = 0; i < infos.size(); ++i) {
        // The position in the map fixes the id, so this also guards the order of the rows: index 0
        // is 2000 and index 6 is 2006.
        EXPECT_EQ(infos.KeyAt(i), 2000 + static_cast<int>(i));
        EXPECT_EQ(infos.ValueAt(i).Forms.size(), 6u);
    }
    const MonsterInfo* blue = Filled().GetMonsterInfosByID(2001);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->Icon, "Art/Character/Blue");
    EXPECT_EQ(blue->Forms[0].texture, "Art/Monsters/BlueGhostBubble");
    EXPECT_EQ(blue->Forms[5].Icon, "Art/Monsters/BlueZombieBubble");
    EXPECT_EQ(blue->Forms[2].GetName(), "能量之力三阶");
    // Widened from float: not the double nearest 1.1.
    EXPECT_EQ(blue->Forms[0].SkillPro, static_cast<double>(1.1f));
    EXPECT_NE(blue->Forms[0].SkillPro, 1.1);
    EXPECT_EQ(blue->Forms[4].AttackPower, 2.49f);

    const MonsterInfo& hero = *infos.Find(2000);
    EXPECT_EQ(hero.Forms[3].Number, 3.0f);
    EXPECT_EQ(hero.Forms[3].CD, 1.5f);
    EXPECT_EQ(hero.Forms[5].GetName(), "助手之力");
    const MonsterInfo& white = *infos.Find(2006);
    EXPECT_EQ(white.Forms[5].CD, 175.0f);
    EXPECT_EQ(white.Forms[5].AttackSpeed, 1.25f);
    EXPECT_EQ(white.Forms[5].AttackPower, 4.83f);
    EXPECT_EQ(white.Forms[5].CriticalPro, static_cast<double>(7.5f));
    EXPECT_EQ(infos.Find(2002)->Forms[0].CriticalPro, static_cast<double>(1.05f));
}

TEST(MonstersConfig, FormNamesReadTheSameInEveryLanguage) {
    // The fixture further down uses a player made with 0. This one is made with 2, and the form
    // name still reads as the same text.
    ScopedPlayer player(2);
    EXPECT_EQ(Filled().GetMonsterInfosByID(2005)->Forms[0].GetName(), "炽焰之力一阶");
}

TEST(MonstersConfig, MissingAttackerOrFormIsNone) {
    wf::LogCapture log;
    EXPECT_EQ(Filled().GetMonsterInfosByID(1999), nullptr);
    EXPECT_TRUE(log.Has("m_Monsters:1999"));
    const MonsterInfo* hero = Filled().GetMonsterInfosByID(2000);
    // Forms are indexed 0 to 5, so 6 and -1 are the nearest indexes outside on either side. Both
    // give null instead of reading past the six entries.
    EXPECT_EQ(hero->GetMonsterFormInfo(6), nullptr);
    EXPECT_EQ(hero->GetMonsterFormInfo(-1), nullptr);
    EXPECT_NE(hero->GetMonsterFormInfo(5), nullptr);
}

TEST(MonstersConfig, GradeRowsMatchTheirGoldFactorColumn) {
    // 1.15^Level, rounded to four places, of each grade row.
    static constexpr double kFactor[] = {
    1.0000, 1.0141, 1.0283, 1.0428, 1.0575, 1.0724, 1.0875,
    1.1028, 1.1183, 1.1340, 1.1500, 1.1662, 1.1992, 1.2332,
    1.2682, 1.3041, 1.3411, 1.3791, 1.4182, 1.4584, 1.4998,
    1.5423, 1.5860, 1.6310, 1.7008, 1.7736, 1.8496, 1.9288,
    2.0114, 2.0975, 2.2181, 2.3456, 2.4805, 2.6231, 2.7739,
    2.9334, 3.1457, 3.3734, 3.6176, 3.8794, 4.1602, 4.6524,
    };
    const auto& grades = Filled().GetChallengeBossInfoMap();
    ASSERT_EQ(grades.size(), 42u);
    // Starts below any count, so the first row passes the rising check too. The lookup by count
    // depends on this order.
    int previous = -1;
    for (size_t i = 0; i < grades.size(); ++i) {
        const ChallengeBossInfo& g = grades.ValueAt(i);
        EXPECT_EQ(grades.KeyAt(i), g.Num);
        EXPECT_GT(g.Num, previous);
        previous = g.Num;
        // The 42 rows are seven borders of six star steps. Index 7, for example, is border 2 with
        // 1 star.
        EXPECT_EQ(g.Border, static_cast<int>(i / 6) + 1) << "row " << i + 1;
        EXPECT_EQ(g.Stars, static_cast<int>(i % 6)) << "row " << i + 1;
        // The tolerance is half a unit in the fourth decimal, the largest error that rounding the
        // column can cause. The second row has level 0.1, and 1.15^0.1 rounds to 1.0141.
        EXPECT_NEAR(std::pow(1.15, g.Level), kFactor[i], 0.00005) << "row " << i + 1;
    }
    EXPECT_EQ(grades.ValueAt(0).Num, 30);
    EXPECT_EQ(grades.ValueAt(40).Num, 705010);
    EXPECT_EQ(grades.ValueAt(41).Num, 99999999);
}

TEST(MonstersConfig, GradeLookupAndCountsPastTheLastGrade) {
    const MonstersConfig& c = Filled();
    const auto& grades = c.GetChallengeBossInfoMap();
    struct Case {
        int count;
        size_t row;
    };
    // A row's Num is the highest count it covers, and the lookup takes the first row that reaches
    // the count. So 30 is still row 0, 31 opens row 1, and 705011 falls into the last row.
    const Case cases[] = {{0, 0}, {30, 0}, {31, 1}, {120, 1}, {705010, 40}, {705011, 41}, {99999999, 41}};
    {
        wf::LogCapture log;
        for (const Case& k : cases) {
            EXPECT_EQ(c.GetChallengeBossInfos(k.count), &grades.ValueAt(k.row)) << k.count;
        }
        // This capture has a block of its own so that its emptiness speaks only for counts inside
        // the table. The count past the end below is expected to log.
        EXPECT_TRUE(log.Lines().empty());
    }
    wf::LogCapture log;
    // A count above the last bound keeps the last grade instead of failing, so the gold factor
    // doesn't fall back for very high counts.
    EXPECT_EQ(c.GetChallengeBossInfos(100000000), &grades.ValueAt(41));
    EXPECT_TRUE(log.Has("m_ChallengeBossInfos:100000000"));
    EXPECT_EQ(c.GetBossNumProOfCount(0), 1.0);
    EXPECT_EQ(c.GetBossNumProOfCount(31), std::pow(1.15, 0.1));

    // Without any rows there is no last grade to fall back on: the lookup gives null, and the
    // factor must cover that with 1.
    MonstersConfig empty;
    EXPECT_EQ(empty.GetChallengeBossInfos(0), nullptr);
    EXPECT_EQ(empty.GetBossNumProOfCount(0), 1.0);
}

TEST(MonstersConfig, RepeatedRowsStopFilingWithALogLine) {
    MonstersConfig c;
    c.Init();
    wf::LogCapture log;
    EXPECT_FALSE(c.InitChallengeBossInfos(30, 7, 5, 99));
    EXPECT_TRUE(log.Has("m_ChallengeBossInfos:30 filed twice"));
    // The first row wins: its level is still 0 and not the 99 of the refused one. The refused
    // attacker row below likewise leaves the icon as it was.
    EXPECT_EQ(c.GetChallengeBossInfos(0)->Level, 0.0);
    EXPECT_FALSE(c.InitMonsters(2000, "9", "9", "9", "9", "9", "9", "x", "x"));
    EXPECT_EQ(c.GetMonsterInfosByID(2000)->Icon, "Art/Character/BatIcon");
}

TEST(MonstersConfig, MalformedNumberListsLogAndReadZero) {
    MonstersConfig c;
    c.Init();
    wf::LogCapture log;
    // The row is filed although its list is bad. ASSERT is used because the pointer fetched next
    // would otherwise be null when it is read.
    ASSERT_TRUE(c.InitMonsters(2999, "1,x", "1", "1", "1", "1", "1", "a", "Test"));
    const MonsterInfo* row = c.GetMonsterInfosByID(2999);
    EXPECT_EQ(row->Forms[0].AttackPower, 1.0f);
    // The "x" at position 1 reads as zero without spoiling the 1 before it. Positions past the end
    // of a list, such as form 5 of the single "1" below, read as zero too.
    EXPECT_EQ(row->Forms[1].AttackPower, 0.0f);
    EXPECT_EQ(row->Forms[5].AttackSpeed, 0.0f);
    EXPECT_TRUE(log.Has("m_Monsters:2999,value:1"));
}

TEST(MonstersConfig, AttackFormulasReadTheCurrentForm) {
    const MonstersConfig& c = Filled();
    CharacterData none;
    // A ball in form 1 gets 10 % more base attack than its AttackPower alone.
    MonsterData ball = Attacker(2001, 1);
    // The 7 is the factor of attacker 2000 and the 2 and 3 are those of the balls, so different
    // numbers show which were used. The ball gets 1.1 x 2 x 3 x 1440, about 9504; the hero gets 7
    // x 1000 whatever its form.
    c.GetAttackPower(ball, 1000, 7, 2, 3);
    EXPECT_DOUBLE_EQ(ball.AttSum, 1.1 * (2 * (3 * (1000 * static_cast<double>(1.44f)))));
    MonsterData hero = Attacker(2000, 4);
    c.GetAttackPower(hero, 1000, 7, 2, 3);
    EXPECT_EQ(hero.AttSum, 7000);

    // Node 7579 belongs to 2001: the flag raises that ball and never the hero.
    MonsterData b = Attacker(2001, 0, 100);
    EXPECT_EQ(c.GetAttSum(b, none, SkillAttType::NormalAttack, false, false), 100);
    EXPECT_EQ(c.GetAttSum(b, none, SkillAttType::NormalAttack, true, false), 200);
    EXPECT_DOUBLE_EQ(c.GetAttSum(b, none, SkillAttType::NormalAttack, false, true), 120);
    EXPECT_EQ(c.GetAttSum(Attacker(2000, 0, 100), none, SkillAttType::NormalAttack, false, true), 100);
    EXPECT_DOUBLE_EQ(c.GetAttSum(b, none, SkillAttType::SkillAttack, false, false), static_cast<double>(1.1f) * 100);

    CharacterData eq;
    // L4 raises the skill factor by 0.02 a level here and L5 the critical factor by 0.005, so ten
    // levels each give 1.2 and 1.05.
    eq.L4 = 10;
    eq.L5 = 10;
    EXPECT_DOUBLE_EQ(c.GetSkillPro(Attacker(2002, 2), eq), 1.2 * static_cast<double>(1.36f));
    EXPECT_DOUBLE_EQ(c.GetCriticalPro(Attacker(2002, 2), eq), 1.05 * static_cast<double>(3.15f));
    EXPECT_EQ(c.GetCD(Attacker(2003, 1)), 165.0f);
    EXPECT_EQ(c.GetAttackSpeed(Attacker(2003, 1)), 1.45f);
    EXPECT_EQ(c.GetNumber(Attacker(2000, 0)), 3.0f);
}

TEST(MonstersConfig, AttackerWithoutFormLogsAndCountsZero) {
    const MonstersConfig& c = Filled();
    wf::LogCapture log;
    MonsterData ball = Attacker(2004, 6, 55);
    c.GetAttackPower(ball, 1000, 1, 1, 1);
    // The old 55 is overwritten with 0, so an attacker whose form can't be found doesn't keep
    // hitting with a stale value.
    EXPECT_EQ(ball.AttSum, 0);
    EXPECT_TRUE(log.Has("m_Monsters:2004,Idx:6"));
    EXPECT_EQ(c.GetCD(Attacker(2100, 0)), 0.0f);
    EXPECT_TRUE(log.Has("m_Monsters:2100"));
    EXPECT_EQ(c.GetSkillPro(Attacker(2100, 0), CharacterData{}), 0.0);
}

TEST(MonstersConfig, SetLAppliesTheOutcomeToTheRecord) {
    ChallengeData record;
    record.L = 10;
    record.HL = 10;
    MonstersConfig::SetL(record, GameStateType::GameVictory, true);
    EXPECT_EQ(record.L, 20);
    EXPECT_EQ(record.HL, 20);
    EXPECT_TRUE(record.Auto);
    MonstersConfig::SetL(record, GameStateType::GameFail, true);
    // The second call starts from the level the first one wrote, so this is 20 - 1. The highest
    // level stays at 20 through the defeat.
    EXPECT_EQ(record.L, 19);
    EXPECT_EQ(record.HL, 20);
    EXPECT_FALSE(record.Auto);
}

// The formulas on the player state of the current UserControl.
class MonstersConfigPlayer : public ::testing::Test {
protected:
    // The player_ member is built before SetUp runs, so its state is ready to be filled. Pictures
    // get the ids 0 to 63, which makes 64 the first one without a record.
    void SetUp() override {
        for (int id = 2000; id <= 2006; ++id) state().CharacterDatas.Insert(id, CharacterData{});
        for (int i = 0; i < 64; ++i) state().ChallengeBossDatas.Insert(i, ChallengeBossData{});
    }
    SavedData& state() { return player_.state(); }

    ScopedPlayer player_{0};
};

TEST_F(MonstersConfigPlayer, LevelFormulasReadTheChallengeRecord) {
    const MonstersConfig& c = Filled();
    EXPECT_FALSE(c.CheckBoss());
    EXPECT_EQ(c.GetBossHp(), 3);
    state().ChallengeDatas.L = 10;
    EXPECT_TRUE(c.CheckBoss());
    EXPECT_EQ(c.GetBossHp(), 977);
}

TEST_F(MonstersConfigPlayer, EquipmentGoldFactorSumsEveryAttacker) {
    const MonstersConfig& c = Filled();
    EXPECT_EQ(c.GetEqCoinPro(), 1.0);
    state().CharacterDatas.Find(2003)->L2 = 5;
    state().CharacterDatas.Find(2003)->L3 = 3;
    EXPECT_DOUBLE_EQ(c.GetEqCoinPro(), 1.08);
    state().CharacterDatas.Find(2006)->L2 = 2;
    // Levels of different attackers are added before the factor is formed: 1 + 0.08 + 0.02.
    // Multiplying 1.08 by 1.02 would give 1.1016.
    EXPECT_DOUBLE_EQ(c.GetEqCoinPro(), 1.10);

    wf::LogCapture log;
    state().CharacterDatas.Erase(2003);
    // An attacker without a record is logged and skipped, and the sum goes on: only the two levels
    // of 2006 remain.
    EXPECT_DOUBLE_EQ(c.GetEqCoinPro(), 1.02);
    EXPECT_TRUE(log.Has("CharacterDatas:2003"));
}

TEST_F(MonstersConfigPlayer, PictureGoldFactorFollowsItsKillCount) {
    const MonstersConfig& c = Filled();
    EXPECT_EQ(c.GetBossNumPro(5), 1.0);
    state().ChallengeBossDatas.Find(5)->Num = 31;
    EXPECT_EQ(c.GetBossNumPro(5), std::pow(1.15, 0.1));
    // Far above the last bound of 99999999 but still within an int, so the last grade with level
    // 11 applies.
    state().ChallengeBossDatas.Find(6)->Num = 2000000000;
    EXPECT_EQ(c.GetBossNumPro(6), std::pow(1.15, 11.0));

    wf::LogCapture log;
    EXPECT_EQ(c.GetBossNumPro(64), 1.0);
    EXPECT_TRUE(log.Has("ChallengeBossDatas:64"));
}

TEST(MonstersConfigNoPlayer, FormulasWithoutPlayerStateLogAndUseLevelOne) {
    wf::test::TestContext context;
    context.UsePlayer(nullptr);
    const MonstersConfig& c = Filled();
    wf::LogCapture log;
    // 3 is the value of level 1, so a caller without a player still gets a usable hit point count.
    EXPECT_EQ(c.GetBossHp(), 3);
    EXPECT_FALSE(c.CheckBoss());
    EXPECT_EQ(c.GetEqCoinPro(), 1.0);
    EXPECT_EQ(c.GetBossNumPro(0), 1.0);
    EXPECT_TRUE(log.Has("m_SData"));
}
