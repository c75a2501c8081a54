// Random: the one shared generator of the game. Integer draws exclude the upper
// bound, float draws include both bounds. Tests seed it for repeatable runs.
#pragma once

#include <cstdint>
#include <random>

namespace wf {

class Random {
public:
    static Random& Shared();

    void Seed(uint64_t seed);
    // In [min, max); max <= min gives min.
    int Range(int min, int max);
    // In [min, max], both bounds reachable; max <= min gives min.
    float Range(float min, float max);
    // In [0, 1].
    float Value();

private:
    std::mt19937_64 engine_{std::random_device{}()};
};

}  // namespace wf
