// The timed boosts on the Main scene: each boost's start, extension, end and
// factor as the gold formula and production read them, the day counters and
// their rollover, the paid starts against a scripted server (slow, failed),
// the ad boosts' spacing and limit, and the five-ad reward.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BoostsFixture.h"
#include "CaseNames.h"

namespace {

using wf::FakeReply;

// One timed boost as the table drives it.
struct BoostCase : wf::test::NamedCase {
    TimedBoost& (*boost)(SmallGameManager&);
    void (*start)(SmallGameManager&);
    int duration;
    int longNode;      // node that lengthens the boost
    int longDuration;  // its duration with that node
    double factor;
    bool gold;  // raises troublemaker gold (else building production)
};

class EachBoost : public BoostsFixture, public ::testing::WithParamInterface<BoostCase> {
protected:
    // What the boost's factor reaches: one troublemaker's gold, or building 1001's production.
    double Value() {
        if (GetParam().gold) return config_.m_MonstersConfig.GetBossCoins(0, false);
        control_->CalcBuildingsProduce();
        runner_.Step(5);
        return Building(1001).CO;
    }
};

TEST_P(EachBoost, StartsExtendsEndsAndRaisesItsValue) {
    const BoostCase& c = GetParam();
    TimedBoost& boost = c.boost(Games());
    Building(1001).L = 50;
    if (c.gold) Player().ChallengeDatas.L = 41;  // a level whose gold is large enough to show the factor
    const double plain = Value();
    ASSERT_GT(plain, 10);

    const int64_t t0 = Now();
    log_.Clear();
    c.start(Games());
    EXPECT_EQ(log_.Count("CalcBuildingsProduce"), 1u) << "a start begins a production run";
    EXPECT_TRUE(boost.IsCalcBuildingsProduce);
    EXPECT_TRUE(boost.IsOpen());
    EXPECT_EQ(boost.GetRemainingTimer(), c.duration);
    // Gold is floored after the factor: it lands within one factor of the plain gold times the factor.
    EXPECT_NEAR(Value(), plain * c.factor, c.gold ? c.factor : plain * 1e-12);

    // A start while running pushes the end by a whole duration.
    Wait(100);
    c.start(Games());
    EXPECT_EQ(boost.GetRemainingTimer(), 2 * c.duration - 100);
    EXPECT_EQ(boost.GetDayCount(), 2);

    // An end stamp equal to now counts as ended: the factor is gone, and a new start runs from now.
    Wait(2 * c.duration - 100);
    EXPECT_EQ(Now(), t0 + 2 * c.duration);
    EXPECT_FALSE(boost.IsOpen());
    EXPECT_EQ(Value(), plain);
    c.start(Games());
    EXPECT_EQ(boost.GetRemainingTimer(), c.duration);

    // Its node lengthens every later start.
    Wait(c.duration);
    Own(c.longNode);
    c.start(Games());
    EXPECT_EQ(boost.GetRemainingTimer(), c.longDuration);

    // The next main-scene start flags a running boost, so that its end recalculates production.
    boost.IsCalcBuildingsProduce = false;
    Games().Init();
    EXPECT_TRUE(boost.IsCalcBuildingsProduce);
}

void StartGoldSwitch(SmallGameManager& g) { g.GoldSwitch.Opened(); }
void StartShiningVeil(SmallGameManager& g) { g.ShiningVeil.Opened(); }
void StartDoubleAtt(SmallGameManager& g) { g.MinDoubleAtt.CallbackBuyDoubleAtt(CallbackType::Confirm); }
void StartDoubleSpeed(SmallGameManager& g) { g.MinDoubleSpeed.CallbackBuyDoubleSpeed(CallbackType::Empty); }

INSTANTIATE_TEST_SUITE_P(
    Boosts, EachBoost,
    ::testing::Values(
        BoostCase{{"GoldSwitch"}, [](SmallGameManager& g) -> TimedBoost& { return g.GoldSwitch; }, StartGoldSwitch, 600,
                  7153, 1200, 1.5, false},
        BoostCase{{"ShiningVeil"}, [](SmallGameManager& g) -> TimedBoost& { return g.ShiningVeil; }, StartShiningVeil,
                  600, 7152, 1200, 1.5, true},
        BoostCase{{"DoubleAttack"}, [](SmallGameManager& g) -> TimedBoost& { return g.MinDoubleAtt; }, StartDoubleAtt,
                  1800, 7003, 2700, 2.0, false},
        BoostCase{{"DoubleSpeed"}, [](SmallGameManager& g) -> TimedBoost& { return g.MinDoubleSpeed; },
                  StartDoubleSpeed, 1800, 7002, 2700, 2.0, true}),
    wf::test::CaseName());

class Boosts : public BoostsFixture {};

TEST_F(Boosts, TheCandyBarTriplesGoldForAnHourOncePerRebirth) {
    GameCandyBar& bar = Games().CandyBar;
    Player().ChallengeDatas.L = 41;
    const double plain = config_.m_MonstersConfig.GetBossCoins(0, false);
    EXPECT_EQ(bar.IsOpen(), ActivityStatus::NotSatisfied);
    EXPECT_TRUE(bar.Opened());

    bar.StartOpen();
    EXPECT_EQ(bar.IsOpen(), ActivityStatus::Open);
    EXPECT_EQ(Player().CandyBarStartTimer, Now() + 3600) << "the stamp holds the end";
    EXPECT_NEAR(config_.m_MonstersConfig.GetBossCoins(0, false), plain * 3, 3);
    EXPECT_FALSE(bar.Opened());

    Wait(3599);
    EXPECT_EQ(bar.GetRemainingTimer(), 1);
    EXPECT_EQ(bar.GetPro(), 3);
    Wait(1);
    EXPECT_EQ(bar.IsOpen(), ActivityStatus::Satisfy);
    EXPECT_EQ(config_.m_MonstersConfig.GetBossCoins(0, false), plain);
    EXPECT_FALSE(bar.Opened()) << "used up until the next rebirth";

    // A rebirth in the candy bar's last minutes ends it and lets it start again.
    bar.StartOpen();  // (as if it had not been used)
    Wait(3500);
    config_.m_InheritsConfig.StartInherit();
    EXPECT_EQ(bar.IsOpen(), ActivityStatus::NotSatisfied);
    EXPECT_EQ(bar.GetPro(), 1);
}

TEST_F(Boosts, GoldSwitchFactorFollowsNode7091ItsListAndTheEffect) {
    GameGoldSwitch& sw = Games().GoldSwitch;
    EXPECT_EQ(sw.GetPro(), 1.0) << "1 while off";
    Own(7100);
    Own(7101);
    EXPECT_EQ(sw.GetShowPro(), 1.5) << "without 7091 the list counts for nothing";
    Own(7091);
    EXPECT_DOUBLE_EQ(sw.GetShowPro(), 1.08 * 1.08 * 1.5);
    control_->SetEffectDataValue(EffectType::GoldenSwitchPro, 0, 2);
    EXPECT_DOUBLE_EQ(sw.GetShowPro(), 1.08 * 1.08 * (2 * 1.5));
    sw.Opened();
    EXPECT_EQ(sw.GetPro(), sw.GetShowPro());
}

TEST_F(Boosts, ShiningVeilFactorIsFixedAtTheMainSceneStartByPosition) {
    struct Row {
        std::vector<int> nodes, recipes;
        double pro;
    };
    const Row rows[] = {
        {{}, {}, 1.5},
        {{7085}, {}, 1.6},
        {{}, {6003}, 1.5},  // the sixth entry adds nothing
        {{7085, 7086, 7092}, {6001, 6002, 6003}, 1.8},
    };
    for (const Row& row : rows) {
        NewPlayer();
        for (int id : row.nodes) Own(id);
        for (int id : row.recipes) Player().BuffDatas[id].S = InfoState::B;
        Games().ShiningVeil.Start();
        EXPECT_DOUBLE_EQ(Games().ShiningVeil.GetShowPro(), row.pro);
        Own(7086);
        EXPECT_DOUBLE_EQ(Games().ShiningVeil.GetShowPro(), row.pro) << "a purchase counts only at the next start";
    }
}

TEST_F(Boosts, TheDayCountRollsOverOnlyWhenTheDayNumberChanges) {
    GameGoldSwitch& sw = Games().GoldSwitch;
    control_->m_UData.AccumulatedDays = 7;
    sw.CheckDayCount();
    for (int i = 0; i < 6; ++i) {
        sw.Opened();
        Wait(1200);
    }
    EXPECT_EQ(sw.GetDayCount(), 5) << "never above the limit";
    sw.CheckDayCount();
    EXPECT_EQ(sw.GetDayCount(), 5);
    control_->m_UData.AccumulatedDays = 8;
    sw.CheckDayCount();
    EXPECT_EQ(sw.GetDayCount(), 0);
    EXPECT_EQ(Player().ADGameGoldSwitchDay, 8);
}

TEST_F(Boosts, APaidStartAppliesInTheReplyAndIsGuardedWhileItIsPending) {
    GameGoldSwitch& sw = Games().GoldSwitch;
    int redraws = 0;
    const CallbackFun redraw = [&] { ++redraws; };
    Http().Reply(DelCurrency(), FakeReply::Ok(Account(-20, 80)).After(5));

    sw.ButtonPlay(redraw);
    EXPECT_TRUE(sw.IsPending());
    EXPECT_EQ(DelCurrencyRequests(), 1u);
    EXPECT_FALSE(sw.IsOpen()) << "nothing before the reply";

    // A second paid press and an ad press while the reply is on its way are refused with a toast.
    Unthrottle();
    log_.Clear();
    sw.ButtonPlay(redraw);
    sw.ButtonAD(redraw);
    EXPECT_EQ(log_.Count("ShowInformation:InformationErrorTitle,请稍后再试,2.000000"), 2u);
    EXPECT_FALSE(control_->m_ADManager.HasPending());
    EXPECT_EQ(DelCurrencyRequests(), 1u);

    runner_.Step(60 * 6);
    EXPECT_FALSE(sw.IsPending());
    EXPECT_TRUE(sw.IsOpen());
    EXPECT_EQ(sw.GetDayCount(), 1);
    EXPECT_EQ(control_->m_UData.MagicBottle, 80);
    EXPECT_EQ(redraws, 1);

    // While it runs both buttons refuse with the running toast.
    Unthrottle();
    log_.Clear();
    sw.ButtonPlay(redraw);
    sw.ButtonAD(redraw);
    EXPECT_EQ(log_.Count("ShowInformation:InformationErrorTitle,请在本次提速结束后再次开启。,1.000000"), 2u);
}

TEST_F(Boosts, AFailedOrRefusedReplyChangesNothingAndFreesTheButton) {
    GameCandyBar& bar = Games().CandyBar;
    int redraws = 0;
    Http().Reply(DelCurrency(), FakeReply::Fail("Connection reset"));
    Http().Reply(DelCurrency(), FakeReply::Ok("{\"ret\":\"error_balance\"}"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        Unthrottle();
        bar.ButtonPlay([&] { ++redraws; });
        EXPECT_TRUE(bar.IsPending());
        Deliver();
        EXPECT_FALSE(bar.IsPending());
        EXPECT_EQ(bar.IsOpen(), ActivityStatus::NotSatisfied);
        EXPECT_EQ(control_->m_UData.MagicBottle, 100);
    }
    EXPECT_EQ(DelCurrencyRequests(), 2u) << "each failure frees the button, nothing is retried";
    EXPECT_EQ(redraws, 0);

    // Too few bottles: refused before any request.
    control_->m_UData.MagicBottle = 19;
    Unthrottle();
    bar.ButtonPlay([&] { ++redraws; });
    EXPECT_FALSE(bar.IsPending());
    EXPECT_EQ(DelCurrencyRequests(), 2u);
}

TEST_F(Boosts, TheSixthGoldSwitchStartOfADayIsFreeAndCounted) {
    GameGoldSwitch& sw = Games().GoldSwitch;
    for (int i = 0; i < 5; ++i) {
        Http().Reply(DelCurrency(), FakeReply::Ok(Account(-20, 80 - 20 * i)));
        Unthrottle();
        sw.ButtonPlay(nullptr);
        Deliver();
        ASSERT_TRUE(sw.IsOpen());
        Wait(600);
    }
    EXPECT_EQ(DelCurrencyRequests(), 5u);
    EXPECT_EQ(sw.GetDayCount(), 5);
    Unthrottle();
    int redraws = 0;
    sw.ButtonPlay([&] { ++redraws; });
    EXPECT_EQ(DelCurrencyRequests(), 5u) << "no price";
    EXPECT_TRUE(sw.IsOpen());
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(Player().FreeADCount, 1);
    EXPECT_EQ(sw.GetDayCount(), 5);
}

TEST_F(Boosts, AdStartsApplyForEveryAnswerButCancel) {
    GameShiningVeil& veil = Games().ShiningVeil;
    veil.ButtonAD(nullptr);
    control_->m_ADManager.CallbackAD(false);
    EXPECT_FALSE(veil.IsOpen());
    EXPECT_EQ(veil.GetDayCount(), 0);

    Unthrottle();
    veil.ButtonAD(nullptr);
    control_->m_ADManager.CallbackAD(true);
    EXPECT_TRUE(veil.IsOpen());
    EXPECT_EQ(veil.GetDayCount(), 1);
    EXPECT_EQ(Player().ShowADCount, 1);

    GameCandyBar& bar = Games().CandyBar;
    bar.ButtonAD(nullptr);
    control_->m_ADManager.CallbackAD(true);
    EXPECT_EQ(bar.IsOpen(), ActivityStatus::Open);
    Unthrottle();
    bar.ButtonAD(nullptr);
    EXPECT_FALSE(control_->m_ADManager.HasPending()) << "a running candy bar ignores its buttons";
}

TEST_F(Boosts, TheDoubleAttackAdIsSpacedAndLimitedPerDay) {
    MinGameDoubleAtt& att = Games().MinDoubleAtt;
    control_->m_UData.AccumulatedDays = 7;
    att.CheckDayCount();
    att.ButtonBuyDoubleAtt();
    control_->m_ADManager.CallbackAD(true);
    EXPECT_EQ(att.DoubleAttTimerShowAD, Now() + 60);

    Wait(59);
    log_.Clear();
    att.ButtonBuyDoubleAtt();
    EXPECT_TRUE(Toast("InformationErrorTitle", "1秒后可观看", "2.000000"));
    EXPECT_FALSE(control_->m_ADManager.HasPending());
    Wait(1);
    Unthrottle();
    att.ButtonBuyDoubleAtt();
    EXPECT_TRUE(control_->m_ADManager.HasPending());
    control_->m_ADManager.CallbackAD(false);

    Player().ADGameDoubleAttDayCount = 23;
    att.CallbackBuyDoubleAtt(CallbackType::Confirm);
    EXPECT_EQ(att.GetDayCount(), 24);
    Wait(60);
    Unthrottle();
    log_.Clear();
    att.ButtonBuyDoubleAtt();
    EXPECT_TRUE(Toast("InformationTitle", "谢谢您，请明天再来！", "2.000000"));
    EXPECT_FALSE(control_->m_ADManager.HasPending());

    // The press never looks at the date: the panel's rollover on a new day number opens the counter again.
    control_->m_UData.AccumulatedDays = 8;
    att.ButtonBuyDoubleAtt();
    EXPECT_FALSE(control_->m_ADManager.HasPending());
    att.CheckDayCount();
    att.ButtonBuyDoubleAtt();
    EXPECT_TRUE(control_->m_ADManager.HasPending());
    EXPECT_EQ(att.GetDayCount(), 0);
}

TEST_F(Boosts, WatchedVideosAreCountedAndEveryFivePayTenBottlesOnlyWhenTheServerPays) {
    MinGameAD& ads = Games().MinAD;
    Player().ShowADCount = 9999;
    ads.AddShowADCount();
    ads.AddShowADCount();
    EXPECT_EQ(Player().ShowADCount, 10000);

    Player().ShowADCount = 4;
    EXPECT_FALSE(ads.Receive());
    EXPECT_EQ(DelCurrencyRequests(), 0u);

    Player().ShowADCount = 12;
    Http().Reply(DelCurrency(), FakeReply::Fail("Connection reset"));
    Http().Reply(DelCurrency(), FakeReply::Ok(Account(10, 110)).After(2));
    Http().Reply(DelCurrency(), FakeReply::Ok(Account(10, 120)));
    ASSERT_TRUE(ads.Receive());
    Deliver();
    EXPECT_EQ(Player().ReceiveADCount, 0) << "a failed reply pays nothing and counts nothing";

    std::vector<bool> heard;
    ASSERT_TRUE(ads.Receive([&](bool paid, const std::string&, int) { heard.push_back(paid); }));
    EXPECT_FALSE(ads.Receive()) << "one reward at a time";
    runner_.Step(60 * 3);
    EXPECT_EQ(Player().ReceiveADCount, 5);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(control_->m_UData.MagicBottle, 110);

    ASSERT_TRUE(ads.Receive());
    Deliver();
    EXPECT_EQ(Player().ReceiveADCount, 10);
    EXPECT_FALSE(ads.Receive()) << "two videos are not five";
    EXPECT_EQ(DelCurrencyRequests(), 3u);
}

}  // namespace
