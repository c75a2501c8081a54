// The one-second tick of UserControl: frame remainders, the time scale, the
// clock re-reads, the autosave deadlines, the per-second activity and the
// session window before the account reply.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "engine/Log.h"
#include "minigames/SmallGameManager.h"
#include "tests/RecordingViewPort.h"
#include "tests/core/SpineFixture.h"

using TickTest = SpineFixture;

struct FrameCase : wf::test::NamedCase {
    // Seconds already gathered in m_SecondTimer before the first frame.
    float remainder;
    float scale;
    std::vector<double> frames;  // real seconds
    int ticks;
    // What m_SecondTimer should still hold after the last frame, in scaled seconds.
    float left;
};

class FramesToTicks : public SpineFixture, public ::testing::WithParamInterface<FrameCase> {};

// Each frame adds its scaled length to m_SecondTimer and, if that reaches 1, takes off one second
// and runs one tick. A long frame is therefore never caught up at once but over the frames that
// follow.
TEST_P(FramesToTicks, AtMostOneTickEach) {
    const FrameCase& c = GetParam();
    wf::Time::SetTimeScale(c.scale);
    control_->m_SecondTimer = c.remainder;
    for (double frame : c.frames) runner_->Step(1, frame);
    EXPECT_EQ(control_->m_CurrentTimer, c.ticks);
    // The remainder is a float built from repeated sums and subtractions, so it is compared with a
    // tolerance.
    EXPECT_NEAR(control_->m_SecondTimer, c.left, 1e-5);
}

// In the long-frame case 3.5 ticks and leaves 2.5, then 2.6 leaves 1.6 and 1.7 leaves 0.7: three
// ticks in three frames. A fourth frame of 0.1 only brings the remainder to 0.8. At scale 2 each
// 0.5 s frame is a whole second, so four frames give four ticks.
INSTANTIATE_TEST_SUITE_P(
    TickTest, FramesToTicks,
    ::testing::Values(FrameCase{{"AShortFrameAfterARemainder"}, 0.7f, 1, {0.4}, 1, 0.1f},
                      FrameCase{{"ALongFrameIsWorkedOffOneTickAFrame"}, 0, 1, {3.5, 0.1, 0.1}, 3, 0.7f},
                      FrameCase{{"ThenShortFramesOnlyGather"}, 0, 1, {3.5, 0.1, 0.1, 0.1}, 3, 0.8f},
                      FrameCase{{"BelowOneSecondNothingHappens"}, 0, 1, {0.5, 0.49}, 0, 0.99f},
                      FrameCase{{"TimeScale0StopsTheTick"}, 0, 0, {1, 1, 1, 1}, 0, 0},
                      FrameCase{{"TimeScale2RunsTwiceAsFast"}, 0, 2, {0.5, 0.5, 0.5, 0.5}, 4, 0}),
    wf::test::CaseName());

TEST_F(TickTest, TheClockIsReadAgainEvery120TicksBeforeAnySave) {
    wf::LogCapture log;
    Ticks(119);
    EXPECT_EQ(log.Count("GetTimestamp"), 0u);
    Ticks(1);
    EXPECT_EQ(log.Count("GetTimestamp"), 1u);
    Ticks(119);
    EXPECT_EQ(log.Count("GetTimestamp"), 1u);
    Ticks(1);
    EXPECT_EQ(log.Count("GetTimestamp"), 2u);
    // m_UpdataTimer holds the tick of the next read, not a countdown: the read on 120 moved it to
    // 240, and the one on 240 moved it to 360.
    EXPECT_EQ(control_->m_UpdataTimer, 360.0f);
    // Nothing but the counter runs without a save.
    EXPECT_FALSE(log.Contains("SavePlyaerData"));
}

// The clock deadline moves in every state, with or without a save; only
// StartGame also saves.
struct StateCase : wf::test::NamedCase {
    std::optional<GameState> state;
};

class ClockInEveryState : public SpineFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ClockInEveryState, IsReadAgainEvery120Ticks) {
    const std::optional<GameState>& state = GetParam().state;
    if (state) ReadyPlayer(*state);
    wf::LogCapture log;
    std::vector<int> reads;
    for (int tick = 1; tick <= 360; ++tick) {
        // Comparing the count around every single tick yields the exact ticks of the reads; a
        // total alone would not show when they came.
        const size_t before = log.Count("GetTimestamp");
        Ticks(1);
        if (log.Count("GetTimestamp") != before) reads.push_back(control_->m_CurrentTimer);
    }
    EXPECT_EQ(reads, (std::vector<int>{120, 240, 360}));
    EXPECT_EQ(control_->m_UpdataTimer, 480.0f);
    // StartGame saves on 120, 240 and 360. An empty optional equals no state, so the case without
    // a save expects 0 like the other states.
    EXPECT_EQ(log.Count("SavePlyaerData:自动保存"), state == GameState::StartGame ? 3u : 0u);
}

INSTANTIATE_TEST_SUITE_P(TickTest, ClockInEveryState,
                         ::testing::Values(StateCase{{"NoSave"}, std::nullopt}, StateCase{{"Empty"}, GameState::Empty},
                                           StateCase{{"StartGame"}, GameState::StartGame},
                                           StateCase{{"StopGame"}, GameState::StopGame},
                                           StateCase{{"DelReStartGame"}, GameState::DelReStartGame}),
                         wf::test::CaseName());

// Ticks spent outside StartGame do not count towards the next autosave.
struct DeadlineCase : wf::test::NamedCase {
    int ticksOutside;
    // A value of the tick counter, not a number of further ticks; the ticks spent outside are
    // already part of it.
    int upTo;
    std::vector<int> saves;
};

class AutosaveDeadlines : public SpineFixture, public ::testing::WithParamInterface<DeadlineCase> {};

// The autosave deadline is a fixed value of the counter. The counter runs on outside StartGame,
// but the deadline neither moves nor fires there until the state returns.
TEST_P(AutosaveDeadlines, StayPutOutsideStartGame) {
    const DeadlineCase& c = GetParam();
    ReadyPlayer(GameState::Empty);
    Ticks(c.ticksOutside);
    control_->SetGameState(GameState::StartGame);
    wf::LogCapture log;
    EXPECT_EQ(SavesUpTo(c.upTo), c.saves);
    EXPECT_EQ(log.Count("SavePlyaerData:自动保存"), c.saves.size());
}

// After 30 ticks outside, the deadline of 120 is still ahead, so saves come on 120 and 240. After
// 199 it has passed: tick 200, the first in StartGame, saves at once, and the next is due 120
// later on 320, not on 240.
INSTANTIATE_TEST_SUITE_P(TickTest, AutosaveDeadlines,
                         ::testing::Values(DeadlineCase{{"ShortlyBefore"}, 30, 250, {120, 240}},
                                           DeadlineCase{{"PastTheFirstDeadline"}, 199, 330, {200, 320}}),
                         wf::test::CaseName());

TEST_F(TickTest, PlayTimersCountOnlyInStartGame) {
    SavedData& data = ReadyPlayer(GameState::StartGame);
    Ticks(5);
    EXPECT_EQ(data.AccumulatedGameTimer, 5);
    EXPECT_EQ(data.MagicArrayNumUpTimer, 5);
    control_->SetGameState(GameState::StopGame);
    Ticks(5);
    EXPECT_EQ(data.AccumulatedGameTimer, 5);
    EXPECT_FALSE(control_->IsStartGame());
}

// Odd ticks run the achievement pass only, even ticks the recipe pass only;
// only a new achievement restarts production.
TEST_F(TickTest, OddTicksCheckAchievementsEvenTicksRecipes) {
    RecordingViewPort views;
    SavedData& data = ReadyPlayer(GameState::StartGame);
    auto achievements = [&] { return control_->GetAchievementDatasUlockCount(); };
    // Counts the recipes that have left state N, the figure an unlock raises.
    auto recipes = [&] {
        int n = 0;
        for (const auto& [id, b] : data.BuffDatas) n += b.S != InfoState::N;
        return n;
    };
    // Six ticks run both passes three times and leave the counter even, so the next tick is 7, an
    // odd one.
    Ticks(6);
    // Far past every gold and level threshold, after both passes have run.
    data.Coins.Insert(CoinType::GoldenCoinSum, 1e300);
    for (auto& [id, building] : data.BuildingDatas) building.L = 100000;
    // Baselines are taken after the values are raised but before a tick, so any rise belongs to
    // the pass that ran on that tick.
    const int a6 = achievements(), r6 = recipes();

    wf::LogCapture log7;
    views.Clear();
    Ticks(1);
    EXPECT_EQ(recipes(), r6);
    // Whether anything is reached depends on the unlock rules. The checks below therefore tie the
    // red dot and the production restart to this result instead of expecting a rise.
    const bool reached = achievements() > a6;
    EXPECT_EQ(views.Has("ShowRedDot", "ButtonAchievements,true"), reached);
    EXPECT_FALSE(views.Has("ShowRedDot", "ButtonBuffs,true"));
    EXPECT_EQ(log7.Has("CalcBuildingsProduce"), reached);

    const int a7 = achievements();
    // A fresh capture and cleared views keep what tick 7 produced out of the checks for tick 8.
    wf::LogCapture log8;
    views.Clear();
    Ticks(1);
    EXPECT_EQ(achievements(), a7);
    const bool unlocked = recipes() > r6;
    EXPECT_EQ(views.Has("ShowRedDot", "ButtonBuffs,true"), unlocked);
    EXPECT_FALSE(views.Has("ShowRedDot", "ButtonAchievements,true"));
    EXPECT_FALSE(log8.Has("CalcBuildingsProduce"));

    // With the unlock rules in place, these thresholds are met on both ticks.
    if (hub_->SwitchUnlockType(0, UnlockType::Empty, 0, 0)) {
        EXPECT_TRUE(reached);
        EXPECT_TRUE(unlocked);
    }
}

// A downloaded save reads StartGame before its account reply: nothing runs
// against it, and the deadline passed meanwhile saves on the first tick after.
TEST_F(TickTest, NothingRunsBeforeTheAccountReply) {
    // The save is installed by hand, without StartSession, to hold the control in the window
    // before the account reply.
    auto data = std::make_shared<SavedData>();
    data->IsGameState = GameState::StartGame;
    data->LastSavedTimer = 42;
    control_->InstallPlayerData(data);
    data->Init();
    data->CheckData();
    // Set again after Init and CheckData, so the window is tested with a save that reads StartGame
    // whatever those two calls leave behind.
    data->IsGameState = GameState::StartGame;
    EXPECT_TRUE(control_->IsStartGame());

    // 130 ticks go past the autosave deadline of 120, yet the play timer, the stamp of 42 and the
    // missing manager show that reading StartGame is not enough to run the loop.
    Ticks(130);
    EXPECT_EQ(data->AccumulatedGameTimer, 0);
    EXPECT_EQ(data->LastSavedTimer, 42);
    EXPECT_EQ(control_->m_SmallGameManager, nullptr);
    // A direct request does not upload either.
    control_->SavePlyaerData(ExitGameType::Empty, "自动保存");
    EXPECT_EQ(data->LastSavedTimer, 42);

    wf::LogCapture log;
    control_->StartSession();
    EXPECT_TRUE(log.Has("GameState StartGame to: Empty"));
    EXPECT_NE(control_->m_SmallGameManager, nullptr);
    control_->SetGameState(GameState::StartGame);
    // The counter stands at 130 with the deadline of 120 overdue, so the first tick after the
    // session starts saves. The play timer then shows 1, as the 130 earlier ticks were not
    // counted.
    EXPECT_EQ(SavesUpTo(131), (std::vector<int>{131}));
    EXPECT_EQ(data->AccumulatedGameTimer, 1);
}

// Check returns true while a key is still blocked. The first call passes and blocks the key for 3
// ticks; the refused call after 2 does not renew the wait, since one more tick frees it.
TEST_F(TickTest, TheClickThrottleTicksWithTheLoop) {
    EXPECT_FALSE(control_->m_ClickDelayManager.Check("CDK", 3));
    Ticks(2);
    EXPECT_TRUE(control_->m_ClickDelayManager.Check("CDK", 3));
    Ticks(1);
    EXPECT_FALSE(control_->m_ClickDelayManager.Check("CDK", 3));
}
