// AchievementInfo: one achievement row, a rung of its kind's ladder. Filled
// once at start-up by AchievementsConfig and not changed afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/GameEnums.h"

class AchievementInfo {
public:
    int32_t ID = 0;
    // Resource key of the picture, "Art/Achievements/<id>"; the presentation
    // layer loads the sprite from it.
    std::string Icon;
    std::vector<std::string> Name;  // language variants of the title
    std::vector<std::string> Desc;  // language variants of a format text with "{0}" for the threshold
    UnlockType unlockType = UnlockType::Empty;
    double Primary1 = 0;  // subject: building id or chest grade; unread for the other kinds
    double Primary2 = 0;  // threshold: reached when the measure is at least this
    RewardType rewardType = RewardType::E;
    int32_t Value = 0;

    // Set Name or Desc from a backquote-separated text.
    void InitName(std::string_view text);
    void InitDesc(std::string_view text);
    // The title in the player's language.
    std::string GetName() const;
    // The description in the player's language, "{0}" filled with the
    // threshold as amounts are shown.
    std::string GetDesc() const;
};
