// The fight's states on the Main scene: the first troublemaker, victories and
// their pay, the level rule with and without automatic advance, the boss
// countdown and its defeat, and the bars.
#include <gtest/gtest.h>

#include <cmath>

#include "FightFixture.h"
#include "engine/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

// Tests set level, flags and attack in the save, start the fight and then move time on with Run,
// since pay, the next troublemaker and the boss limit all come by time. Hits are dealt directly
// through PlayBar as attacker 2000, so damage depends on AttSum and not on the hero's own rhythm.
class ChallengeViewTest : public FightFixture {
protected:
    // Hits of the hero until the troublemaker falls; the number of hits.
    int Kill() {
        int hits = 0;
        // The cap ends the loop when hits are refused or do nothing, so the test fails on its
        // later checks instead of hanging.
        while (!Fight().m_IsDeath && hits < 100000) {
            Fight().PlayBar(2000, SkillAttType::NormalAttack, false);
            ++hits;
        }
        return hits;
    }
    // Gold of the troublemaker on screen at the current level, as the formula gives it.
    double Pay() { return config_.m_MonstersConfig.GetBossCoins(MonsterControl::Instance->GetBossIdx(), false); }
    double Gold() { return Coin(CoinType::GoldenCoin); }
    // One child is there before any hit and is taken off. The result is unsigned, so with no child
    // at all it would wrap to a huge number.
    size_t Numbers() { return At("Canvas/UIControl/FloatingView/FloatingText")->ChildCount() - 1; }
    void SetLevel(int level) {
        Challenge().L = level;
        // The highest level may not fall below the current one, so it is raised along with it but
        // never lowered. Tests set the level before the fight starts.
        Challenge().HL = std::max(Challenge().HL, level);
    }
    // Hero attack raised so that one hit kills anything below a boss of level 100.
    void StrongHero() { Attacker(2000).AttSum = 1e12; }
};

TEST_F(ChallengeViewTest, TheFirstTroublemakerComesOneSecondAfterTheStartAndHitsBeforeAreRefused) {
    StartGame();
    EXPECT_EQ(Fight().m_GameStateType, GameStateType::GameStart);
    // With an attack of 1 each hit takes one point, so the drop from 3 to 2 below is exact.
    Attacker(2000).AttSum = 1;
    Run(0.5);
    Fight().PlayBar(2000, SkillAttType::NormalAttack, false);
    EXPECT_EQ(Numbers(), 0u) << "a refused hit shows no number";
    EXPECT_FALSE(Shown(std::string(kFight) + "/Bar"));

    // Together with the first half second this makes 1.05 seconds, just past the one second wait.
    Run(0.55);
    ASSERT_EQ(Fight().m_GameStateType, GameStateType::GameProgress);
    EXPECT_EQ(TextAt(std::string(kFight) + "/LV/Text"), "Lv.1");
    EXPECT_EQ(Fight().m_MaxHP, 3);
    EXPECT_EQ(Fight().m_CurrentHP, 3);
    EXPECT_TRUE(Shown(std::string(kFight) + "/Bar"));
    EXPECT_FALSE(Shown(std::string(kFight) + "/BossBar"));
    EXPECT_EQ(TextAt(std::string(kFight) + "/Bar/Text"), "3/3");
    EXPECT_TRUE(Shown("MonsterControl/Avatar"));

    Fight().PlayBar(2000, SkillAttType::NormalAttack, false);
    EXPECT_EQ(Fight().m_CurrentHP, 2);
    EXPECT_EQ(TextAt(std::string(kFight) + "/Bar/Text"), "2/3");
    EXPECT_EQ(Numbers(), 1u);
}

TEST_F(ChallengeViewTest, AVictoryPaysOneSecondLaterAndTheNextTroublemakerComesASecondAfterThat) {
    StartFight();
    StrongHero();
    // Noted before the kill, because the next troublemaker may have another picture and the win
    // belongs to this one.
    const int boss = MonsterControl::Instance->GetBossIdx();
    const int killsBefore = Player().ChallengeBossDatas[boss].Num;
    const double gold = Gold();
    const double pay = Pay();
    ASSERT_EQ(pay, 1) << "level 1 pays 1 with every factor at 1";

    Kill();
    EXPECT_EQ(Fight().m_GameStateType, GameStateType::GameVictory);
    EXPECT_EQ(Fight().m_CurrentHP, 0);
    EXPECT_EQ(Player().ChallengeBossDatas[boss].Num, killsBefore + 1) << "counted at once";
    EXPECT_TRUE(Shown(std::string(kFight) + "/Coin"));
    EXPECT_TRUE(Shown(std::string(kFight) + "/ConfettiFullscreen")) << "a new player's first victory";
    // The flag is used up by the celebration and set again when the level rises, so the first
    // victory on the new level can celebrate too.
    EXPECT_FALSE(Challenge().First);
    EXPECT_EQ(Gold(), gold) << "not paid yet";

    // The first second brings the pay and the new level; the state stays at victory until the next
    // second has passed.
    Run(1.0);
    EXPECT_EQ(Gold(), gold + pay);
    EXPECT_EQ(Challenge().L, 2);
    EXPECT_EQ(Challenge().HL, 2);
    EXPECT_EQ(Challenge().KN, 1);
    EXPECT_TRUE(Challenge().First);
    EXPECT_FALSE(Shown(std::string(kFight) + "/Bar"));
    EXPECT_EQ(Fight().m_GameStateType, GameStateType::GameVictory);

    Run(1.0);
    EXPECT_EQ(Fight().m_GameStateType, GameStateType::GameProgress);
    EXPECT_FALSE(Fight().m_IsDeath);
    EXPECT_EQ(Fight().m_MaxHP, 10);
    EXPECT_EQ(TextAt(std::string(kFight) + "/LV/Text"), "Lv.2");
    EXPECT_FALSE(Shown(std::string(kFight) + "/Coin"));
    EXPECT_FALSE(Shown(std::string(kFight) + "/ConfettiFullscreen"));
}

TEST_F(ChallengeViewTest, HitsInTheFrameOfTheKillChangeNothing) {
    StartFight();
    StrongHero();
    Fight().PlayBar(2000, SkillAttType::NormalAttack, false);
    // Taken after the killing hit, so its own number is already included.
    const size_t numbers = Numbers();
    const int kills = Player().ChallengeBossDatas[MonsterControl::Instance->GetBossIdx()].Num;
    // No time passes between these hits, so the dead troublemaker is still the current one.
    for (int i = 0; i < 5; ++i) Fight().PlayBar(2000, SkillAttType::NormalAttack, false);
    EXPECT_EQ(Numbers(), numbers) << "no number for a refused hit";
    EXPECT_EQ(Player().ChallengeBossDatas[MonsterControl::Instance->GetBossIdx()].Num, kills) << "one death";
    const double gold = Gold();
    Run(2.0);
    // Level 1 pays 1, so a second payment would show as 2.
    EXPECT_EQ(Gold(), gold + 1) << "paid once";
}

TEST_F(ChallengeViewTest, WithoutAutoTheSameLevelIsFoughtAndPaidAgain) {
    SetLevel(12);
    Challenge().Auto = false;
    // With the flag down, a victory on a level without a boss has no confetti.
    Challenge().First = false;
    StartFight();
    StrongHero();
    for (int round = 0; round < 2; ++round) {
        const double gold = Gold();
        // Read anew in each round, since the pay depends on the picture now on screen.
        const double pay = Pay();
        Kill();
        EXPECT_FALSE(Shown(std::string(kFight) + "/ConfettiFullscreen")) << round;
        Run(2.0);
        EXPECT_EQ(Challenge().L, 12);
        EXPECT_EQ(Gold(), gold + pay) << round;
    }
    // Wins are counted although the level stands still.
    EXPECT_EQ(Challenge().KN, 2);
}

TEST_F(ChallengeViewTest, ABossLevelCelebratesEveryVictoryAndPaysAtTheBossDivisor) {
    SetLevel(20);
    Challenge().Auto = false;
    // The flag is down here as well, so the confetti below comes from the boss level alone.
    Challenge().First = false;
    StartFight();
    StrongHero();
    EXPECT_TRUE(Shown(std::string(kFight) + "/BossBar"));
    EXPECT_FALSE(Shown(std::string(kFight) + "/Bar"));
    // A few frames have gone by since the boss came, hence the tolerance of a tenth of a second.
    EXPECT_NEAR(std::stod(TextAt(std::string(kFight) + "/BossBar/Timer/Text")), 30.0, 0.1);
    EXPECT_EQ(TextAt(std::string(kFight) + "/BossBar/Text"), "6,063/6,063");
    const double pay = Pay();
    // 6063 / 30 = 202.1, so the boss pays 202.
    EXPECT_EQ(pay, std::floor(6063.0 / 30));
    const double gold = Gold();
    Kill();
    EXPECT_TRUE(Shown(std::string(kFight) + "/ConfettiFullscreen"));
    Run(2.0);
    EXPECT_EQ(Gold(), gold + pay);
    EXPECT_EQ(Challenge().L, 20);
}

TEST_F(ChallengeViewTest, TheBossSliderFollowsTheHitPoints) {
    SetLevel(10);
    StartFight();
    // A quarter of the boss's 977 points, 244.25, leaves 732.75 and the slider at 0.75.
    Attacker(2000).AttSum = 977.0 / 4;
    Fight().PlayBar(2000, SkillAttType::NormalAttack, false);
    Run(0.3);
    auto* slider = At(std::string(kFight) + "/BossBar")->GetComponent<wf::Slider>();
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4);
    EXPECT_EQ(TextAt(std::string(kFight) + "/BossBar/Text"),
              ToolsManager::NumFormat(977 - 977.0 / 4) + "/977");
}

TEST_F(ChallengeViewTest, ALostBossLowersTheLevelSwitchesAutoOffAndTheNextComesTwoSecondsLater) {
    Own(7209);
    // The node is given before the scene is loaded, and the toggle is looked up afterwards in the
    // new scene.
    LoadMain();
    SetLevel(30);
    StartFight();
    auto* toggle = At(std::string(kFight) + "/Checkbox")->GetComponent<wf::Toggle>();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(TextAt(std::string(kFight) + "/Checkbox/Text"), "<color=#28cb6e>自动BOSS</color>");
    wf::LogCapture log;
    // Nobody hits the boss, so the limit of 30 seconds runs out just before this ends.
    Run(30.05);
    EXPECT_TRUE(log.Has("失败"));
    EXPECT_EQ(Fight().m_GameStateType, GameStateType::GameFail);
    EXPECT_EQ(Challenge().L, 29);
    EXPECT_FALSE(Challenge().Auto);
    EXPECT_FALSE(toggle->IsOn());
    // Losing lowers only the current level; the highest one reached stays.
    EXPECT_EQ(Challenge().HL, 30);
    Run(1.9);
    EXPECT_EQ(Fight().m_GameStateType, GameStateType::GameFail);
    // 1.9 and 0.15 seconds put the two checks on either side of the two second wait.
    Run(0.15);
    EXPECT_EQ(Fight().m_GameStateType, GameStateType::GameProgress);
    EXPECT_EQ(TextAt(std::string(kFight) + "/LV/Text"), "Lv.29");
    EXPECT_FALSE(Shown(std::string(kFight) + "/BossBar"));
}

// A save without the kill record of the picture drawn: the picture counts 0
// wins for the avatar, the kill and its gold, and the repair adds the record.
TEST_F(ChallengeViewTest, APictureWithoutAKillRecordCountsNoWinsAndTheRepairAddsIt) {
    StartFight();
    StrongHero();
    // The record goes before the picture is drawn, so the avatar, the kill and the pay all meet
    // the gap.
    Player().ChallengeBossDatas.Erase(7);
    MonsterControl::Instance->ShowBoss(7);
    const double pay = MonsterFormulas::GetBossCoins(3, 1, 1, 1, 1, 1, false);
    const double gold = Gold();
    wf::LogCapture log;
    Kill();
    EXPECT_TRUE(log.Has("m_BossIdx:7"));
    Run(1.0);
    EXPECT_EQ(Gold(), gold + pay);
    // The kill does not create the record, so this win is lost: after the repair the count is 0,
    // not 1.
    EXPECT_FALSE(Player().ChallengeBossDatas.Contains(7));
    Player().CheckData();
    ASSERT_TRUE(Player().ChallengeBossDatas.Contains(7));
    EXPECT_EQ(Player().ChallengeBossDatas[7].Num, 0);
}

TEST_F(ChallengeViewTest, TheToggleStoresAuto) {
    StartFight();
    auto* toggle = At(std::string(kFight) + "/Checkbox")->GetComponent<wf::Toggle>();
    // Auto is on for a new player, so one click switches it off.
    ASSERT_TRUE(events_.Click(std::string(kFight) + "/Checkbox"));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(Challenge().Auto);
    EXPECT_EQ(TextAt(std::string(kFight) + "/Checkbox/Text"), "自动挑战");
}

// The boss limit runs on the time really gone by, whatever the frame rate.
class BossLimit : public ChallengeViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(BossLimit, ThirtySecondsLastThirtySeconds) {
    const double frame = 1.0 / GetParam();
    SetLevel(10);
    StartGame();
    // The wait for the boss uses the tested frame length too, so the count below starts just after
    // it has come.
    Run(1.05, frame);
    ASSERT_EQ(Fight().m_GameStateType, GameStateType::GameProgress);
    double elapsed = 0;
    // No hits are dealt, so only the limit can end the fight. The bound of 70 stops the loop if it
    // never does, and still leaves room to measure a limit that is too long: 1800 counted frames
    // would take 60 seconds at 30 frames per second.
    while (Fight().m_GameStateType == GameStateType::GameProgress && elapsed < 70) {
        runner_.Step(1, frame);
        elapsed += frame;
    }
    EXPECT_EQ(Fight().m_GameStateType, GameStateType::GameFail);
    // The tolerance grows with the frame, because the end is only noticed on a frame: 0.11 seconds
    // at 30 frames per second, about 0.03 at 144.
    EXPECT_NEAR(elapsed, 30.0, 0.01 + 3 * frame);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, BossLimit, ::testing::Values(30, 60, 144),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

}  // namespace
