// Game states of UserControl: transitions with their log lines and entry
// actions, saving outside StartGame, the saves kept for the return to
// StartGame, pause and resume, and the delayed ad answer.
#include <gtest/gtest.h>

#include "engine/Application.h"

#include <optional>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "panels/ChallengeView.h"
#include "panels/MonstersView.h"
#include "panels/UIControl.h"
#include "tests/RecordingViewPort.h"
#include "tests/core/SpineFixture.h"

using StateTest = SpineFixture;

// The capture opens before ReadyPlayer because both transitions are logged inside it: the save
// first goes from Empty to Empty, then on to the state asked for.
TEST_F(StateTest, FirstChangeNamesTheStateTheSaveCameWith) {
    wf::LogCapture log;
    ReadyPlayer(GameState::StartGame);
    EXPECT_TRUE(log.Has("GameState Empty to: Empty"));
    EXPECT_TRUE(log.Has("GameState Empty to: StartGame"));
    EXPECT_TRUE(control_->IsStartGame());
}

// The state is kept in the save, so without one a change has nowhere to go: both calls log their
// line, but no view is called, no deletion starts and m_SData stays null.
TEST_F(StateTest, WithoutASaveAStateChangeOnlyLogs) {
    RecordingViewPort views;
    wf::LogCapture log;
    control_->SetGameState(GameState::StartGame);
    control_->SetGameState(GameState::DelReStartGame);
    // The name of the old state goes between the two spaces; with no save to read it from, it is
    // empty.
    EXPECT_TRUE(log.Has("GameState  to: StartGame"));
    EXPECT_TRUE(views.calls.empty());
    EXPECT_FALSE(log.Has("DelGameData"));
    EXPECT_EQ(control_->m_SData, nullptr);
}

TEST_F(StateTest, EntryActions) {
    // The fight and the attacker row, as the main scene's registry holds them.
    wf::GameObject* registry = runner_->GetEngine().CreateObject("UIControl");
    runner_->GetEngine().CreateObject("ChallengeView", registry)->AddComponent<ChallengeView>();
    runner_->GetEngine().CreateObject("MonstersView", registry)->AddComponent<MonstersView>();
    registry->AddComponent<UIControl>();
    // Starting in Empty makes the StartGame below a real transition. The capture opens after this
    // call, so it holds none of ReadyPlayer's own lines.
    SavedData& data = ReadyPlayer(GameState::Empty);

    wf::LogCapture log;
    control_->SetGameState(GameState::StartGame);
    EXPECT_TRUE(log.Has("GameState Empty to: StartGame"));
    // The row looks for its seven slots (this registry has none)...
    EXPECT_TRUE(log.Has("MonsterInfo:2000"));
    // ...and the first troublemaker comes a second later.
    auto* fight = registry->Find(wf::ObjectPath("ChallengeView"))->GetComponent<ChallengeView>();
    EXPECT_EQ(fight->m_GameStateType, GameStateType::GameStart);
    // 70 frames of 1/60 s are about 1.17 s, enough to pass the one-second delay; the check before
    // this step shows the fight still waiting in GameStart.
    runner_->Step(70, 1.0 / 60);
    EXPECT_EQ(fight->m_GameStateType, GameStateType::GameProgress);

    log.Clear();
    // Entering StopGame asks for a save. The request logs its reason even though the state has
    // already left StartGame.
    control_->SetGameState(GameState::StopGame);
    EXPECT_EQ(data.IsGameState, GameState::StopGame);
    EXPECT_TRUE(log.Has("SavePlyaerData:进入魔法阵提升"));

    log.Clear();
    control_->SetGameState(GameState::ReStartGame);
    EXPECT_TRUE(log.Has("GameState StopGame to: ReStartGame"));
    EXPECT_TRUE(log.Has("SavePlyaerData:重新启动游戏"));
    // Either outcome proves that the reload was asked for: an engine that doesn't know the scene
    // logs that, and one that does is now in it.
    EXPECT_TRUE(log.Contains("no scene \"Main\"") || runner_->GetEngine().SceneName() == "Main");

    log.Clear();
    control_->SetGameState(GameState::DelReStartGame);
    EXPECT_TRUE(log.Has("DelGameData"));
}

TEST_F(StateTest, ARebirthStopsTheRunningTweensBeforeTheSceneReloads) {
    ReadyPlayer(GameState::StopGame);
    wf::GameObject* coin = runner_->GetEngine().CreateObject("Coin");
    bool completed = false;
    wf::Tweens::Scale(*coin, 2, 4).OnComplete([&] { completed = true; });
    // One second in, the tween is under way but not finished, so the state change has something to
    // stop.
    runner_->Step(1, 1.0);
    control_->SetGameState(GameState::ReStartGame);
    EXPECT_EQ(wf::TweenManager::For(runner_->GetEngine()).ActiveCount(), 0u);
    // Five more seconds would carry the tween past its end had it survived. The flag staying false
    // shows that it was dropped without its completion callback, not finished early.
    runner_->Step(5, 1.0);
    EXPECT_FALSE(completed);
}

// Each state a save can be in outside StartGame, and no save at all.
struct OutsideCase : wf::test::NamedCase {
    // nullopt means that no save is loaded, which differs from a save whose state is Empty.
    std::optional<GameState> state;
};

class SavesOutsideStartGame : public SpineFixture, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(SavesOutsideStartGame, ChangeNothing) {
    const std::optional<GameState>& state = GetParam().state;
    SavedData* data = nullptr;
    if (state) {
        data = &ReadyPlayer(GameState::StartGame);
        control_->SetGameState(*state);
        // The marker is set after the state change, because entering some of these states asks for
        // a save itself. Any later stamp would replace the 7.
        data->LastSavedTimer = 7;
    }
    wf::LogCapture log;
    // The request is logged before the state is looked at, so its reason appears in each case
    // while the upload line does not.
    control_->SavePlyaerData(ExitGameType::Offline, "离线挂机");
    EXPECT_TRUE(log.Has("SavePlyaerData:离线挂机"));
    EXPECT_FALSE(log.Contains("SetPlayerData"));
    if (data) {
        EXPECT_EQ(data->LastSavedTimer, 7);
    }
}

// StartGame has no case here because it is the state in which a save does go out;
// SaveInStartGameStampsAndUploads covers it.
INSTANTIATE_TEST_SUITE_P(StateTest, SavesOutsideStartGame,
                         ::testing::Values(OutsideCase{{"NoSave"}, std::nullopt}, OutsideCase{{"Empty"}, GameState::Empty},
                                           OutsideCase{{"StopGame"}, GameState::StopGame},
                                           OutsideCase{{"ReStartGame"}, GameState::ReStartGame},
                                           OutsideCase{{"DelReStartGame"}, GameState::DelReStartGame}),
                         wf::test::CaseName());

TEST_F(StateTest, SaveInStartGameStampsAndUploads) {
    SavedData& data = ReadyPlayer(GameState::StartGame);
    wf::LogCapture log;
    control_->SavePlyaerData(ExitGameType::Logout, "切换账号");
    EXPECT_EQ(data.LastSavedTimer, control_->GetTime());
    // Comparing with GetTime alone would also pass if both were 0; the lower bound shows that a
    // real clock value was stamped.
    EXPECT_GE(data.LastSavedTimer, 1'000'000);
    EXPECT_TRUE(log.Contains("SetPlayerData:Logout,"));
}

// The rebirth's two saves and the offline panel's come while the game is
// elsewhere: each uploads on the first tick back in StartGame.
TEST_F(StateTest, SavesAskedOutsideStartGameUploadOnTheWayBack) {
    SavedData& data = ReadyPlayer(GameState::StartGame);
    Ticks(10);
    control_->SetGameState(GameState::StopGame);
    control_->SetGameState(GameState::ReStartGame);
    // SavesUpTo runs ticks until the counter reaches its argument and returns the ticks that
    // saved. Ticks 11 to 20 pass in ReStartGame, so both requests are still waiting.
    EXPECT_EQ(SavesUpTo(20), std::vector<int>{});
    control_->SetGameState(GameState::StartGame);
    wf::LogCapture log;
    // The two waiting requests become one upload on tick 21, the first back in StartGame. That
    // save also moves the autosave deadline to 21 + 120 = 141.
    EXPECT_EQ(SavesUpTo(150), (std::vector<int>{21, 141}));
    // When several requests wait, the later one gives the upload its reason: here the rebirth's,
    // not the one made on entering StopGame.
    EXPECT_TRUE(log.Has("SavePlyaerData:重新启动游戏"));

    // The offline panel saves in Empty, before it sets StartGame.
    control_->SetGameState(GameState::Empty);
    control_->SavePlyaerData(ExitGameType::Empty, "离线登录");
    control_->SetGameState(GameState::StartGame);
    // The last save was on tick 141, so the autosave is not due before 261. A save on 151 can only
    // come from the request made in Empty.
    EXPECT_EQ(SavesUpTo(151), (std::vector<int>{151}));

    // An exit save outside StartGame is not kept: it would quit later.
    control_->SetGameState(GameState::Empty);
    control_->SavePlyaerData(ExitGameType::Offline, "离线挂机");
    control_->SetGameState(GameState::StartGame);
    // The next autosave is due on 151 + 120 = 271, so a save on ticks 152 to 160 could only be the
    // Offline request coming back.
    EXPECT_EQ(SavesUpTo(160), std::vector<int>{});
    EXPECT_EQ(data.IsGameState, GameState::StartGame);
}

TEST_F(StateTest, NothingUploadsAfterTheDataIsDeleted) {
    fake_->SetUnscripted(wf::FakeReply::Never());  // the deletion's reply has not come
    ReadyPlayer(GameState::StartGame);
    control_->SetGameState(GameState::StopGame);  // a save now waits for StartGame
    control_->SetGameState(GameState::DelReStartGame);
    control_->SetGameState(GameState::StartGame);
    wf::LogCapture log;
    // 300 ticks cross the deadlines at 120 and 240, so this rules out the autosave as well as the
    // save kept since StopGame.
    EXPECT_EQ(SavesUpTo(300), std::vector<int>{});
    control_->SavePlyaerData(ExitGameType::Logout, "切换账号");
    EXPECT_FALSE(log.Contains("SetPlayerData"));
}

TEST_F(StateTest, ADeletionIsSentOnlyOnceTheUploadOnItsWayIsAnswered) {
    ReadyPlayer(GameState::StartGame);
    // Replies now take 5 seconds of the fake's clock, which leaves the upload below unanswered
    // when the deletion is asked for.
    fake_->SetUnscripted(wf::FakeReply::Ok("{\"ret\":\"OK\"}").After(5));
    const auto deletions = [&] {
        int n = 0;
        // The comparison adds 1 for each request whose address carries the deletion command, so
        // resends would be counted too.
        for (const auto& r : fake_->Requests()) n += r.url.find("o=clearuser") != std::string::npos;
        return n;
    };
    control_->SavePlyaerData(ExitGameType::Empty, "自动保存");
    control_->SetGameState(GameState::DelReStartGame);
    runner_->Step(3, 0.1);
    EXPECT_EQ(deletions(), 0) << "an upload landing after the deletion would bring the data back";
    fake_->Advance(6);
    // Advancing by 6 has passed the reply's delay of 5. These 7 seconds of frames let the waiting
    // deletion go out, and a count of exactly 1 shows it is not sent twice.
    runner_->Step(70, 0.1);
    EXPECT_EQ(deletions(), 1);
}

TEST_F(StateTest, AFailedDeletionLeavesTheGameRunningAndSaving) {
    ReadyPlayer(GameState::StartGame);
    wf::LogCapture log;
    control_->SetGameState(GameState::DelReStartGame);  // the unreachable server fails it
    runner_->Step(1, 0.1);
    EXPECT_TRUE(log.Contains("DelGameData failed:"));
    // A failed deletion puts the state back to StartGame, which is what lets the autosave due on
    // tick 120 run within the 130 ticks below.
    EXPECT_EQ(control_->m_SData->IsGameState, GameState::StartGame);
    EXPECT_FALSE(wf::Application::QuitRequested());
    EXPECT_FALSE(SavesUpTo(130).empty());
}

TEST_F(StateTest, PauseLogsAndResumePreloadsAVideo) {
    wf::LogCapture log;
    runner_->GetEngine().SetPaused(true);
    // Pausing must log exactly one line; the assert also stops the test before it would index an
    // empty list.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, wf::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "OnApplicationPause:True");
    runner_->GetEngine().SetPaused(false);
    EXPECT_TRUE(log.Has("OnApplicationPause:False"));
    EXPECT_TRUE(log.Has("LoadRewardAd"));
}

TEST_F(StateTest, AnAdAnswerArrivesOneGameSecondLater) {
    ReadyPlayer(GameState::StartGame);
    std::vector<CallbackType> answers;
    control_->m_ADManager.ShowAD([&](CallbackType type) { answers.push_back(type); }, ADFunType::AD_DoubleAtt);
    control_->SDKCallbackAD(true);
    runner_->Step(1, 0.5);
    EXPECT_TRUE(answers.empty());
    // The wait counts scaled time: 0.5 s before the freeze, nothing during five real seconds at
    // scale 0, then 0.5 s more, which makes the full second.
    wf::Time::SetTimeScale(0);
    runner_->Step(5, 1.0);
    EXPECT_TRUE(answers.empty());
    wf::Time::SetTimeScale(1);
    runner_->Step(1, 0.5);
    EXPECT_EQ(answers, std::vector<CallbackType>{CallbackType::Confirm});
    EXPECT_EQ(control_->m_SData->ShowADCount, 1);

    // A second answer with nothing pending is only logged.
    wf::LogCapture log;
    // The first answer used up the pending callback, so this one finds none: the list keeps its
    // single entry even after another second.
    control_->SDKCallbackAD(false);
    runner_->Step(1, 1.0);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(log.Has("m_Call is null"));
}
