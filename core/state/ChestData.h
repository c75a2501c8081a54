// ChestData: one chest slot: grade F and V (for a Free slot the server second
// at which it opens, otherwise its price). CT is saved after F and V.
#pragma once

#include "core/state/GameEnums.h"

struct ChestData {
    int F = 0;
    double V = 0;
    ChestType CT = ChestType::Empty;

    bool operator==(const ChestData&) const = default;
};
