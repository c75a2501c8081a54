// Purchases on their own, paying through the wallet and starting the production run.
#include "engine/Log.h"
#include "tests/core/LoopMembers.h"

namespace {

class PurchasesTest : public LoopMembers {};

TEST_F(PurchasesTest, ABuildingLevelCostsTheCataloguePriceAndStartsAProductionRun) {
    // The price is taken before the purchase because it depends on the current level. The balance
    // is set to exactly that, so it ends at 0 and a second purchase must fail without changing the
    // level.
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

}  // namespace
