/*
 * Checks that enum values turn into names and back: a value without a name prints as its number,
 * 77 as "77", and an unknown name parses to nullopt.
 */
#include <gtest/gtest.h>

#include "core/state/GameEnums.h"

TEST(GameEnums, NamesRoundTripAndUnknownValuesShowTheirNumber) {
    EXPECT_EQ(EnumCount<EffectType>(), 41);
    EXPECT_EQ(EnumCount<UnlockType>(), 51);
    EXPECT_EQ(NameOf(EffectType::OfflineRevenueBestSecondTime), "OfflineRevenueBestSecondTime");
    EXPECT_EQ(NameOf(UnlockType::BuildingLevelUp1020), "BuildingLevelUp1020");
    EXPECT_EQ(NameOf(static_cast<UnlockType>(77)), "77");
    EXPECT_EQ(ParseEnum<InfoState>("NB"), InfoState::NB);
    EXPECT_EQ(ParseEnum<RewardType>("X"), std::nullopt);
    EXPECT_EQ(static_cast<int>(*ParseEnum<UnlockType>("ClickGoldenCookiesSameTime")), 50);
}
