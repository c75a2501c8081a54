// ChallengeBossData: wins against one challenge boss.
#pragma once

struct ChallengeBossData {
    int Num = 0;

    bool operator==(const ChallengeBossData&) const = default;
};
