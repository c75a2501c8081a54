// MonsterData: the player's record of one attacker (U = unlocked; Idx is its
// current form). The attack formulas live with the attacker catalogue.
#pragma once

#include "core/state/GameEnums.h"

struct MonsterData {
    InfoState S = InfoState::N;
    double M = 0;
    int SkillID = 0;
    double AttSum = 0;
    int ID = 0;
    int Idx = 0;

    bool operator==(const MonsterData&) const = default;
};
