// Chest: chests of one grade opened so far.
#pragma once

struct Chest {
    int C = 0;
};
