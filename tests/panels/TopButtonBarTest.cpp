// The top button bar from its template in the frame, on the manual clock: its
// buttons and the rebirth nodes that show them, the boosts' countdowns, the
// single production recalculation after a production boost ends, the paper
// dot and the offline dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "FrameFixture.h"
#include "panels/TopButtonBarView.h"

namespace {

// The tests set rebirth nodes and end stamps on the player and then build the bar, because it
// reads the nodes only when it starts. Time is moved by hand with Step and Seconds, and the
// countdown texts and node visibility are read back by path. Recalculations of the production
// leave no value to compare here, so they are counted as lines in a log capture.
class TopButtonBarTest : public FrameFixture {
protected:
    // A new bar (its start reads the rebirth nodes), as at a load of the main scene.
    TopButtonBarView* NewBar() {
        // The old bar goes at once, so the lookup by path at the end finds the new one. Pointers
        // to the earlier bar are invalid from here on.
        if (wf::GameObject* old = Find(kBar)) runner_->GetEngine().DestroyImmediate(old);
        auto panel = wf::Template::Parse(Panel("TopButtonBarView"), "bar");
        runner_->GetEngine().Instantiate(panel->Root(), Find("Canvas/UIControl"))->SetAsFirstSibling();
        // Lets the new bar start, so that callers get it with its buttons registered.
        Step();
        return Find(kBar)->GetComponent<TopButtonBarView>();
    }
    static std::string Bar(const std::string& path) { return std::string(kBar) + "/" + path; }
    int64_t Now() const { return control_->GetTime(); }
    // Counts lines that equal the text exactly, from the moment the capture was made. Create the
    // capture after the setup, or recalculations from the setup are counted too.
    int Recalcs(const wf::LogCapture& log) const {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                              [](const auto& l) { return l.text == "CalcBuildingsProduce"; }));
    }
    static constexpr const char* kBar = "Canvas/UIControl/TopButtonBarView";
};

TEST_F(TopButtonBarTest, TheButtonsAreRegisteredAndTheNodeButtonsFollowTheirNodes) {
    TopButtonBarView* bar = NewBar();
    // An ASSERT, as the loop below reads seven entries by position.
    ASSERT_EQ(bar->m_ButtonDic.size(), 7u);
    const FunType order[] = {FunType::ButtonDoubleSpeed, FunType::ButtonDoubleAtt, FunType::ButtonGoldSwitch,
                             FunType::ButtonShiningVeil, FunType::ButtonPaper,     FunType::ButtonCandyBar,
                             FunType::ButtonOffline};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(bar->m_ButtonDic.KeyAt(i), order[i]);
        ASSERT_NE(control_->GetFunDic(order[i]), nullptr);
        EXPECT_EQ(control_->GetFunDic(order[i])->Go.Get(), bar->m_ButtonDic.ValueAt(i).Get());
    }
    EXPECT_TRUE(Shown(Bar("Lift/ButtonDoubleSpeed")));
    EXPECT_FALSE(Shown(Bar("Lift/ButtonGoldSwitch")));
    EXPECT_FALSE(Shown(Bar("Lift/ButtonShiningVeil")));
    EXPECT_FALSE(Shown(Bar("Right/ButtonCandyBar")));
    // Setting the nodes does not change the bar that is already there, so a new one is built
    // before the buttons are checked.
    for (int node : {7098, 7087, 7135}) player_->InheritDatas.Find(node)->S = InfoState::B;
    NewBar();
    EXPECT_TRUE(Shown(Bar("Lift/ButtonGoldSwitch")));
    EXPECT_TRUE(Shown(Bar("Lift/ButtonShiningVeil")));
    EXPECT_TRUE(Shown(Bar("Right/ButtonCandyBar")));

    ASSERT_TRUE(Click(Bar("Lift/ButtonDoubleAtt")));
    EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
}

TEST_F(TopButtonBarTest, CountdownsFollowTheEndStampsAndAnEndedProductionBoostRecalculatesOnce) {
    TopButtonBarView* bar = NewBar();
    SmallGameManager& games = *control_->m_SmallGameManager;
    // The stamps are absolute end times. The double speed ends after 2 seconds and the gold switch
    // after 3, so their effects on the recalculation can be told apart.
    player_->GoldSwitchTimer = Now() + 3;
    player_->DoubleSpeedTimer = Now() + 2;
    player_->CandyBarStartTimer = static_cast<decltype(player_->CandyBarStartTimer)>(Now() + 3600);
    games.GoldSwitch.Start();
    games.MinDoubleSpeed.Start();
    // The flag marks a boost whose end still owes a recalculation. Without it the later count of 1
    // would have no cause.
    ASSERT_TRUE(games.GoldSwitch.IsCalcBuildingsProduce);
    // With the timer at zero, the one step that follows must already write the texts.
    bar->UpdataTimer = 0;
    Step();
    EXPECT_EQ(TextOf(Bar("Lift/ButtonGoldSwitch/Text")), "<b>3</b>");
    // Longer times are shown as minutes and seconds: 3600 seconds give 60:00, and one second later
    // 59:59.
    EXPECT_EQ(TextOf(Bar("Right/ButtonCandyBar/Text")), "<b>60:00</b>");
    EXPECT_FALSE(Shown(Bar("Lift/ButtonDoubleAtt/Text"))) << "not running";
    Seconds(1);
    EXPECT_EQ(TextOf(Bar("Right/ButtonCandyBar/Text")), "<b>59:59</b>");
    EXPECT_EQ(TextOf(Bar("Lift/ButtonDoubleSpeed/Text")), "<b>1</b>");

    // Opened two seconds before the gold switch ends, so that only recalculations from here on are
    // counted.
    wf::LogCapture log;
    Seconds(1);
    EXPECT_FALSE(Find(Bar("Lift/ButtonDoubleSpeed/Text"))->ActiveSelf()) << "the double speed has ended";
    EXPECT_EQ(Recalcs(log), 0) << "a double speed's end recalculates nothing";
    Seconds(1);
    EXPECT_FALSE(Find(Bar("Lift/ButtonGoldSwitch/Text"))->ActiveSelf());
    EXPECT_EQ(Recalcs(log), 1) << "within a second of the gold switch's end";
    Seconds(5);
    EXPECT_EQ(Recalcs(log), 1) << "and only once";
}

TEST_F(TopButtonBarTest, AGameStartedAfterTheBoostEndedRecalculatesNothing) {
    // Both stamps already lie in the past when Start is called, so neither boost may leave a
    // recalculation owing.
    player_->GoldSwitchTimer = Now() - 10;
    player_->DoubleAttTimer = Now() - 10;
    control_->m_SmallGameManager->GoldSwitch.Start();
    control_->m_SmallGameManager->MinDoubleAtt.Start();
    wf::LogCapture log;
    NewBar();
    Seconds(3);
    EXPECT_EQ(Recalcs(log), 0);
}

TEST_F(TopButtonBarTest, ThePaperDotShowsOnADayWithoutTheSignIn) {
    player_->ExclusiveCountDay = ToolsManager::GetDayOfYear() - 1;
    TopButtonBarView* bar = NewBar();
    EXPECT_TRUE(Shown(Bar("Right/ButtonPaper/AmountCircle")));
    player_->ExclusiveCountDay = ToolsManager::GetDayOfYear();
    // Called directly, because the stored day has changed under a bar that is already running.
    bar->InitButtonPaper();
    EXPECT_FALSE(Shown(Bar("Right/ButtonPaper/AmountCircle")));
}

TEST_F(TopButtonBarTest, TheOfflineButtonAsksThenSavesToLeave) {
    NewBar();
    wf::LogCapture log;
    ASSERT_TRUE(Click(Bar("Right/ButtonOffline")));
    EXPECT_EQ(TextOf(Tips("Confirm2/Text1")), "请确认是否需要\n退出游戏离线挂机？");
    // Quit must leave without a save, so the log may not mention the save's reason yet. The second
    // round goes through Play, and one press there is enough.
    ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Quit")));
    EXPECT_FALSE(log.Contains("离线挂机"));
    ASSERT_TRUE(Click(Bar("Right/ButtonOffline")));
    ASSERT_TRUE(Click(Tips("Confirm2/Buttons/Play")));
    EXPECT_TRUE(log.Has("SavePlyaerData:离线挂机"));
}

}  // namespace
