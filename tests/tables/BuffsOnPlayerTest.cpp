// The recipe rules on a UserControl with a new player: the unlock pass through
// the hub's unlock rule, prices from the effect table, the player's nodes and
// the opponent's gold, as the purchase pays them, and the label gate.
#include <gtest/gtest.h>

#include "TestContext.h"
#include "core/EconomyFixture.h"
#include "engine/Log.h"

namespace {

class BuffsOnPlayer : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Player().CheckData();
    }
    BuffsConfig& Buffs() { return config_.m_BuffsConfig; }
    InfoState State(int id) { return Player().BuffDatas.Find(id)->S; }
    void SetLevels(int level1001, int level1002) {
        Building(1001).L = level1001;
        Building(1002).L = level1002;
    }
};

TEST_F(BuffsOnPlayer, TotalLevelGroupStopsAtItsFirstLockedRow) {
    // Row 4412 needs a level sum of 650 and comes before 4413-4419 (610-680).
    SetLevels(340, 300);
    Buffs().CheckBuffUnlock();
    for (int id = 4412; id <= 4419; ++id) EXPECT_EQ(State(id), InfoState::N) << id;

    SetLevels(350, 300);
    EXPECT_GE(Buffs().CheckBuffUnlock(), 5);
    for (int id = 4412; id <= 4416; ++id) EXPECT_EQ(State(id), InfoState::U) << id;
    for (int id = 4417; id <= 4419; ++id) EXPECT_EQ(State(id), InfoState::N) << id;
    // Nothing new: a second pass unlocks nothing.
    EXPECT_EQ(Buffs().CheckBuffUnlock(), 0);
}

TEST_F(BuffsOnPlayer, EventItemsNeverUnlockByThePass) {
    SetLevels(100000, 100000);
    Coin(CoinType::GoldenCoinSum) = 1e300;
    Buffs().CheckBuffUnlock();
    for (const auto& [id, info] : Buffs().GetBuffInfos().at("UnlockedFunction")) {
        EXPECT_EQ(State(id), InfoState::N) << id;
    }
}

TEST_F(BuffsOnPlayer, PricesReadTheEffectTableNodesAndOpponentGold) {
    Player().ChallengeDatas.L = 11;  // an opponent pays 38
    // The gummies cost opponents' gold, whatever the effects and nodes say.
    control_->MultEffectDataValue(EffectType::BuffTotalPricePro, 7096, 0.5);
    Own(7131);
    SetLevels(250, 0);
    EXPECT_EQ(Buffs().GetBuyCoin(70403), 80 * 38.0);
    EXPECT_EQ(Buffs().GetBuyCoin(70401), 20 * 38.0);

    control_->Calc();
    // Node 7131: one percent off per hundred levels of building 1001.
    SetLevels(199, 0);
    EXPECT_DOUBLE_EQ(Buffs().GetBuyCoin(3015), 990);
    SetLevels(200, 0);
    EXPECT_DOUBLE_EQ(Buffs().GetBuyCoin(3015), 980);
    // Node 7097 makes biscuits a fifth; candles ignore it and take effect 20.
    SetLevels(0, 0);
    Own(7097);
    control_->MultEffectDataValue(EffectType::CandlePricePro, 7017, 0.9);
    EXPECT_EQ(Buffs().GetBuyCoin(4401), 1e29 * 0.2);
    EXPECT_EQ(Buffs().GetBuyCoin(4501), 9000000 * 0.9);
    EXPECT_EQ(Buffs().GetBuyCoin(3015), 1000);
}

TEST_F(BuffsOnPlayer, PurchasePaysTheCurrentPrice) {
    Own(7131);
    SetLevels(200, 0);
    Player().BuffDatas.Find(3015)->S = InfoState::U;
    Coin(CoinType::GoldenCoin) = 1000;
    ASSERT_TRUE(control_->BuyBuff(3015, true));
    EXPECT_DOUBLE_EQ(Coin(CoinType::GoldenCoin), 20);
    EXPECT_EQ(State(3015), InfoState::B);

    Player().ChallengeDatas.L = 10;  // a boss pays 32
    Player().BuffDatas.Find(70403)->S = InfoState::U;
    Coin(CoinType::GoldenCoin) = 80 * 32 - 1;
    EXPECT_FALSE(control_->BuyBuff(70403, true));
    Coin(CoinType::GoldenCoin) = 80 * 32;
    EXPECT_TRUE(control_->BuyBuff(70403, true));
    EXPECT_EQ(State(70403), InfoState::B);
}

TEST_F(BuffsOnPlayer, PurchaseOfARecordWithoutARowIsRefused) {
    Player().BuffDatas.Insert(99999, BuffData{InfoState::U});
    Coin(CoinType::GoldenCoin) = 1e9;
    wf::LogCapture log;
    EXPECT_FALSE(control_->BuyBuff(99999, true));
    EXPECT_TRUE(log.Has("not id:99999"));
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 1e9);
    EXPECT_EQ(State(99999), InfoState::U);
}

TEST_F(BuffsOnPlayer, LabelShowsOnceEffects32And33ReachIt) {
    const BuffInfo* row = Buffs().GetBuffInfosByID(3059);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->stratum, 3);
    ASSERT_EQ(row->group, 5);
    control_->SetEffectDataValue(EffectType::HierarchyLabel, 7000, 2);
    control_->SetEffectDataValue(EffectType::HierarchyLabelBuilding, 7000, 20);
    EXPECT_EQ(Buffs().GetHierarchyLabelInfos(*row), nullptr);
    control_->SetEffectDataValue(EffectType::HierarchyLabel, 7000, 3);
    control_->SetEffectDataValue(EffectType::HierarchyLabelBuilding, 7000, 4);
    EXPECT_EQ(Buffs().GetHierarchyLabelInfos(*row), nullptr);
    control_->SetEffectDataValue(EffectType::HierarchyLabelBuilding, 7000, 5);
    const HierarchyLabelInfo* label = Buffs().GetHierarchyLabelInfos(*row);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Name.back(), "Class: Rose red");
}

TEST(BuffsWithoutPlayer, PriceAndLabelLogAndGiveNothing) {
    wf::test::TestContext context;
    context.UsePlayer(nullptr);
    BuffsConfig buffs;
    buffs.Init();
    wf::LogCapture log;
    EXPECT_EQ(buffs.GetBuyCoin(3015), 0);
    EXPECT_TRUE(log.Has("m_SData"));
    EXPECT_EQ(buffs.GetHierarchyLabelInfos(*buffs.GetBuffInfosByID(3059)), nullptr);
    EXPECT_TRUE(log.Has("UserControl"));
}

}  // namespace
