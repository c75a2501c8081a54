// BuildingStatisticsData: the player's quality record of one building.
#pragma once

struct BuildingStatisticsData {
    int Q = 0;

    bool operator==(const BuildingStatisticsData&) const = default;
};
