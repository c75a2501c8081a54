#include <gtest/gtest.h>

#include "RecordingViewPort.h"
#include "core/view/MiniGamePort.h"
#include "core/view/ViewPort.h"
#include "minigames/SmallGameManager.h"

// Without a screen the rules' calls go nowhere; a recording port sees them
// while it lives, and the one installed before it is back afterwards.
TEST(ViewPortTest, InstalledPortAnswersWhileItLives) {
    ViewPort& silent = Views();
    EXPECT_FALSE(silent.ShowHostedView(FunType::GameOffLineView));
    {
        RecordingViewPort screen;
        EXPECT_EQ(&Views(), &screen);
        Views().ShowInformation(TextType::InformationTitle, "hi", 2);
        Views().ShowRedDot(FunType::ButtonBuffs, true);
        EXPECT_TRUE(screen.Has("ShowInformation", "InformationTitle,hi,2"));
        EXPECT_EQ(screen.Last("ShowRedDot"), "ButtonBuffs,true");
    }
    EXPECT_EQ(&Views(), &silent);
}

// The newest manager is the port; destroying an older one leaves it in place,
// destroying the installed one leaves none.
TEST(ViewPortTest, MiniGamePortFollowsTheLiveManager) {
    auto first = std::make_unique<SmallGameManager>();
    EXPECT_EQ(MiniGames(), first.get());
    auto second = std::make_unique<SmallGameManager>();
    first.reset();
    EXPECT_EQ(MiniGames(), second.get());
    second.reset();
    EXPECT_EQ(MiniGames(), nullptr);
}
