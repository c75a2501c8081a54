/*
 * Pins the pure fight formulas to worked numbers: equipment bonuses, hit points, gold, level
 * steps, attack and particle size. They take plain values and need no player or catalogue, so each
 * test can call them directly. The results feed one another: the level gives the hit points, and
 * those with the boss flag give the gold. Exact comparison is used where a result is floored or
 * the order of the products is known, and a tolerance elsewhere.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tables/monsters/MonsterFormulas.h"

TEST(MonsterFormulas, EquipmentBonusPerSlot) {
    struct Case {
        int slot, level;
        double bonus;
    };
    // Slots 0 and 1 grow by a fifth per level from 0.1, so level 3 gives 0.1 x 1.2 x 1.2 = 0.144.
    // Slots 2 and 3 add 0.01 a level and slot 5 adds 0.005. Slot 4 changes its rate after level
    // 10: 0.02 a level up to 0.2, then 0.04 a level, which makes 0.24 at 11 and 0.6 at 20. Level 0
    // and slots outside 0 to 5 give 0.
    const Case cases[] = {
        {0, 0, 0},    {0, 1, 0.1},   {0, 2, 0.12},  {1, 3, 0.1 * 1.2 * 1.2}, {2, 5, 0.05}, {3, 40, 0.4},
        {5, 40, 0.2}, {4, 0, 0},     {4, 1, 0.02},  {4, 10, 0.2},            {4, 11, 0.24}, {4, 20, 0.6},
        {4, 21, 0.86}, {4, 30, 1.4}, {4, 40, 2.6},  {6, 10, 0},              {-1, 10, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MonsterFormulas::GetAtt(c.slot, c.level), c.bonus, 1e-12) << c.slot << "/" << c.level;
    }
}

TEST(MonsterFormulas, HitPointsByLevel) {
    struct Case {
        int level;
        double hp;
    };
    // With x = level / 2 - 1 the value is floor(10 x (x + 1.55^x)), and ten times that before the
    // floor for a boss. Level 9 has x = 3.5, so 3.5 + 4.636 gives 81; level 10 has x = 4, so 4 +
    // 5.772 gives 977.
    const Case cases[] = {{1, 3}, {2, 10}, {9, 81}, {10, 977}, {11, 116}, {20, 6063}};
    for (const Case& c : cases) EXPECT_EQ(MonsterFormulas::GetBossHp(c.level), c.hp) << c.level;

    // Both branches give b = 49 + 1.55^49 at level 100, a boss: ten times the plain value.
    const double b100 = 49 + std::pow(1.55, 49);
    EXPECT_EQ(MonsterFormulas::GetBossHp(100), std::floor(b100 * 10 * 10));
    // Past level 100 the added 49 stays fixed and growth slows to 1.145 per two levels, hence the
    // power of 0.5 one level later.
    EXPECT_EQ(MonsterFormulas::GetBossHp(101), std::floor((std::pow(1.55, 49) * std::pow(1.145, 0.5) + 49) * 10));
    EXPECT_GT(MonsterFormulas::GetBossHp(101), MonsterFormulas::GetBossHp(99));
    // Level 101 is lower only because 100 carries the tenfold boss value; the plain levels 99 and
    // 101 still rise.
    EXPECT_LT(MonsterFormulas::GetBossHp(101), MonsterFormulas::GetBossHp(100));
}

TEST(MonsterFormulas, BossLevels) {
    for (int level : {10, 20, 100, 1000}) EXPECT_TRUE(MonsterFormulas::CheckBoss(level)) << level;
    // 0 and -10 divide by ten as well, so the remainder alone is not enough: the level must also
    // be above 0.
    for (int level : {0, 1, 9, 11, 15, 99, -10}) EXPECT_FALSE(MonsterFormulas::CheckBoss(level)) << level;
}

TEST(MonsterFormulas, GoldOfOneTroublemaker) {
    // Derives hit points and boss flag from the same level, as the two must agree: a boss divides
    // by 30 and others by 3. Level 10 pays floor(977 / 30) = 32, level 11 pays floor(116 / 3) =
    // 38.
    auto plain = [](int level) {
        return MonsterFormulas::GetBossCoins(MonsterFormulas::GetBossHp(level), 1, 1, 1, 1, 1,
                                             MonsterFormulas::CheckBoss(level));
    };
    struct Case {
        int level;
        double gold;
    };
    const Case cases[] = {{1, 1}, {2, 3}, {9, 27}, {10, 32}, {11, 38}};
    for (const Case& c : cases) EXPECT_EQ(plain(c.level), c.gold) << c.level;

    // Candy bar 3, double speed 2: level 11 pays floor(116 x 6 / 3).
    EXPECT_EQ(MonsterFormulas::GetBossCoins(116, 1, 3, 1, 2, 1, false), 232);
    // The equipment factor multiplies last, after the boosts and the picture factor and before the
    // division. The product is about 190.57, so a third of it floors to 63.
    EXPECT_EQ(MonsterFormulas::GetBossCoins(116, 1.08, 1, 1.5, 1, 1.0141, false),
              std::floor(1.08 * ((((116.0 * 1) * 1.5) * 1) * 1.0141) / 3));
    // Between 0 and 1 floors to 0; not above 0, or NaN, pays 1.
    EXPECT_EQ(MonsterFormulas::GetBossCoins(2, 1, 1, 1, 1, 1, false), 0);
    EXPECT_EQ(MonsterFormulas::GetBossCoins(-4, 1, 1, 1, 1, 1, false), 1);
    EXPECT_EQ(MonsterFormulas::GetBossCoins(0, 1, 1, 1, 1, 1, true), 1);
    // NaN fails every comparison, so a test for "above 0" sends it to the fallback of 1, while a
    // test for "0 or less" would let it through.
    EXPECT_EQ(MonsterFormulas::GetBossCoins(std::numeric_limits<double>::quiet_NaN(), 1, 1, 1, 1, 1, false), 1);
}

TEST(MonsterFormulas, EquipmentGoldFactor) {
    EXPECT_EQ(MonsterFormulas::GetEqCoinPro({}), 1.0);
    const EqCoinLevels none[7] = {};
    EXPECT_EQ(MonsterFormulas::GetEqCoinPro(none), 1.0);
    // Both levels count 0.01 each and are summed: 1 + (5 + 3) x 0.01.
    const EqCoinLevels one[7] = {{}, {}, {5, 3}};
    EXPECT_DOUBLE_EQ(MonsterFormulas::GetEqCoinPro(one), 1.08);
}

TEST(MonsterFormulas, LevelAfterVictoryAndDefeat) {
    struct Case {
        int level;
        bool node;
        int after;
    };
    // With the node, a win at a boss level jumps to the next boss, 10 to 20, and a win at 0 or 1
    // goes straight to 10. Other levels still move by one, as 15 to 16 shows.
    const Case victories[] = {{9, true, 10}, {10, true, 20}, {15, true, 16}, {1, true, 10}, {0, true, 10},
                              {9, false, 10}, {10, false, 11}, {15, false, 16}, {1, false, 2}};
    for (const Case& c : victories) {
        const ChallengeLevels after = MonsterFormulas::SetL({c.level, true, 50}, GameStateType::GameVictory, c.node);
        EXPECT_EQ(after.L, c.after) << c.level << (c.node ? " with 7209" : "");
        EXPECT_TRUE(after.Auto);
        EXPECT_EQ(after.HL, 50);
    }
    // A defeat drops one level, switches advance off and keeps the highest level.
    for (GameStateType t : {GameStateType::GameFail, GameStateType::GameStart, GameStateType::GameProgress}) {
        // Any outcome other than GameVictory counts as a defeat here, and the node has no say in
        // it.
        const ChallengeLevels after = MonsterFormulas::SetL({10, true, 12}, t, true);
        EXPECT_EQ(after.L, 9);
        EXPECT_FALSE(after.Auto);
        EXPECT_EQ(after.HL, 12);
    }
    // A victory past the highest level takes it along.
    EXPECT_EQ(MonsterFormulas::SetL({12, true, 12}, GameStateType::GameVictory, false).HL, 13);
    EXPECT_EQ(MonsterFormulas::SetL({20, false, 20}, GameStateType::GameVictory, true).HL, 30);
}

TEST(MonsterFormulas, HitOfOneAttacker) {
    using T = SkillAttType;
    EXPECT_EQ(MonsterFormulas::GetAttSum(250, 0, 0, 1.6, T::NormalAttack, false, false), 250);
    EXPECT_EQ(MonsterFormulas::GetAttSum(250, 0, 0, 1.6, T::NormalAttack, true, false), 500);
    EXPECT_DOUBLE_EQ(MonsterFormulas::GetAttSum(250, 0, 0, 1.6, T::NormalAttack, false, true), 300);
    EXPECT_DOUBLE_EQ(MonsterFormulas::GetAttSum(250, 0, 0, 1.6, T::AngerAttack, false, false), 400);
    // The first flag doubles, the skill factor applies to anger and skill hits but not to normal
    // ones, and the second flag adds a fifth: 250 x 2 x 1.6 x 1.2 = 960.
    EXPECT_DOUBLE_EQ(MonsterFormulas::GetAttSum(250, 0, 0, 1.6, T::SkillAttack, true, true), 1.2 * (1.6 * (2 * 250)));
    // Slots 0 and 1 add their bonuses: (0.1 + 1) + 0.12.
    EXPECT_DOUBLE_EQ(MonsterFormulas::GetAttSum(100, 1, 2, 1, T::NormalAttack, false, false), 122);
}

TEST(MonsterFormulas, BaseAttackSkillAndCritical) {
    // Attacker 2000 uses only the sum and the factor 3; its form power and the two 7s are ignored.
    // The balls below do the reverse and leave the 3 out.
    EXPECT_EQ(MonsterFormulas::GetAttackPower(2000, 1, 5.0f, 1000, 3, 7, 7), 3000);
    EXPECT_DOUBLE_EQ(MonsterFormulas::GetAttackPower(2002, 1, 1.48f, 1000, 3, 2, 4),
                     1.1 * (2 * (4 * (1000 * static_cast<double>(1.48f)))));
    EXPECT_DOUBLE_EQ(MonsterFormulas::GetAttackPower(2002, 2, 1.82f, 1000, 3, 2, 4),
                     2 * (4 * (1000 * static_cast<double>(1.82f))));
    EXPECT_DOUBLE_EQ(MonsterFormulas::GetSkillPro(0, 1.5), 1.5);
    // The two levels go through the bonuses of slots 4 and 5: level 11 gives 1 + 0.24, and level
    // 40 in the next line gives 1 + 0.2.
    EXPECT_DOUBLE_EQ(MonsterFormulas::GetSkillPro(11, 1.5), 1.24 * 1.5);
    EXPECT_DOUBLE_EQ(MonsterFormulas::GetCriticalPro(40, 6), 7.2);

    for (int id = 2001; id <= 2006; ++id) EXPECT_EQ(MonsterFormulas::ColourNode(id), 7578 + (id - 2000));
    EXPECT_EQ(MonsterFormulas::ColourNode(2000), 0);
    EXPECT_EQ(MonsterFormulas::ColourNode(2007), 0);
}

TEST(MonsterFormulas, ParticleSizeByAttack) {
    struct Case {
        double attack;
        int size;
    };
    // Each upper bound belongs to the smaller size: 1e5 is still 30, and the very next double is
    // already 33. Sizes rise by 3 up to 48, then by 2 up to 60, where even infinity stops.
    const Case cases[] = {
        {0, 30},     {1e5, 30},   {std::nextafter(1e5, 1e6), 33}, {7e9, 33}, {2e11, 36}, {6e12, 39},
        {5e15, 42},  {5e18, 45},  {4e21, 48},  {4e24, 50}, {3e27, 52}, {3e30, 54}, {2e33, 56},
        {2e36, 58},  {2.1e36, 60}, {std::numeric_limits<double>::infinity(), 60},
    };
    for (const Case& c : cases) EXPECT_EQ(MonsterFormulas::AttRange(c.attack), c.size) << c.attack;
}
