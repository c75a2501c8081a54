// BuildingData: the player's record of one building (level and current production).
#pragma once

struct BuildingData {
    int L = 0;
    double CO = 0;

    bool operator==(const BuildingData&) const = default;
};
