/*
 * Checks small display helpers: the cycle of purchase amounts and its labels, strings of zeros,
 * and random opaque colours.
 */
#include <gtest/gtest.h>

#include "core/TextsFixture.h"
#include "panels/GameFun.h"
#include "engine/Random.h"

using Common::GameFun;

namespace {

class GameFunTest : public TextsFixture {};

TEST_F(GameFunTest, BuyAmountCycleAndLabels) {
    // Five steps close the cycle from 1 back to 1. An amount outside it, such as 5, goes to 0 and
    // stays there.
    const std::pair<int, int> steps[] = {{1, 10}, {10, 100}, {100, 99999}, {99999, -1}, {-1, 1}, {5, 0}, {0, 0}};
    for (const auto& [from, to] : steps) EXPECT_EQ(GameFun::Hot(from), to) << from;

    for (int language : {0, 2}) {
        SetPlayer(true, language);
        EXPECT_EQ(GameFun::GetHotNum(1), "1X");
        EXPECT_EQ(GameFun::GetHotNum(10), "10X");
        EXPECT_EQ(GameFun::GetHotNum(99999), "MAX");
        EXPECT_EQ(GameFun::GetHotNum(-1), "AI");
    }
}

TEST_F(GameFunTest, ZerosAndColours) {
    EXPECT_EQ(GameFun::GetZero(3), "000");
    EXPECT_EQ(GameFun::GetZero(0), "");
    EXPECT_EQ(GameFun::GetZero(-2), "");
    // A fixed seed makes the hundred draws repeatable.
    wf::Random::Shared().Seed(3);
    for (int i = 0; i < 100; ++i) {
        const Common::GameColor c = GameFun::RandomColor();
        for (float channel : {c.r, c.g, c.b}) EXPECT_TRUE(channel >= 0.0f && channel <= 1.0f);
        EXPECT_EQ(c.a, 1.0f);
    }
}

}  // namespace
