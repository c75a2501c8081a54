// A player with 20 magic bottles on the real server buys a bottle chest by
// clicks: the server takes the price, its reply opens the chest, and the
// reward's popup leads to the statistics panel, where an equipment slot is
// levelled with the candy and fragments the player holds.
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
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"
#include "panels/ScrollContent.h"
#include "platform/RewardedVideoStandIn.h"
#include "server/ServerHarness.h"
#include "tables/GameConfig.h"

namespace {

using wf::server::test::ServerHarness;

constexpr const char* kOffline = "Canvas/UIControl/SmallGameView/GameOffLineView";
constexpr const char* kChests = "Canvas/UIControl/ChestView/View/Scroll View";

class ChestsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(server_.port, 0);
        UseServer(settings_, server_);
        settings_.Store().SetString("TQGUID", ServerHarness::kPlayer);
        previousHttp_ = wf::HttpClient::SetShared(std::make_shared<wf::CurlHttpClient>());
        previousVideo_ = RewardedVideoService::SetShared(std::make_shared<RewardedVideoStandIn>());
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
        RewardedVideoService::SetShared(previousVideo_);
        wf::HttpClient::SetShared(previousHttp_);
        GameConfig::Instance = nullptr;
    }
    bool Shown(const std::string& path) {
        wf::GameObject* object = runner_->Find(path);
        return object && object->ActiveInHierarchy();
    }
    bool Click(const std::string& path) {
        runner_->Step();
        return input_->Click(path);
    }

    ServerHarness server_;
    NetSettings settings_;
    GameConfig config_;
    std::shared_ptr<wf::HttpClient> previousHttp_;
    std::shared_ptr<RewardedVideoService> previousVideo_;
    std::string root_;
    std::unique_ptr<wf::HeadlessRunner> runner_;
    std::unique_ptr<wf::EventSystem> input_;
    wf::LogCapture log_;
};

TEST_F(ChestsEndToEnd, ABottleChestIsPaidOnTheServerAndItsFragmentsLevelEquipment) {
    {
        SavedData saved;
        saved.Init();
        saved.CheckData();
        saved.LastSavedTimer = static_cast<int>(server_.clock.now.load()) - 600;
        saved.ChestDatas[3] = ChestData{2, 7, ChestType::Candy};
        saved.HalloweenCandy = 10;
        saved.CharacterDatas[2000].C0 = 1;
        ASSERT_EQ(server_.Upload(ToolsJson::SaveJsonFile2(saved)).Ret(), "OK");
    }
    ASSERT_EQ(server_.Op("delcurrency", "20").Ret(), "OK");

    runner_ = std::make_unique<wf::HeadlessRunner>(0.1);
    input_ = std::make_unique<wf::EventSystem>(runner_->GetEngine());
    runner_->GetEngine().LoadScene("StartGame");
    ASSERT_TRUE(StepUntil(*runner_, [&] { return Shown(kOffline); }));
    UserControl& control = *UserControl::Instance;
    ASSERT_EQ(control.m_UData.MagicBottle, 20);
    ASSERT_TRUE(Click(std::string(kOffline) + "/View/ButtonCancel"));
    ASSERT_TRUE(StepUntil(*runner_, [&] { return !Shown(kOffline); }));

    // The chest panel, scrolled to the paid chests.
    ASSERT_TRUE(Click("Canvas/UIControl/ButtonBarView/View/Buttons/ButtonChest"));
    runner_->Find(kChests)->GetComponent<ScrollContent>()->SetOffset(250);
    ASSERT_TRUE(Click(std::string(kChests) + "/Viewport/Content/Chest1/List/Image_GemCard3"));
    ASSERT_TRUE(StepUntil(*runner_, [&] { return control.m_SData->Chests.Find(2)->C == 1; }));
    EXPECT_EQ(server_.Balance(), 13);
    EXPECT_EQ(control.m_UData.MagicBottle, 13);
    EXPECT_NE(control.m_SData->ChestDatas.Find(3)->CT, ChestType::Empty);
    ASSERT_TRUE(Shown("Canvas/UIControl/TipsView/PopupReward/ButtonPlay"));

    // From the popup to the attacker cards, and the assistant's first slot levelled.
    CharacterData& equipment = *control.m_SData->CharacterDatas.Find(2000);
    const double fragments = equipment.C0;
    const double candy = control.m_SData->HalloweenCandy;
    ASSERT_TRUE(Click("Canvas/UIControl/TipsView/PopupReward/ButtonPlay"));
    ASSERT_TRUE(Click("Canvas/UIControl/StatisticsView/View/Scroll View/Viewport/Content/DarkArts0/Image_Mask"));
    ASSERT_TRUE(Click("Canvas/UIControl/TipsView/EquipmentsInfo/Scroll View/Viewport/Content/Item0/Button Rewards"));
    EXPECT_EQ(equipment.L0, 1);
    EXPECT_EQ(equipment.C0, fragments - 1);
    EXPECT_EQ(control.m_SData->HalloweenCandy, candy - 10);
}

}  // namespace
