// Purchases on their own, paying through the wallet and the cloud-save chain.
#include "engine/Log.h"
#include "tests/core/LoopMembers.h"

namespace {

using wf::FakeReply;

class PurchasesTest : public LoopMembers {};

TEST_F(PurchasesTest, ABuildingLevelCostsTheCataloguePriceAndStartsAProductionRun) {
    const double price = hub_->m_BuildingsConfig.GetBuildingsBuyCoin(1002, data_->BuildingDatas[1002].L, 2);
    Coin(CoinType::GoldenCoin) = price;
    wf::LogCapture log;
    EXPECT_TRUE(purchases_.BuyBuildingLevel(1002, 2));
    EXPECT_EQ(data_->BuildingDatas[1002].L, 2);
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 0);
    EXPECT_TRUE(log.Has("CalcBuildingsProduce"));
    EXPECT_FALSE(purchases_.BuyBuildingLevel(1002, 2)) << "the balance is spent";
    EXPECT_EQ(data_->BuildingDatas[1002].L, 2);
}

// The quality reply raises the building its request paid for, even after a
// second request has moved the controller's pending id.
TEST_F(PurchasesTest, AQualityReplyRaisesTheBuildingItPaidFor) {
    account_.MagicBottle = 1000;
    fake_->Reply(std::string(kBase) + "/api/UserData.php?o=delcurrency",
                 FakeReply::Ok("{\"ret\":\"OK\",\"value\":-10,\"timestamp\":1700000000,\"dayOfYear\":318}").After(0.3));
    ASSERT_TRUE(purchases_.BuyQuality(1002));
    EXPECT_EQ(buyQualityID_, 1002);
    buyQualityID_ = 1003;
    for (int i = 0; i < 6; ++i) runner_.Step();
    EXPECT_EQ(data_->BuildingStatisticsDatas[1002].Q, 1);
    EXPECT_EQ(data_->BuildingStatisticsDatas[1003].Q, 0);
    EXPECT_TRUE(views_.Has("ChangeMagicBottle", std::to_string(-hub_->QualityCount)));

    data_->BuildingStatisticsDatas[1002].Q = 10;  // the cap without its rebirth nodes
    fake_->ClearRequests();
    views_.Clear();
    EXPECT_FALSE(purchases_.BuyQuality(1002));
    EXPECT_TRUE(fake_->Requests().empty());
    EXPECT_EQ(views_.Count("ShowInformation"), 1);
}

}  // namespace
