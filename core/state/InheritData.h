// InheritData: the player's record of one rebirth-tree node (B = bought).
#pragma once

#include "core/state/GameEnums.h"

struct InheritData {
    InfoState S = InfoState::N;

    bool operator==(const InheritData&) const = default;
};
