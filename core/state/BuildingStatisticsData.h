// BuildingStatisticsData: the player's quality record of one building.
#pragma once

struct BuildingStatisticsData {
    int Q = 0;

    // The quality multiplier: 1.1 for each bought lollipop node (1 when none).
    double GetPro() const;

    bool operator==(const BuildingStatisticsData&) const = default;
};
