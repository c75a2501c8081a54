// A player with gold starts the game from its scene files against the real
// server, buys ten levels of building 1001 and a recipe by clicks in the two
// shops, and the next start shows both owned.
#include <gtest/gtest.h>

#include <string>

#include "SceneStartFixture.h"
#include "core/loop/UserControl.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "engine/ui/Image.h"
#include "panels/BuffsView.h"
#include "panels/UIControl.h"

namespace {

constexpr int kRecipe = 3001;
const std::string kUI = "Canvas/UIControl/";

using ShopsEndToEnd = SceneStartFixture;

TEST_F(ShopsEndToEnd, TenLevelsAndARecipeBoughtByClicksAreOwnedAtTheNextStart) {
    {
        SavedData saved;
        saved.Init();
        saved.CheckData();
        saved.Coins[CoinType::GoldenCoin] = 1e12;
        saved.BuffDatas.Find(kRecipe)->S = InfoState::U;
        ASSERT_EQ(server_.Upload(ToolsJson::SaveJsonFile2(saved)).Ret(), "OK");
    }
    const std::string building = config_.m_BuildingsConfig.GetBuildingInfosByID(1001)->GetName();
    const std::string recipe = config_.m_BuffsConfig.GetBuffInfosByID(kRecipe)->GetName();
    const std::string buildings = kUI + "BuildingsView/View/Vertical Scroll View";
    const std::string recipes = kUI + "BuffsView/View/Vertical Scroll View";

    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    UserControl& control = *UserControl::Instance;
    // Ten levels a press, then one press on the building's button.
    ASSERT_TRUE(input_->Click(kUI + "BuildingsView/View/Button"));
    ASSERT_TRUE(StepUntil([&] { return TextOf(RowNamed(buildings, building), "ButtonTr/TextNum") == "10X"; }));
    ASSERT_TRUE(ClickOn(RowNamed(buildings, building)->Find("ButtonTr")));
    EXPECT_EQ(control.GetBuildingInfoDataByID(1001)->L, 10);

    // The recipe shop from the bottom bar, and the recipe's button.
    ASSERT_TRUE(input_->Click(kUI + "ButtonBarView/View/Buttons/ButtonBuffs"));
    ASSERT_TRUE(StepUntil([&] { return RowNamed(recipes, recipe) != nullptr; }));
    ASSERT_TRUE(ClickOn(RowNamed(recipes, recipe)->Find("ButtonTr")));
    EXPECT_EQ(control.GetBuffDatasByID(kRecipe)->S, InfoState::B);

    control.SavePlyaerData(ExitGameType::Empty, "自动保存");
    const std::string uploaded = ToolsJson::SaveJsonFile2(*control.m_SData);
    ASSERT_TRUE(StepUntil([&] { return server_.Stored() == uploaded; }));

    // The next start: the building at level 10, the recipe owned and no longer for sale.
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    EXPECT_EQ(UserControl::Instance->GetBuildingInfoDataByID(1001)->L, 10);
    EXPECT_EQ(UserControl::Instance->GetBuffDatasByID(kRecipe)->S, InfoState::B);
    ASSERT_TRUE(StepUntil([&] { return RowNamed(buildings, building) != nullptr; }));
    EXPECT_EQ(TextOf(RowNamed(buildings, building), "ItemIconBar/Text").rfind("10/", 0), 0u);
    EXPECT_EQ(UIControl::Find<BuffsView>(ViewType::BuffsView)->m_ContentDic.Find(kRecipe), nullptr);
    // Opaque in the recipe catalogue.
    ASSERT_TRUE(input_->Click(kUI + "ButtonBarView/View/Buttons/ButtonBuffs"));
    runner_->Step();
    ASSERT_TRUE(input_->Click(kUI + "BuffsView/View/Button"));
    ASSERT_TRUE(StepUntil([&] { return RowNamed(kUI + "FullView/ShowBuffsView/Popup/Vertical Scroll View", recipe); }));
    wf::GameObject* owned = RowNamed(kUI + "FullView/ShowBuffsView/Popup/Vertical Scroll View", recipe);
    EXPECT_FLOAT_EQ(owned->Find("IconBg/Icon")->GetComponent<wf::Image>()->color.a, 1);
}

}  // namespace
