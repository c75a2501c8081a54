// ChallengeData: the boss challenge: current level, automatic advance, first
// try of the level, opponents defeated, highest level reached.
#pragma once

struct ChallengeData {
    int L = 1;
    bool Auto = true;
    bool First = true;
    int KN = 0;
    int HL = 1;

    bool operator==(const ChallengeData&) const = default;

    // A new round: back to level 1; the highest level reached is kept.
    void Reset();
};
