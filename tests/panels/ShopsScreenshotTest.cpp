// The game's Main scene drawn offscreen with each shop and list open, for a
// look at the rows: the building shop, the recipe shop, the achievement panel
// and the two catalogue lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "ShopsFixture.h"
#include "TestOutput.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"
#include "panels/FullView.h"

namespace {

// Each test sets up player state first and then loads Main, so that the panels wake on that state.
// It next opens the panel it wants and lets Picture write one image. The building shop needs no
// opening, since its list is expected to be on show straight after the load. Nothing compares the
// images with a reference: the checks cover the scene name, the list being shown for the shops and
// the achievement panel, and the file being saved.
class ShopsScreenshot : public ShopsFixture {
protected:
    // An ASSERT in a helper leaves only the helper, so a wrong scene is recorded as a failure
    // while the calling test still goes on.
    void LoadMain() {
        runner_->GetEngine().LoadScene("Main");
        Step(2);
        ASSERT_EQ(runner_->GetEngine().SceneName(), "Main");
    }
    // Draws the frame into the build folder's picture `name`.
    void Picture(const std::string& name) {
        // Rows redraw once a second, so a second is played before the frame is drawn.
        Seconds(1);
        auto renderer = wf::SdlRenderer::CreateOffscreen(720, 1280);
        ASSERT_TRUE(renderer);
        wf::Presenter presenter(runner_->GetEngine(), *renderer);
        presenter.DrawFrame();
        const std::string file = wf::test::OutputFile(name);
        ASSERT_TRUE(renderer->SavePng(file));
        std::printf("screenshot: %s\n", file.c_str());
    }
};

TEST_F(ShopsScreenshot, TheBuildingShop) {
    player_->Coins[CoinType::GoldenCoin] = 2.5e6;
    // The formula gives three different levels: 1001 gets 3 + 40 = 43, 1002 gets 2 + 20 = 22 and
    // 1003 gets 1 + 0 = 1.
    for (int id : {1001, 1002, 1003}) player_->BuildingDatas.Find(id)->L = 1004 - id * 1 + (1003 - id) * 20;
    player_->BuildingStatisticsDatas.Find(1002)->Q = 2;
    control_->CalcBuildingsProduce();
    LoadMain();
    EXPECT_TRUE(Shown(View("BuildingsView", "Vertical Scroll View")));
    Picture("shop_buildings.png");
}

TEST_F(ShopsScreenshot, TheRecipeShop) {
    player_->InheritDatas.Insert(7038, InheritData{InfoState::B});
    // Labelled recipes: their stratum and building reached.
    control_->SetEffectDataValue(EffectType::HierarchyLabel, 0, 19);
    control_->SetEffectDataValue(EffectType::HierarchyLabelBuilding, 0, 20);
    int listed = 0;
    // The stride of 97 spreads the at most eight listed recipes over the table (indices 0, 97, 194
    // and so on). A Special recipe is passed over without being counted.
    for (int i = 0; i < GameConfig::Instance->m_BuffsConfig.GetCount() && listed < 8; i += 97) {
        const BuffInfo* info = GameConfig::Instance->m_BuffsConfig.GetBuffsByIdx(i);
        if (info->Type == BuffType::Special) continue;
        player_->BuffDatas.Find(info->ID)->S = InfoState::U;
        ++listed;
    }
    player_->Coins[CoinType::GoldenCoin] = 5e9;
    LoadMain();
    UIControl::Instance->ViewShow(ViewType::BuffsView);
    EXPECT_TRUE(Shown(View("BuffsView", "Vertical Scroll View")));
    Picture("shop_buffs.png");
}

TEST_F(ShopsScreenshot, TheAchievementPanel) {
    for (int id : {1001, 1002, 1003}) player_->BuildingDatas.Find(id)->L = 1;
    player_->Coins[CoinType::GoldenCoinSum] = 123456;
    LoadMain();
    // The unlock check runs on the levels and coin sum set above, before the panel opens and lists
    // its rows.
    GameConfig::Instance->m_AchievementsConfig.CheckAchievementUnlock();
    UIControl::Instance->ViewShow(ViewType::AchievementsView);
    EXPECT_TRUE(Shown(View("AchievementsView", "Vertical Scroll View")));
    Picture("shop_achievements.png");
}

TEST_F(ShopsScreenshot, TheRecipeCatalogue) {
    // These are positions in the dictionary, not recipe ids. Position 1 is left out, so the
    // picture has an unmarked recipe between marked ones.
    for (int i : {0, 2, 3}) player_->BuffDatas.ValueAt(i).S = InfoState::B;
    LoadMain();
    UIControl::Find<FullView>(ViewType::FullView)->ShowView(FullViewType::ShowBuffsView, true);
    Picture("list_buffs.png");
}

TEST_F(ShopsScreenshot, TheAchievementCatalogue) {
    LoadMain();
    UIControl::Find<FullView>(ViewType::FullView)->ShowView(FullViewType::ShowAchieviementsView, true);
    Picture("list_achievements.png");
}

}  // namespace
