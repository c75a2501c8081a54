// A new player against the real server, with the debug listing of the
// festivals on: opens the costume ball 10016 by clicks (the bar's activity
// button, its entry, its open button), a golden-coin tap grants a recipe, and
// the save uploaded afterwards holds the current festival, the granted recipe
// and its round stamp.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneStartFixture.h"
#include "core/loop/UserControl.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "minigames/GameFestivals.h"
#include "minigames/SeasonDrops.h"
#include "minigames/SmallGameManager.h"

namespace {

class FestivalEndToEnd : public SceneStartFixture {
protected:
    void SetUp() override {
        SceneStartFixture::SetUp();
        wf::Settings::Shared().SetInt(FestivalRules::kDebugFestivalsKey, 1);
    }
    void TearDown() override {
        wf::Settings::Shared().DeleteKey(FestivalRules::kDebugFestivalsKey);
        SceneStartFixture::TearDown();
    }
    bool Click(const std::string& path) {
        const bool hit = input_->Click(path);
        runner_->Step();
        return hit;
    }
};

TEST_F(FestivalEndToEnd, ABallOpenedByClicksGrantsARecipeAndTheSaveHoldsItsRound) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    UserControl* control = UserControl::Instance;
    const std::string id = control->GetGUID();
    SavedData& player = *control->m_SData;
    const double price = 10 * control->m_SmallGameManager->Festival10016.GetOpenCoin();
    control->SetCoins(CoinType::GoldenCoin, price + 10, false);

    ASSERT_TRUE(Click("Canvas/UIControl/ButtonBarView/View/Buttons/ButtonActivity"));
    ASSERT_TRUE(Click("Canvas/UIControl/ActivityView/View/Scroll View/Viewport/Content/10016"));
    const std::string panel = "Canvas/UIControl/SmallGameView/GameFestival10016";
    ASSERT_TRUE(Click(panel + "/Buttons/ButtonPlay"));
    EXPECT_EQ(player.GameSeason, 10016);

    // Golden-coin taps until the ball grants (20 % each); then the round is spent.
    wf::Random::Shared().Seed(11);
    int taps = 0;
    for (; taps < 200 && player.BuffNum.at(70781) < 0 && player.BuffNum.at(70782) < 0 &&
           player.BuffNum.at(70783) < 0 && player.BuffNum.at(70784) < 0;
         ++taps) {
        SeasonDrops::GoldenCoinTapped();
    }
    int granted = 0;
    for (int recipe = 70781; recipe <= 70784; ++recipe) {
        if (player.BuffDatas.at(recipe).S == InfoState::B) granted = recipe;
    }
    ASSERT_NE(granted, 0) << "after " << taps << " taps";
    EXPECT_EQ(player.BuffNum.at(granted), 0);

    control->SavePlyaerData(ExitGameType::Empty, "自动保存");
    ASSERT_TRUE(StepUntil([&] { return !server_.Stored(id).empty(); }));
    std::unique_ptr<SavedData> saved = ToolsJson::LoadJsonFile3<SavedData>(server_.Stored(id));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GameSeason, 10016);
    EXPECT_EQ(saved->BuffDatas.at(granted).S, InfoState::B);
    EXPECT_EQ(saved->BuffNum.at(granted), 0);
    for (int recipe = 70781; recipe <= 70784; ++recipe) {
        if (recipe != granted) {
            EXPECT_EQ(saved->BuffNum.at(recipe), -1) << recipe;
        }
    }
}

}  // namespace
