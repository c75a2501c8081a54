#include <gtest/gtest.h>

#include "RecordingViewPort.h"
#include "core/view/MiniGamePort.h"
#include "core/view/ViewPort.h"
#include "minigames/SmallGameManager.h"

// Without a screen the rules' calls go nowhere; the newest living port sees
// them, and when it goes the one installed before it answers again, whichever
// order they go in.
TEST(ViewPortTest, TheNewestLivingPortAnswers) {
    ViewPort& silent = Views();
    EXPECT_FALSE(silent.ShowHostedView(FunType::GameOffLineView));
    auto older = std::make_unique<RecordingViewPort>();
    {
        RecordingViewPort screen;
        EXPECT_EQ(&Views(), &screen);
        Views().ShowInformation(TextType::InformationTitle, "hi", 2);
        Views().ShowRedDot(FunType::ButtonBuffs, true);
        EXPECT_TRUE(screen.Has("ShowInformation", "InformationTitle,hi,2"));
        EXPECT_EQ(screen.Last("ShowRedDot"), "ButtonBuffs,true");
        EXPECT_TRUE(older->calls.empty());
    }
    EXPECT_EQ(&Views(), older.get());
    auto newer = std::make_unique<RecordingViewPort>();
    older.reset();
    EXPECT_EQ(&Views(), newer.get());
    newer.reset();
    EXPECT_EQ(&Views(), &silent);
}

// The newest living manager is the port; with none left there is none.
TEST(ViewPortTest, MiniGamePortFollowsTheLiveManager) {
    auto first = std::make_unique<SmallGameManager>();
    EXPECT_EQ(MiniGames(), first.get());
    auto second = std::make_unique<SmallGameManager>();
    EXPECT_EQ(MiniGames(), second.get());
    second.reset();
    EXPECT_EQ(MiniGames(), first.get());
    auto third = std::make_unique<SmallGameManager>();
    first.reset();
    EXPECT_EQ(MiniGames(), third.get());
    third.reset();
    EXPECT_EQ(MiniGames(), nullptr);
}

// A fallback port (the start scene's letter) answers only while no other is installed.
TEST(ViewPortTest, AFallbackAnswersOnlyAlone) {
    RecordingViewPort fallback;  // installed on top first, then moved under
    UninstallViews(&fallback);
    InstallFallbackViews(&fallback);
    EXPECT_EQ(&Views(), &fallback);
    {
        RecordingViewPort screen;
        Views().ShowLetter(1);
        EXPECT_EQ(screen.Last("ShowLetter"), "1");
    }
    EXPECT_EQ(fallback.Count("ShowLetter"), 0);
    Views().ShowLetter(2);
    EXPECT_EQ(fallback.Last("ShowLetter"), "2");
}
