/*
 * Draws integers and floats from a shared or separately owned generator.
 */
#include "engine/Random.h"

namespace wf {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::Seed(uint64_t seed) { engine_.seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // This distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int64_t> dist(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(dist(engine_));
}

float Random::Value() {
    // 2^24 + 1 equally likely steps so that both 0 and 1 can come out.
    constexpr uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<uint32_t> dist(0, kSteps);
    return static_cast<float>(dist(engine_)) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
    // The negated test also returns min when a bound is NaN.
    if (!(max > min)) return min;
    float v = min + (max - min) * Value();
    // Rounding can push the sum past max.
    return v > max ? max : v;
}

}  // namespace wf
