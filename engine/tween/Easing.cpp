/*
 * Computes eased progress and translates curves to and from their names. Evaluate settles both
 * ends itself and hands only what lies strictly between them to Raw, which works in double. Many
 * curves there derive from an "in" half: the "out" form is 1 - in(1 - t), and the in-out form
 * usually comes from InOut. The name lookups depend on kNames following the order of the Ease
 * enumerators.
 */
#include "engine/tween/Easing.h"

#include <array>
#include <cmath>

namespace wf {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Sets how far the back curves swing out: InBack is t * t * (2.70158 * t - 1.70158), which stays
// below 0 until t is about 0.63.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas of equal steepness, each moved to its own centre and raised so that neighbours
// meet at 1. As n is d * d, the first reaches 1 at t = 1 / d; the second, centred on 1.5 / d, dips
// to 0.75 and is back at 1 by t = 2 / d.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The in-out form of a curve given by its "in" half: the in curve squeezed into
// the first half and mirrored into the second.
template <typename In>
double InOut(double t, In in) {
    // With squaring as the in curve, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125
    // = 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double InPow(double t, int power) {
    double out = t;
    for (int i = 1; i < power; ++i) out *= t;
    return out;
}
double OutPow(double t, int power) { return 1 - InPow(1 - t, power); }

double InElastic(double t) {
    // The formula misses 0 at the start: it would give about -0.0005 there.
    if (t <= 0 || t >= 1) return t;
    return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * kPi / 3));
}

double Raw(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOut(t, [](double x) { return InPow(x, 2); });
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOut(t, [](double x) { return InPow(x, 3); });
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOut(t, [](double x) { return InPow(x, 4); });
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOut(t, [](double x) { return InPow(x, 5); });
        // Without the test, t = 0 would give 2 to the power -10, about 0.001, instead of 0.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return InOut(t, [](double x) { return x <= 0 ? 0 : std::pow(2, 10 * x - 10); });
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc: return InOut(t, [](double x) { return 1 - std::sqrt(1 - x * x); });
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: return 1 - Raw(Ease::InBack, 1 - t);
        case Ease::InOutBack:
            return InOut(t, [](double x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return 1 - InElastic(1 - t);
        case Ease::InOutElastic: {
            constexpr double period = 2 * kPi / 4.5;  // a longer period than the one-sided curves
            // Written out rather than built with InOut because the wave differs in period and
            // phase. The halves still meet: at t = 0.5 the wave is -1, and both branches give 0.5.
            double wave = std::sin((20 * t - 11.125) * period);
            return t < 0.5 ? -std::pow(2, 20 * t - 10) * wave / 2 : std::pow(2, -20 * t + 10) * wave / 2 + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](double x) { return 1 - OutBounce(1 - x); });
    }
    return t;
}

constexpr std::array<std::string_view, 31> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
// Only the count is checked, and only while InOutBounce stays the last enumerator; the order of
// the names must be kept in step by hand.
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

// The first test is negated so that NaN, for which t > 0 is false, also gives 0.
float Evaluate(Ease ease, float t) {
    // The ends are exact for every curve: a finished tween lands on its target value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(Raw(ease, t));
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, case included: "OutQuad" sits at index 5, the value of
        // Ease::OutQuad.
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    auto index = static_cast<size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view("?");
}

}  // namespace wf
