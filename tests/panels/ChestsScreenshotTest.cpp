// Pictures of the chest, statistics and troublemaker panels and of the reward
// and equipment dialogs, drawn from the game's own Main scene.
#include <gtest/gtest.h>

#include "ChestsFixture.h"
#include "panels/PhilanthropistView.h"

namespace {

class ChestsScreenshot : public ChestsFixture {};

TEST_F(ChestsScreenshot, PanelsAndDialogs) {
    // The player is filled in before LoadMain, so the panels already find these values when the
    // scene starts. Level 40 is the top one, and 31 kills are the first past a grade's 30.
    player_->HalloweenCandy = 120;
    player_->CharacterDatas.Find(2000)->C0 = 3;
    player_->CharacterDatas.Find(2000)->L1 = 40;
    player_->ChallengeBossDatas.Find(1)->Num = 31;
    player_->ChallengeBossDatas.Find(2)->Num = 200000;
    LoadMain();
    OpenPanel("ButtonChest");
    EXPECT_TRUE(Shown(Slot(0)));
    Picture("i26-chests.png");
    ScrollIntoView(Chest("Chest1"));
    Picture("i26-chests-paid.png");
    ScrollIntoView(Slot(0));
    ASSERT_TRUE(Click(Slot(0)));
    Seconds(1);
    EXPECT_TRUE(Shown(Ui("TipsView/PopupReward/ButtonPlay")));
    Picture("i26-reward.png");
    ASSERT_TRUE(Click(Ui("TipsView/PopupReward/ButtonPlay")));
    Step();
    EXPECT_TRUE(statistics_->IsShown());
    Picture("i26-statistics-cards.png");
    statistics_->ButtonEquipment(2000);
    Step();
    Picture("i26-equipment.png");
    tips_->Close();
    OpenPanel("ButtonTroublemaker");
    OpenPanel("ButtonStatistics");
    // The reward popup's button left this panel scrolled to the attacker cards; offset 0 brings
    // back its top for the picture.
    Find(Ui("StatisticsView/View/Scroll View"))->GetComponent<ScrollContent>()->SetOffset(0);
    Picture("i26-statistics.png");
    ScrollIntoView(Ui("StatisticsView/View/Scroll View/Viewport/Content/DarkArts1"));
    Picture("i26-statistics-locked.png");
    OpenPanel("ButtonTroublemaker");
    Seconds(1);
    Picture("i26-troublemakers.png");
    OpenPanel("ButtonChest");
    OpenPanel("ButtonTroublemaker");
    wf::GameObject* troublemakers = Find(Ui("TroublemakerView"));
    // The supporter panel takes the troublemaker panel's place by copying its transform. Hiding
    // that panel's View before the supporter panel is shown keeps the two from being drawn over
    // each other.
    Find(Ui("PhilanthropistView"))->Transform() = troublemakers->Transform();
    Find(Ui("TroublemakerView/View"))->SetActive(false);
    Find(Ui("PhilanthropistView"))->GetComponent<PhilanthropistView>()->Show(true);
    Seconds(1);
    Picture("i26-supporter.png");
}

}  // namespace
