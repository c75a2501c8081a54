// SideBySide: a measure against its anchor in the same run. The machine is
// shared, so absolute times drift; the two are timed in alternating rounds and
// the median of the per-round ratios is reported with both medians, as the
// counters "ratio", "us" and "anchor_us".
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

template <typename F>
double MicrosPerCall(F& f, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) f();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    return took.count() / calls;
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// `calls` calls a round, `rounds` rounds each; one warm-up call of each first.
template <typename Subject, typename Anchor>
void SideBySide(benchmark::State& state, Subject subject, Anchor anchor, int calls, int rounds = 9) {
    subject();
    anchor();
    std::vector<double> mine, theirs, ratios;
    for (int r = 0; r < rounds; ++r) {
        const double a = MicrosPerCall(anchor, calls);
        const double s = MicrosPerCall(subject, calls);
        mine.push_back(s);
        theirs.push_back(a);
        ratios.push_back(s / a);
    }
    state.counters["us"] = Median(mine);
    state.counters["anchor_us"] = Median(theirs);
    state.counters["ratio"] = Median(ratios);
}

}  // namespace bench
