// Chest: chests of one grade opened so far.
#pragma once

struct Chest {
    int C = 0;

    bool operator==(const Chest&) const = default;
};
