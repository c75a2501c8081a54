// GameFun: the buy-amount cycle of the buildings panel and a few small
// utilities.
#pragma once

#include <string>

namespace Common {

// An opaque colour with channels in [0, 1].
struct GameColor {
    float r = 0, g = 0, b = 0, a = 1;
};

class GameFun {
public:
    // Buy amounts: 1, 10, 100, 99999 (as many as affordable) and -1 (automatic).
    static constexpr int kMax = 99999;
    static constexpr int kAuto = -1;

    // The next amount of the cycle 1 -> 10 -> 100 -> 99999 -> -1 -> 1; any other
    // value gives 0.
    static int Hot(int hotNum);
    // The amount's label: "AI", "MAX" or "{n}X" from the text catalogue.
    static std::string GetHotNum(int hotNum);
    // num characters "0" (none for num <= 0).
    static std::string GetZero(int num);
    static GameColor RandomColor();
};

}  // namespace Common
