// A player rebirths through the tree panel by clicks against the real server:
// the round's magic coins are credited once, the root is bought, the finish
// resets the round and reloads the main scene, and once play resumes the
// server holds the new state.
#include "MainSceneFixture.h"
#include "panels/FullView.h"
#include "panels/InheritsView.h"
#include "panels/UIControl.h"

namespace {

constexpr const char* kTree = "Canvas/UIControl/FullView/InheritsView";

using RebirthEndToEnd = MainSceneFixture;

TEST_F(RebirthEndToEnd, ThePlayerRebirthsByClicksAndTheServerHoldsTheNewRound) {
    UploadSave([](SavedData& saved) {
        saved.Coins[CoinType::GoldenCoin] = 5000;
        saved.Coins[CoinType::MagicCoinRound] = 6;
        saved.GoldenCoinHistory = 216e12;  // six magic coins' worth
        saved.BuildingDatas.Find(1001)->L = 12;
    });
    StartPlaying();
    UserControl& control = *UserControl::Instance;
    SavedData* player = control.m_SData.get();

    // The candy park's magic book opens the tree in the frame.
    UIControl::Find<FullView>(ViewType::FullView)->ShowView(FullViewType::InheritsView, true);
    runner_->Step();
    ASSERT_TRUE(Shown(kTree));
    const std::string view = std::string(kTree) + "/View/";
    ASSERT_TRUE(Click(view + "ButtonStart"));
    ASSERT_TRUE(Click("Canvas/UIControl/TipsView/SeeDesc/Buttons/Play"));
    EXPECT_EQ(player->IsGameState, GameState::StopGame);
    EXPECT_EQ(player->MagicCoinCurrent, 6);
    const std::string root = view + "ScrollViewConversation/Viewport/Content/Image/Obj/7001/Item/";
    ASSERT_TRUE(Click(root + "Click/ButtonItemClick"));
    EXPECT_EQ(player->InheritDatas.Find(7001)->S, InfoState::B);
    ASSERT_TRUE(Click(view + "ButtonStart"));
    const wf::GameObject* oldTree = runner_->Find(kTree);
    ASSERT_TRUE(Click("Canvas/UIControl/TipsView/Confirm2/Buttons/Play"));

    // The main scene again, with a new tree panel and the round reset; after a
    // rebirth the offline panel passes straight on to play.
    ASSERT_TRUE(StepUntil([&] {
        wf::GameObject* tree = runner_->Find(kTree);
        return tree && tree != oldTree && control.IsStartGame();
    }));
    EXPECT_FALSE(Shown("Canvas/UIControl/SmallGameView/GameOffLineView"));
    EXPECT_EQ(runner_->GetEngine().SceneName(), "Main");
    EXPECT_EQ(runner_->Find(kTree)->GetComponent<InheritsView>()->m_InheritsViewState, InheritsViewState::Empty);
    EXPECT_EQ(player->MagicArrayNum, 1);
    EXPECT_EQ(player->BuildingDatas.Find(1001)->L, 0);
    EXPECT_EQ(player->Coins[CoinType::GoldenCoin], 0);
    EXPECT_EQ(player->Coins[CoinType::MagicCoinRound], 0);
    EXPECT_EQ(player->MagicCoinCurrent, 5);
    EXPECT_EQ(player->MagicCoinHistory, 6);

    // Play resumed: the rebirth's save reaches the server.
    ASSERT_TRUE(StepUntil([&] {
        const std::string stored = server_.Stored();
        return stored.find("\"MagicArrayNum\":1,") != std::string::npos;
    }));
    std::unique_ptr<SavedData> stored = ToolsJson::LoadJsonFile3<SavedData>(server_.Stored());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->InheritDatas.Find(7001)->S, InfoState::B);
    EXPECT_EQ(stored->InheritDatas.Find(7010)->S, InfoState::U);
    EXPECT_EQ(stored->MagicCoinCurrent, 5);
    EXPECT_EQ(stored->MagicCoinHistory, 6);
    EXPECT_EQ(stored->Coins[CoinType::MagicCoinRound], 0);
    EXPECT_EQ(stored->IsGameState, GameState::StartGame);
}

}  // namespace
