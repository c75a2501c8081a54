// AchievementData: the player's record of one achievement.
#pragma once

#include "core/state/GameEnums.h"

struct AchievementData {
    InfoState S = InfoState::N;
    RewardType T = RewardType::E;

    bool operator==(const AchievementData&) const = default;
};
