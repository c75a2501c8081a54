// AchievementRows: the literal rows of the achievement catalogue, one array
// per kind, each in filing order. AchievementsConfig::Init files them.
#pragma once

#include <cstdint>
#include <span>

#include "core/state/GameEnums.h"

// Holds plain pointers and numbers, so a row does no work of its own; the texts are split and the
// numbers parsed when InitAchievements files it.
struct AchievementRow {
    int32_t id;
    const char* name;  // Simplified`Traditional`English
    UnlockType unlockType;
    // Must be a number from its first to its last character: "1e6" reads as 1000000, while a
    // leading space or plus sign makes it an error and the value 0.
    const char* primary1;  // number text: subject
    // A plain "0" is logged unless the kind is Empty.
    const char* primary2;  // number text: threshold
    const char* desc;      // Simplified`Traditional`English` with "{0}"
    RewardType rewardType;
    int32_t value;
};

// These spans only view their rows. A new array takes effect once AchievementsConfig::Init lists
// it, and its rows should run from the easiest threshold up, because the unlock pass stops at the
// first rung not reached.
extern const std::span<const AchievementRow> AchievementRows_CumulativeLogin;
extern const std::span<const AchievementRow> AchievementRows_GoldenSumCoin;
extern const std::span<const AchievementRow> AchievementRows_SecondProduceCoin;
extern const std::span<const AchievementRow> AchievementRows_KillMonstersGetCoin;
extern const std::span<const AchievementRow> AchievementRows_BuildingLevelUp;
extern const std::span<const AchievementRow> AchievementRows_BuildingTotalLevelUp;
extern const std::span<const AchievementRow> AchievementRows_BuildingLowestLevel;
extern const std::span<const AchievementRow> AchievementRows_QualityLevel;
extern const std::span<const AchievementRow> AchievementRows_BuffsNum;
extern const std::span<const AchievementRow> AchievementRows_ClickGoldenCookiesNum;
extern const std::span<const AchievementRow> AchievementRows_ChristmaLevel;
extern const std::span<const AchievementRow> AchievementRows_BuyEggs;
extern const std::span<const AchievementRow> AchievementRows_MagicStartNum;
extern const std::span<const AchievementRow> AchievementRows_InheritsNum;
extern const std::span<const AchievementRow> AchievementRows_ChestOpenNum1;
extern const std::span<const AchievementRow> AchievementRows_ChestOpenNum2;
extern const std::span<const AchievementRow> AchievementRows_ChestOpenNum3;
extern const std::span<const AchievementRow> AchievementRows_ChestOpenNum4;
extern const std::span<const AchievementRow> AchievementRows_ChestOpenNum5;
