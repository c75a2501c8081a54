// BuffData: the player's record of one recipe.
#pragma once

#include "core/state/GameEnums.h"

struct BuffData {
    InfoState S = InfoState::N;

    bool operator==(const BuffData&) const = default;

    InfoState GetState() const { return S; }
    // Changes the state and lists a newly unlocked recipe in the shop; it reads
    // the recipe catalogue, so it lives with the recipe rules.
    void SetState(int id, InfoState state);
};
