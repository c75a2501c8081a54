// DataValue: one entry of the effect table, the effect it holds and its value.
#pragma once

#include "core/state/GameEnums.h"

class DataValue {
public:
    EffectType Type = EffectType::Empty;
    double Data = 0;

    // Back to the value the entry holds before any row applies to it: 0 for the
    // special rules (2-9) and the set-kind effects (31-38), 1 for the
    // multipliers (11-29); the markers (0, 1, 10, 30, 39, 40) keep their value.
    void Clear() {
        const int t = static_cast<int>(Type);
        if ((t >= 2 && t <= 9) || (t >= 31 && t <= 38)) {
            Data = 0;
        } else if (t >= 11 && t <= 29) {
            Data = 1;
        }
    }
};
