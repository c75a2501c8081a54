/*
 * Checks the purchase rules as plain functions, with no wallet, record or engine behind them.
 * Amounts are tried at their edges, while grants and quality caps are looked up by id. QualityCap
 * asks a callable which nodes are bought, so a fixed list stands for the player's purchases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/loop/PurchaseRules.h"

namespace {

TEST(PurchaseRulesTest, RoundMagicCoinsAreWholeAndNeverNegative) {
    EXPECT_EQ(MagicCoinRoundOf(3.9999999999999996, 0), 3);
    EXPECT_EQ(MagicCoinRoundOf(2, 0), 2);
    // 5.5 - 2 leaves 3.5, which is cut to 3; below, 2 - 7 would be -5 and ends at 0.
    EXPECT_EQ(MagicCoinRoundOf(5.5, 2), 3);
    EXPECT_EQ(MagicCoinRoundOf(2, 7), 0);
    EXPECT_EQ(MagicCoinRoundOf(std::nan(""), 0), 0);
}

TEST(PurchaseRulesTest, CoinAmounts) {
    EXPECT_TRUE(IsCoinAmount(0.5));
    for (double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(IsCoinAmount(bad)) << bad;
    }
}

TEST(PurchaseRulesTest, GrantTable) {
    using Base = BuffGrant::Base;
    const struct {
        int id;
        Base base;
        double factor;
    } rows[] = {{6225, Base::Gold, 0.5},        {6518, Base::Gold, 0.05},       {6226, Base::BossCoins, 1000},
                {70401, Base::BossCoins, 200},  {70402, Base::BossCoins, 300},  {70403, Base::BossCoins, 400},
                {70404, Base::BossCoins, 600},  {70405, Base::BossCoins, 1200}};
    for (const auto& r : rows) {
        const BuffGrant* grant = FindBuffGrant(r.id);
        ASSERT_NE(grant, nullptr) << r.id;
        EXPECT_EQ(grant->base, r.base) << r.id;
        EXPECT_EQ(grant->factor, r.factor) << r.id;
    }
    // Ids next to the listed ones, such as 70400 and 70406, must give null, not a neighbour's
    // grant.
    for (int none : {0, 6224, 6227, 70400, 70406, 4501}) EXPECT_EQ(FindBuffGrant(none), nullptr) << none;
}

TEST(PurchaseRulesTest, QualityCap) {
    // The returned lambda copies the list's handle, not its elements, so it must be used within
    // the expression that wrote the braces.
    const auto bought = [](std::initializer_list<int> nodes) {
        return [nodes](int id) {
            for (int n : nodes) {
                if (n == id) return true;
            }
            return false;
        };
    };
    EXPECT_EQ(QualityCap(1005, bought({})), 10);
    // The cap starts at 10 and gains 10 for each of the building's two nodes.
    EXPECT_EQ(QualityCap(1005, bought({7193})), 20);
    EXPECT_EQ(QualityCap(1005, bought({7193, 7224})), 30);
    EXPECT_EQ(QualityCap(1020, bought({7239})), 20);
    // 1001 has no quality nodes, even when the ids next to its would be bought.
    EXPECT_EQ(QualityCap(1001, bought({7189, 7220})), 10);
}

}  // namespace
