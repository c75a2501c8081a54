// The fight formulas on a UserControl with a new player: troublemaker gold
// and its credit, the level steps of victories and defeats, and the attack
// of each attacker from the production sum, effects, equipment and nodes.
#include <gtest/gtest.h>

#include <cmath>

#include "TestContext.h"
#include "core/EconomyFixture.h"
#include "engine/Log.h"

namespace {

// Gives the tests a player that has been through CheckData, and accessors that look the state up
// anew on every call. Monster dereferences the result of Find unchecked, so it may only be asked
// for ids the player has.
class MonstersOnPlayer : public EconomyFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, as the tests' player belongs to it and CheckData
        // works on that player.
        EconomyFixture::SetUp();
        // The repair gives every attacker its equipment record.
        Player().CheckData();
    }
    MonstersConfig& Monsters() { return config_.m_MonstersConfig; }
    ChallengeData& Challenge() { return Player().ChallengeDatas; }
    MonsterData& Monster(int id) { return *Player().MonsterDatas.Find(id); }
};

TEST_F(MonstersOnPlayer, TroublemakerGoldAtTheCurrentLevel) {
    struct Case {
        int level;
        double coins;
    };
    // Every factor 1, a fresh kill counter.
    for (const Case c : {Case{1, 1}, {2, 3}, {9, 27}, {10, 32}, {11, 38}}) {
        Challenge().L = c.level;
        EXPECT_EQ(Monsters().GetBossCoins(0, false), c.coins) << c.level;
    }
    // Equipment slots 2 and 3 and the picture's kill counter raise it:
    // floor(116 x 1.08 x 1.15^0.1 / 3).
    Challenge().L = 11;
    Player().CharacterDatas.Find(2003)->L2 = 5;
    Player().CharacterDatas.Find(2003)->L3 = 3;
    Player().ChallengeBossDatas.Find(7)->Num = 31;
    // 116 x 1.08 x 1.0141 / 3 is about 42.35. Picture 0 in the next line has no kills and so no
    // grade factor, which leaves 41.76 and pays 41.
    EXPECT_EQ(Monsters().GetBossCoins(7, false), 42);
    EXPECT_EQ(Monsters().GetBossCoins(0, false), 41);
    // With false as the second argument the gold is only worked out, so the balance is still 0
    // after all these calls.
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 0);
}

TEST_F(MonstersOnPlayer, CreditedGoldGoesThroughTheGoldStore) {
    Challenge().L = 10;
    EXPECT_EQ(Monsters().GetBossCoins(0, true), 32);
    // One credit reaches three places: the balance, the sum of the round and the lifetime total.
    // Level 10 is a boss, hence floor(977 / 30).
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 32);
    EXPECT_EQ(Coin(CoinType::GoldenCoinSum), 32);
    EXPECT_EQ(Player().GoldenCoinHistory, 32);
}

TEST_F(MonstersOnPlayer, WithoutTheMiniGameManagerTheBoostsAreOff) {
    // The candy bar is reached through this pointer. Once it is empty the boosts count as 1, and
    // level 11 pays its plain 38.
    control_->m_SmallGameManager.reset();
    Challenge().L = 11;
    wf::LogCapture log;
    EXPECT_EQ(Monsters().GetBossCoins(0, false), 38);
    EXPECT_TRUE(log.Has("m_SmallGameManager"));
}

// Each boost runs while the server second is below its end stamp.
TEST_F(MonstersOnPlayer, RunningBoostsMultiplyTroublemakerGold) {
    // Fixes the server clock, so that now is a known base and the end stamps below can sit exactly
    // on either side of it.
    control_->m_Timestamp.Set(1'000'000, 100);
    const int now = control_->GetTime();
    const GameCandyBar& candyBar = control_->m_SmallGameManager->CandyBar;
    Challenge().L = 11;  // 38 with every boost off
    // With no stamp set yet the status is NotSatisfied, whereas a stamp that has run out reads
    // Satisfy further down. Neither pays the threefold gold.
    EXPECT_EQ(candyBar.IsOpen(), ActivityStatus::NotSatisfied);

    Player().CandyBarStartTimer = now + 3600;
    EXPECT_EQ(candyBar.IsOpen(), ActivityStatus::Open);
    // The factors apply before the division and the floor: 116 x 3 / 3 is 116, while tripling the
    // finished 38 would give 114. The next boosts make it 116 x 4.5 / 3 = 174 and then 348.
    EXPECT_EQ(Monsters().GetBossCoins(0, false), 116);  // x3
    Player().ShiningVeilTimer = now + 1;
    EXPECT_EQ(Monsters().GetBossCoins(0, false), 174);  // x1.5
    Player().DoubleSpeedTimer = now + 1800;
    EXPECT_EQ(Monsters().GetBossCoins(0, false), 348);  // x2

    // A stamp equal to now has ended; the candy bar is then used up.
    Player().CandyBarStartTimer = now;
    Player().ShiningVeilTimer = now;
    EXPECT_EQ(candyBar.IsOpen(), ActivityStatus::Satisfy);
    // Double speed is the one boost left, since its stamp is still 1800 seconds ahead.
    EXPECT_EQ(Monsters().GetBossCoins(0, false), 77);  // floor(116 x 2 / 3)
    Player().DoubleSpeedTimer = now - 5;
    EXPECT_EQ(Monsters().GetBossCoins(0, false), 38);
}

TEST_F(MonstersOnPlayer, VictoriesAndDefeatsStepTheLevel) {
    struct Case {
        int level;
        bool node7209;
        GameStateType outcome;
        int after;
        bool autoAfter;
    };
    const Case cases[] = {
        {1, false, GameStateType::GameVictory, 2, true},  {9, false, GameStateType::GameVictory, 10, true},
        {10, false, GameStateType::GameVictory, 11, true}, {1, true, GameStateType::GameVictory, 10, true},
        {9, true, GameStateType::GameVictory, 10, true},  {10, true, GameStateType::GameVictory, 20, true},
        {15, true, GameStateType::GameVictory, 16, true}, {10, false, GameStateType::GameFail, 9, false},
        {10, true, GameStateType::GameFail, 9, false},
    };
    for (const Case& c : cases) {
        Player().InheritDatas.Find(7209)->S = c.node7209 ? InfoState::B : InfoState::N;
        // A fresh record for each case keeps the Auto flag of a defeat from leaking into the next
        // one. Level and highest level are then set on top of it.
        Challenge() = ChallengeData{};
        Challenge().L = c.level;
        Challenge().HL = 12;
        Monsters().SetL(c.outcome);
        EXPECT_EQ(Challenge().L, c.after) << c.level << " node " << c.node7209;
        EXPECT_EQ(Challenge().Auto, c.autoAfter) << c.level;
        // The highest level starts at 12 and moves only when passed: 10 with the node leads to 20
        // and lifts it, while 15 leads to 16.
        EXPECT_EQ(Challenge().HL, std::max(12, c.after)) << c.level;
    }
}

TEST_F(MonstersOnPlayer, AFightCreditsTheLevelWonThenSteps) {
    Player().InheritDatas.Find(7209)->S = InfoState::B;
    Challenge().L = 10;
    // The fight's order at a victory: counter, gold at the level won, level step.
    Player().ChallengeBossDatas.Find(3)->Num += 1;
    // Has to run before SetL, because the gold is worked out from the current level. After the
    // step to 20 the same call would credit 202 instead of 32.
    Monsters().GetBossCoins(3, true);
    Monsters().SetL(GameStateType::GameVictory);
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 32);
    EXPECT_EQ(Challenge().L, 20);
    EXPECT_TRUE(Monsters().CheckBoss());
    EXPECT_EQ(Monsters().GetBossCoins(3, false), 202);  // floor(6063 / 30)

    // A rebirth keeps the highest level and the kill counters.
    Player().Reset();
    EXPECT_EQ(Challenge().L, 1);
    EXPECT_EQ(Challenge().HL, 20);
    // The counter is at 1, still within the first grade that reaches to 30, so it left the gold
    // above unchanged.
    EXPECT_EQ(Player().ChallengeBossDatas.Find(3)->Num, 1);
}

TEST_F(MonstersOnPlayer, AttackReadsProductionEffectsEquipmentAndNodes) {
    Player().BuildingsProduceSum = 1000;
    MonsterData& hero = Monster(2000);
    MonsterData& blue = Monster(2001);
    MonsterData& green = Monster(2002);
    blue.S = green.S = InfoState::U;
    blue.Idx = 1;
    green.Idx = 2;
    // Two effects are raised to 1.1, yet the hero and the green ball each show a single factor of
    // 1.1 below. Both together would give 1.21.
    control_->MultEffectDataValue(EffectType::MonsterOneProduce, 7122, 1.1);
    control_->AddEffectDataValue(EffectType::MonsterProduce, 7129, 0.1);
    for (MonsterData* m : {&hero, &blue, &green}) Monsters().GetAttackPower(*m);
    EXPECT_DOUBLE_EQ(hero.AttSum, 1100);
    // Form 1 carries a tenth more.
    EXPECT_EQ(blue.AttSum, 1.1 * (1.1 * (1.0 * (1000 * static_cast<double>(1.44f)))));
    // Exact comparison works because the product is written in the order of the formula. Form 2
    // has no extra tenth, so this is about 1.1 x 1820 = 2002.
    EXPECT_EQ(green.AttSum, 1.1 * (1.0 * (1000 * static_cast<double>(1.82f))));

    EXPECT_EQ(Monsters().GetAttSum(blue, SkillAttType::NormalAttack, false), blue.AttSum);
    // GetAttSum returns the hit and leaves AttSum alone, so each check can use the same stored
    // value as its base.
    EXPECT_EQ(Monsters().GetAttSum(blue, SkillAttType::NormalAttack, true), 2 * blue.AttSum);
    Player().InheritDatas.Find(7579)->S = InfoState::B;
    EXPECT_DOUBLE_EQ(Monsters().GetAttSum(blue, SkillAttType::NormalAttack, false), 1.2 * blue.AttSum);
    // Node 7579 belongs to 2001 alone, so buying it must not change the hit of 2002.
    EXPECT_EQ(Monsters().GetAttSum(green, SkillAttType::NormalAttack, false), green.AttSum);
    // Slot 0 at level 1 adds a tenth; a skill hit takes the form's skill factor.
    Player().CharacterDatas.Find(2002)->L0 = 1;
    EXPECT_DOUBLE_EQ(Monsters().GetAttSum(green, SkillAttType::SkillAttack, false),
                     1.1 * (static_cast<double>(1.36f) * green.AttSum));
}

TEST_F(MonstersOnPlayer, AttackSizeClassOfAnAttacker) {
    MonsterData& hero = Monster(2000);
    hero.AttSum = 1e5;
    // The size comes from the stored AttSum, so it follows whatever was last written there. The
    // bound 1e5 itself still belongs to size 30.
    EXPECT_EQ(Monsters().AttRange(2000), 30);
    hero.AttSum = 1.0000001e5;
    EXPECT_EQ(Monsters().AttRange(2000), 33);
    hero.AttSum = 3e36;
    EXPECT_EQ(Monsters().AttRange(2000), 60);

    wf::LogCapture log;
    // An unknown id gets the smallest size, the same as an attack of 0.
    EXPECT_EQ(Monsters().AttRange(2999), 30);
    EXPECT_TRUE(log.Has("Monsters:2999"));
}

TEST_F(MonstersOnPlayer, AnAttackerWithoutEquipmentLogsAndHitsWithoutIt) {
    MonsterData& hero = Monster(2000);
    hero.AttSum = 500;
    Player().CharacterDatas.Erase(2000);
    wf::LogCapture log;
    // Without a record the slot bonuses count as 0 and the base attack goes through unchanged, so
    // the fight can go on.
    EXPECT_EQ(Monsters().GetAttSum(hero, SkillAttType::NormalAttack, false), 500);
    EXPECT_TRUE(log.Has("CharacterDatas:2000"));
}

TEST(MonstersWithoutController, PlayerFormulasLogAndChangeNothing) {
    wf::test::TestContext context;
    context.UsePlayer(nullptr);
    // Built locally and filled by Init, since the formulas are to be tried here without any player
    // behind them.
    MonstersConfig monsters;
    monsters.Init();
    MonsterData hero;
    hero.ID = 2000;
    hero.AttSum = 7;
    wf::LogCapture log;
    // Although a credit is asked for, the call only logs and returns 1, the same floor value that
    // hit points of 0 give.
    EXPECT_EQ(monsters.GetBossCoins(0, true), 1);
    monsters.SetL(GameStateType::GameVictory);
    monsters.GetAttackPower(hero);
    // Without a player the stored attack is left as it was, unlike the case of an unknown form,
    // where it is set to 0. The hit in the next line is 0 all the same.
    EXPECT_EQ(hero.AttSum, 7);
    EXPECT_EQ(monsters.GetAttSum(hero, SkillAttType::NormalAttack, false), 0);
    EXPECT_EQ(monsters.AttRange(2000), 30);
    EXPECT_TRUE(log.Has("UserControl"));
}

}  // namespace
