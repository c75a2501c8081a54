// A player rebirths through the tree panel by clicks against the real server:
// the round's magic coins are credited once, the root is bought, the finish
// resets the round and reloads the main scene, and once play resumes the
// server holds the new state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSteps.h"
#include "core/NetSettings.h"
#include "core/RegisterGameComponents.h"
#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/input/EventSystem.h"
#include "panels/FullView.h"
#include "panels/InheritsView.h"
#include "panels/UIControl.h"
#include "server/ServerHarness.h"
#include "tables/GameConfig.h"

namespace {

using wf::server::test::ServerHarness;

constexpr const char* kOffline = "Canvas/UIControl/SmallGameView/GameOffLineView";
constexpr const char* kTree = "Canvas/UIControl/FullView/InheritsView";

class RebirthEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(server_.port, 0);
        settings_.Server("127.0.0.1", server_.port);
        for (size_t i = 0; i < 3; ++i) settings_.Store().SetString(AppInfo::kSignPieceKeys[i], ServerHarness::kPieces[i]);
        settings_.Store().SetString("TQGUID", ServerHarness::kPlayer);
        previousHttp_ = wf::HttpClient::SetShared(std::make_shared<wf::CurlHttpClient>());
        GameConfig::Instance = &config_;
        config_.Init();
        RegisterGameComponents();
        root_ = wf::Resources::Root();
        wf::Resources::SetRoot(std::string(WF_SOURCE_DIR) + "/assets");
    }
    void TearDown() override {
        input_.reset();
        runner_.reset();
        wf::Resources::SetRoot(root_);
        wf::HttpClient::SetShared(previousHttp_);
        GameConfig::Instance = nullptr;
    }
    bool Shown(const std::string& path) {
        wf::GameObject* object = runner_->Find(path);
        return object && object->ActiveInHierarchy();
    }
    bool Click(const std::string& path) {
        const bool hit = input_->Click(path);
        runner_->Step();
        return hit;
    }
    // The offline panel of the first main scene, collected without the video.
    void CollectOffline() {
        ASSERT_TRUE(StepUntil(*runner_, [&] { return Shown(kOffline); }));
        ASSERT_TRUE(Click(std::string(kOffline) + "/View/ButtonCancel"));
        ASSERT_TRUE(StepUntil(*runner_, [&] { return UserControl::Instance->IsStartGame(); }));
    }

    ServerHarness server_;
    NetSettings settings_;
    GameConfig config_;
    std::shared_ptr<wf::HttpClient> previousHttp_;
    std::string root_;
    std::unique_ptr<wf::HeadlessRunner> runner_;
    std::unique_ptr<wf::EventSystem> input_;
    wf::LogCapture log_;
};

TEST_F(RebirthEndToEnd, ThePlayerRebirthsByClicksAndTheServerHoldsTheNewRound) {
    {
        SavedData saved;
        saved.Init();
        saved.CheckData();
        saved.IsGameState = GameState::StartGame;
        saved.LastSavedTimer = static_cast<int>(server_.clock.now.load()) - 60;
        saved.Coins[CoinType::GoldenCoin] = 5000;
        saved.Coins[CoinType::MagicCoinRound] = 6;
        saved.GoldenCoinHistory = 216e12;  // six magic coins' worth
        saved.BuildingDatas.Find(1001)->L = 12;
        ASSERT_EQ(server_.Upload(ToolsJson::SaveJsonFile2(saved)).Ret(), "OK");
    }
    runner_ = std::make_unique<wf::HeadlessRunner>(0.1);
    input_ = std::make_unique<wf::EventSystem>(runner_->GetEngine());
    runner_->GetEngine().LoadScene("StartGame");
    CollectOffline();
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
    ASSERT_TRUE(StepUntil(*runner_, [&] {
        wf::GameObject* tree = runner_->Find(kTree);
        return tree && tree != oldTree && control.IsStartGame();
    }));
    EXPECT_FALSE(Shown(kOffline));
    EXPECT_EQ(runner_->GetEngine().SceneName(), "Main");
    EXPECT_EQ(runner_->Find(kTree)->GetComponent<InheritsView>()->m_InheritsViewState, InheritsViewState::Empty);
    EXPECT_EQ(player->MagicArrayNum, 1);
    EXPECT_EQ(player->BuildingDatas.Find(1001)->L, 0);
    EXPECT_EQ(player->Coins[CoinType::GoldenCoin], 0);
    EXPECT_EQ(player->Coins[CoinType::MagicCoinRound], 0);
    EXPECT_EQ(player->MagicCoinCurrent, 5);
    EXPECT_EQ(player->MagicCoinHistory, 6);

    // Play resumed: the rebirth's save reaches the server.
    ASSERT_TRUE(StepUntil(*runner_, [&] {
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
