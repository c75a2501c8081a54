// The attacker row on the Main scene: its build, the streams and their
// hits, taps on the hero and the balls (with the draws in order on a seeded
// random source), the per-second charge, the emitters after a production
// recompute, the gesture attack, damage numbers and golden coins.
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

// Plays whole fights through clicks and frame steps, then reads the results from the emitters, the
// attacker records and the troublemaker's hit points. Position i in the row belongs to attacker id
// 2000 + i: position 0 is the hero, the others are balls. A ball is unlocked before LoadMain when
// a test needs it uncovered, because the covers are settled at load, and StartFight follows
// because bursts and charging need a running fight. Charge skips the wait of one point per game
// second. All predicted draws come from one shared generator, so it is seeded directly before the
// click under test.
class MonstersViewTest : public FightFixture {
protected:
    // The part is looked up below its own slot, and PartShown and GemSprite use the result
    // unchecked, so the name must match a part the slot really has.
    wf::GameObject* SlotPart(int position, const char* part) { return Slot(position)->Find(wf::ObjectPath(part)); }
    bool PartShown(int position, const char* part) { return SlotPart(position, part)->ActiveInHierarchy(); }
    std::string SlotPath(int position) { return kRow + std::to_string(position); }
    // Full charge depends on the attacker: the config gives 150 for 2001 and 170 for 2003, so the
    // value is asked for and not written as a constant.
    void Charge(int id) { Attacker(id).M = config_.m_MonstersConfig.GetCD(Attacker(id)); }
    const std::string& GemSprite(int position) { return SlotPart(position, "Gem")->GetComponent<wf::Image>()->sprite; }
};

TEST_F(MonstersViewTest, TheRowShowsTheHeroStreamingAndTheLockedBallsCovered) {
    StartFight();
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(Slot(i)->ActiveInHierarchy()) << i;
    EXPECT_TRUE(Emitter(0, "WorldSpaceConstraintAttractor")->IsPlaying());
    EXPECT_TRUE(PartShown(0, "Text")) << "the hero's hint";
    for (int i = 1; i < 7; ++i) {
        EXPECT_FALSE(Emitter(i, "WorldSpaceConstraintAttractor")->IsPlaying()) << i;
        EXPECT_TRUE(PartShown(i, "LockGrey")) << i;
        EXPECT_FALSE(PartShown(i, "Bar")) << i;
        EXPECT_FALSE(Slot(i)->GetComponent<wf::Button>()->IsInteractable()) << i;
    }
    EXPECT_EQ(SlotPart(0, "Image")->GetComponent<wf::Image>()->sprite, "Art/Monsters/BatIconGhostBubble");
}

TEST_F(MonstersViewTest, TheHeroStreamWearsDownTheTroublemaker) {
    StartFight();
    // With one point of damage per particle, the number of arrivals equals the hit points lost.
    Attacker(2000).AttSum = 1;
    const auto* stream = Emitter(0, "WorldSpaceConstraintAttractor");
    EXPECT_EQ(stream->rateOverTime, 3);
    EXPECT_EQ(stream->lifetime, 1.5f);
    EXPECT_EQ(stream->startSize, 30);
    // A particle travels for 1.5 s, so 1.6 s is just enough for the earliest ones to land.
    Run(1.6);
    EXPECT_LT(Fight().m_CurrentHP, Fight().m_MaxHP) << "the first particles have arrived";
    Run(2.0);
    // By now 3.6 s have passed, and the kill may still be in its death state or already counted in
    // KN, so either one passes.
    EXPECT_TRUE(Fight().m_IsDeath || Challenge().KN == 1) << "three hits kill level 1";
}

TEST_F(MonstersViewTest, ABallUnlockedLaterStreamsButKeepsItsCoverUntilTheNextLoad) {
    StartFight();
    Unlock(2001);
    // UPAtt is called by hand to restart the emitters after the unlock. It leaves the cover and
    // the button alone, which is why both are still locked below.
    Row().UPAtt();
    EXPECT_TRUE(Emitter(1, "WorldSpaceConstraintAttractor")->IsPlaying());
    EXPECT_TRUE(PartShown(1, "LockGrey"));
    EXPECT_FALSE(Slot(1)->GetComponent<wf::Button>()->IsInteractable());
    // Click reports that the press landed on something, not that a handler ran, so it is true even
    // over a covered ball.
    ASSERT_TRUE(events_.Click(SlotPath(1)));
    EXPECT_FALSE(Emitter(1, "AlignToDirection")->IsPlaying()) << "the cover's button does not fire";

    Run(2.1);  // past the offline panel's click throttle
    LoadMain();
    StartFight();
    EXPECT_FALSE(PartShown(1, "LockGrey"));
    EXPECT_TRUE(PartShown(1, "Bar"));
    EXPECT_TRUE(Slot(1)->GetComponent<wf::Button>()->IsInteractable());
}

TEST_F(MonstersViewTest, AHeroTapFiresItsBurstAndHidesTheHint) {
    StartFight();
    Attacker(2000).AttSum = 1;
    ASSERT_TRUE(events_.Click(SlotPath(0)));
    EXPECT_FALSE(PartShown(0, "Text"));
    auto* burst = Emitter(0, "AlignToDirection");
    EXPECT_TRUE(burst->IsPlaying());
    const double before = Fight().m_CurrentHP;
    Run(1.6);
    EXPECT_LT(Fight().m_CurrentHP, before);
    Run(30);
    EXPECT_TRUE(PartShown(0, "Text")) << "the hint comes back after 30 game seconds";
}

TEST_F(MonstersViewTest, TapsOutsideARunningFightDoNothingButTheHint) {
    // StartGame without StartFight leaves the scene up and the fight not running: the tap reaches
    // the hero and hides the hint, but no burst follows.
    StartGame();
    ASSERT_TRUE(events_.Click(SlotPath(0)));
    EXPECT_FALSE(PartShown(0, "Text"));
    EXPECT_FALSE(Emitter(0, "AlignToDirection")->IsPlaying());
}

TEST_F(MonstersViewTest, BallTapsNeedTheNodeAndAFullCharge) {
    Unlock(2001);
    LoadMain();
    StartFight();
    {
        // Each tap has its own capture, so the first message cannot satisfy the second check. At
        // the first tap the ball lacks both the node and the charge, and the message expected is
        // the one about the node.
        wf::LogCapture log;
        ASSERT_TRUE(events_.Click(SlotPath(1)));
        EXPECT_TRUE(log.Contains("ShowInformation:InformationErrorTitle,未解锁魔法，点击之力！,2"));
    }
    Own(7574);
    {
        wf::LogCapture log;
        ASSERT_TRUE(events_.Click(SlotPath(1)));
        EXPECT_TRUE(log.Contains("ShowInformation:InformationErrorTitle,时间未到！,2"));
        EXPECT_FALSE(Emitter(1, "AlignToDirection")->IsPlaying());
    }
}

// With a seeded generator the tap's draws come in order: the critical roll, then the new gem.
TEST_F(MonstersViewTest, AChargedBallTapRollsItsCriticalThenDrawsItsNewGem) {
    Own(7574);
    Unlock(2001);
    LoadMain();
    StartFight();
    // The chance is a percentage, compared below with a roll between 0 and 100.
    const double chance = config_.m_MonstersConfig.GetCriticalPro(Attacker(2001), Player().CharacterDatas[2001]);
    Run(0.5);  // the scene's production run is over
    Attacker(2000).AttSum = Attacker(2001).AttSum = 0;  // the troublemaker outlives the loop
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        // A rehearsal of the tap: the same seed and the same two draws in the same order give the
        // roll and the gem to expect.
        wf::Random::Shared().Seed(seed);
        const float roll = wf::Random::Shared().Range(0.0f, 100.0f);
        const std::string gem = MinGameMonsters::kGems[wf::Random::Shared().Range(0, 8)];
        // A tap on a burst that is still playing spends the charge and fires nothing, so each
        // round has to start from a stopped and empty emitter.
        Emitter(1, "AlignToDirection")->Stop();
        Emitter(1, "AlignToDirection")->Clear();
        Run(0.05);
        Charge(2001);
        // Seeded again here because the rehearsal has used up draws and the frames run since may
        // have taken more. Nothing may come between this line and the click.
        wf::Random::Shared().Seed(seed);
        ASSERT_TRUE(events_.Click(SlotPath(1)));
        auto* burst = Emitter(1, "AlignToDirection");
        EXPECT_TRUE(burst->IsPlaying()) << seed;
        // A roll equal to the chance is still critical: with a chance of 5, a roll of 5 gives ice
        // and a roll of 5.1 gives colour.
        EXPECT_EQ(burst->texture, chance >= roll ? "Art/Monsters/IceBubble" : "Art/Monsters/ColorBubble") << seed;
        EXPECT_EQ(Gems().GetGem(2001), gem) << seed;
        EXPECT_EQ(Attacker(2001).M, 0) << seed;
    }
}

// A critical burst: ice bubbles and a puff over the troublemaker, gone a second after it ends.
TEST_F(MonstersViewTest, ACriticalHeroBurstPuffsAndEveryHitIsDoubled) {
    StartFight();
    Run(0.5);
    Attacker(2000).AttSum = 1;
    // Hit points this high outlast the whole burst, and setting both fields to the same value
    // makes their difference the exact damage dealt from here on.
    Fight().m_MaxHP = Fight().m_CurrentHP = 1e9;
    const double chance = config_.m_MonstersConfig.GetCriticalPro(Attacker(2000), Player().CharacterDatas[2000]);
    uint64_t seed = 1;
    // Looks for the first seed whose opening draw is critical, so the tap below is critical for
    // certain. The search has no upper limit and relies on a chance above zero.
    for (;; ++seed) {
        wf::Random::Shared().Seed(seed);
        if (wf::Random::Shared().Range(0.0f, 100.0f) <= chance) break;
    }
    // Stopping the row and removing the hero's particles in flight leaves the burst as the only
    // source of damage. A single stray hit would spoil the exact sum below.
    Row().Stop();
    Emitter(0, "WorldSpaceConstraintAttractor")->Clear();
    wf::Random::Shared().Seed(seed);
    ASSERT_TRUE(events_.Click(SlotPath(0)));
    EXPECT_EQ(Emitter(0, "AlignToDirection")->texture, "Art/Monsters/IceBubble");
    wf::GameObject* fight = At(kFight);
    // A puff counts while it is a direct child of the fight object and active itself, so one that
    // was hidden and one that was destroyed both count as gone.
    auto puffs = [&] {
        int n = 0;
        for (size_t i = 0; i < fight->ChildCount(); ++i) n += fight->Child(i)->Name() == "Puff" && fight->Child(i)->ActiveSelf();
        return n;
    };
    EXPECT_EQ(puffs(), 1);
    Run(3.0);  // three particles of 2 each and one more of 2 when the burst ends
    // AttSum is 1 and a critical doubles it to 2, so four hits take 4 * 2 = 8.
    EXPECT_EQ(Fight().m_MaxHP - Fight().m_CurrentHP, 8);
    EXPECT_EQ(puffs(), 0);
}

TEST_F(MonstersViewTest, ATapOnARunningBurstSpendsTheChargeAndFiresNothing) {
    Own(7574);
    Unlock(2001);
    LoadMain();
    StartFight();
    Charge(2001);
    ASSERT_TRUE(events_.Click(SlotPath(1)));
    auto* burst = Emitter(1, "AlignToDirection");
    ASSERT_TRUE(burst->IsPlaying());
    // No frame runs between the two counts, so only a restart caused by the second tap could
    // change the number.
    const size_t particles = burst->ParticleCount();
    Charge(2001);
    ASSERT_TRUE(events_.Click(SlotPath(1)));
    EXPECT_EQ(Attacker(2001).M, 0) << "spent";
    EXPECT_EQ(burst->ParticleCount(), particles) << "not restarted";
}

TEST_F(MonstersViewTest, BallsChargeOncePerGameSecondUpToTheirCooldown) {
    Unlock(2001);
    LoadMain();
    StartFight();
    const float cd = config_.m_MonstersConfig.GetCD(Attacker(2001));
    ASSERT_EQ(cd, 150);
    // Two points short of the full 150, so the next two ticks show a partial charge and then the
    // full one.
    Attacker(2001).M = 148;
    // Stepping frame by frame up to a change of the timer lines the test up with the start of a
    // game second. Each Run(1.0) after that covers one tick.
    const int tick = control_->m_CurrentTimer;
    while (control_->m_CurrentTimer == tick) runner_.Step(1, kFrame);
    // One frame past the tick, so the row has handled it before its charge and label are read.
    runner_.Step(1, kFrame);
    EXPECT_EQ(Attacker(2001).M, 149);
    EXPECT_EQ(TextAt(SlotPath(1) + "/Bar/Text"), "149/150");
    EXPECT_FALSE(PartShown(1, "Gem"));
    Run(1.0);
    EXPECT_EQ(Attacker(2001).M, 150);
    EXPECT_EQ(TextAt(SlotPath(1) + "/Bar/Text"), "MAX");
    EXPECT_TRUE(PartShown(1, "Gem"));
    EXPECT_EQ(GemSprite(1), "Art/gem/" + Gems().GetGem(2001));
    Run(1.0);
    EXPECT_EQ(Attacker(2001).M, 150) << "full stays full";
    EXPECT_EQ(Attacker(2000).M, 0) << "the hero never charges";
    EXPECT_EQ(Attacker(2002).M, 0) << "a locked ball never charges";
}

TEST_F(MonstersViewTest, ChargeWaitsWhileTheGameIsNotRunning) {
    Unlock(2001);
    // Three seconds would have brought three points in a running fight.
    Run(3.0);
    EXPECT_EQ(Attacker(2001).M, 0);
}

TEST_F(MonstersViewTest, AProductionRecomputeResetsTheEmittersAndTheAttackLabel) {
    Row().UPAtt();  // before the row is built: no slots, nothing happens
    Unlock(2001);
    LoadMain();
    StartFight();
    const std::string gem = Gems().GetGem(2001);
    // The level is raised to make sure the production sum is above zero and the label has a real
    // figure to show.
    Building(1001).L = 50;
    control_->CalcBuildingsProduce();
    Run(1.0);
    ASSERT_GT(Player().BuildingsProduceSum2, 0);
    EXPECT_EQ(TextAt("Canvas/UIControl/MonstersView/Att/Text"), ToolsManager::NumFormat(Player().BuildingsProduceSum2));
    for (int position : {0, 1}) {
        const int id = 2000 + position;
        auto* stream = Emitter(position, "WorldSpaceConstraintAttractor");
        auto* burst = Emitter(position, "AlignToDirection");
        // The expected values are asked of the config, so this checks that the emitters follow it
        // and stays valid when the balance changes.
        EXPECT_EQ(stream->startSize, config_.m_MonstersConfig.AttRange(id)) << id;
        EXPECT_EQ(burst->startSize, stream->startSize) << id;
        EXPECT_EQ(stream->rateOverTime, config_.m_MonstersConfig.GetNumber(Attacker(id))) << id;
        EXPECT_EQ(stream->lifetime, config_.m_MonstersConfig.GetAttackSpeed(Attacker(id))) << id;
    }
    EXPECT_EQ(Emitter(1, "WorldSpaceConstraintAttractor")->texture, "Art/Monsters/BlueGhostBubble");
    EXPECT_EQ(Emitter(0, "AlignToDirection")->texture, "Art/Monsters/ColorBubble");
    EXPECT_EQ(Gems().GetGem(2001), gem) << "a recompute draws no gem";
}

TEST_F(MonstersViewTest, AGestureFiresEveryChargedBallShowingItsGem) {
    for (int id : {2001, 2002, 2003}) Unlock(id);
    LoadMain();
    StartFight();
    // The gems are set by hand so that the random ones drawn at load cannot decide which balls
    // answer the gesture.
    Gems().m_Dic[2001].SkillID = "Z";
    Gems().m_Dic[2002].SkillID = "Z";
    Gems().m_Dic[2003].SkillID = "W";
    for (int id : {2001, 2002, 2003}) Charge(id);
    Row().StunsSkill("Z");
    EXPECT_TRUE(Emitter(1, "AlignToDirection")->IsPlaying());
    EXPECT_TRUE(Emitter(2, "AlignToDirection")->IsPlaying());
    EXPECT_FALSE(Emitter(3, "AlignToDirection")->IsPlaying());
    EXPECT_EQ(Attacker(2001).M, 0);
    EXPECT_EQ(Attacker(2002).M, 0);
    EXPECT_EQ(Attacker(2003).M, 150 + 20) << "another gem keeps its charge";
    Row().StunsSkill("W");
    EXPECT_TRUE(Emitter(3, "AlignToDirection")->IsPlaying()) << "no node needed for a gesture";
}

TEST_F(MonstersViewTest, DamageNumbersShowTheHitThroughNumFormatInTheAttackersColour) {
    StartFight();
    struct Case {
        int id;
        double value;
    } cases[] = {{2000, 3}, {2001, 1234.5}, {2006, 123456789}, {2003, 1e15}};
    wf::GameObject* layer = At("Canvas/UIControl/FloatingView/FloatingText");
    // Handles instead of raw pointers, because the numbers are destroyed during the test and a
    // handle then gives null.
    std::vector<wf::Handle<wf::GameObject>> shown;
    for (const Case& c : cases) {
        Floating().ShowFloatingText2(c.id, c.value);
        // The newest number is the last child, so it has to be picked up before the next one is
        // shown.
        wf::GameObject* number = layer->Child(layer->ChildCount() - 1);
        shown.push_back(number->GetHandle());
        auto* text = number->Find(wf::ObjectPath("Text"))->GetComponent<wf::Text>();
        EXPECT_EQ(text->GetText(), "-" + ToolsManager::NumFormat(c.value)) << c.id;
        EXPECT_EQ(text->color, *wf::Color::FromHex(FloatingView::NumberColour(c.id))) << c.id;
    }
    // The checks at 1.4 s and 1.6 s enclose the lifetime of 1.5 s from both sides.
    Run(1.4);
    for (const auto& number : shown) EXPECT_NE(number.Get(), nullptr);
    Run(0.2);
    for (const auto& number : shown) EXPECT_EQ(number.Get(), nullptr) << "each number lives 1.5 s";
}

TEST_F(MonstersViewTest, GoldenCoinsLeaveWhenTheirTimeIsUpTappedOrNot) {
    StartFight();
    Floating().ShowDevilsEye(1);
    Floating().ShowDevilsEye(1);
    Floating().ShowDevilsEye(3);
    ASSERT_EQ(Floating().m_DevilsEyeObjList.size(), 3u);
    wf::GameObject* first = Floating().m_DevilsEyeObjList[0].Go.Get();
    // The tap only hides the coin. Its entry stays in the list until its second is up, so the
    // tapped and the untapped coin leave together.
    first->GetComponent<wf::Button>()->onClick.Invoke();
    EXPECT_FALSE(first->ActiveSelf()) << "a tapped coin hides";
    Run(1.1);
    // The two expired entries are neighbours, so a removal loop that skipped the element after an
    // erased one would leave 2 here.
    EXPECT_EQ(Floating().m_DevilsEyeObjList.size(), 1u) << "both 1 s coins in the same tick";
    Run(2.0);
    EXPECT_TRUE(Floating().m_DevilsEyeObjList.empty());
}

}  // namespace
