// A player with 20 magic bottles on the real server buys a bottle chest by
// clicks: the server takes the price, its reply opens the chest, and the
// reward's popup leads to the statistics panel, where an equipment slot is
// levelled with the candy and fragments the player holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneStartFixture.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "panels/ScrollContent.h"
#include "platform/RewardedVideoStandIn.h"

namespace {

constexpr const char* kChests = "Canvas/UIControl/ChestView/View/Scroll View";

class ChestsEndToEnd : public SceneStartFixture {
protected:
    void SetUp() override {
        SceneStartFixture::SetUp();
        context_.UseVideos(std::make_shared<RewardedVideoStandIn>());
    }
    bool Click(const std::string& path) {
        runner_->Step();
        return input_->Click(path);
    }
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
    StartPlaying();
    UserControl& control = *UserControl::Instance;
    ASSERT_EQ(control.m_UData.MagicBottle, 20);

    // The chest panel, scrolled to the paid chests.
    ASSERT_TRUE(Click("Canvas/UIControl/ButtonBarView/View/Buttons/ButtonChest"));
    runner_->Find(kChests)->GetComponent<ScrollContent>()->SetOffset(250);
    ASSERT_TRUE(Click(std::string(kChests) + "/Viewport/Content/Chest1/List/Image_GemCard3"));
    ASSERT_TRUE(StepUntil([&] { return control.m_SData->Chests.Find(2)->C == 1; }));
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
