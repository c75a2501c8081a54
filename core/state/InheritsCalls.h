// InheritsCalls: the calls that the player state and the effect rebuild make
// into the rebirth-tree catalogue: its node ids in catalogue order, the
// unlock pass over the player's nodes, and the nodes' effects.
//
// They go through here because the tree's rules are written separately: when
// InheritsConfig lacks an operation, the call answers as for an empty tree
// (no rows, nothing unlocked, no effect) and says so in the log, once a run. Once the
// tree offers GetInheritInfos, CheckInheritUlocked and CalcInheritEffect,
// these forward to them and can be replaced by direct calls.
#pragma once

#include <string>
#include <string_view>

#include "engine/Log.h"

namespace InheritsCalls {

inline void Missing(std::string_view operation) {
    static bool told = false;
    if (told) return;
    told = true;
    wf::Log::Warning(std::string("InheritsConfig has no ") + std::string(operation) + " yet");
}

// Calls fn(id) for every node row of the catalogue, in catalogue order.
template <typename Config, typename Fn>
void ForEachInheritID(const Config& config, Fn fn) {
    if constexpr (requires { config.GetInheritInfos(); }) {
        for (const auto& [id, info] : config.GetInheritInfos()) fn(id);
    } else {
        Missing("GetInheritInfos");
    }
}

// Moves every node whose prerequisites are all bought from N to U.
template <typename Config>
void CheckInheritUlocked(Config& config) {
    if constexpr (requires { config.CheckInheritUlocked(); }) {
        config.CheckInheritUlocked();
    } else {
        Missing("CheckInheritUlocked");
    }
}

// Applies the effect of every bought node; the number of bought nodes.
template <typename Config>
int CalcInheritEffect(Config& config) {
    if constexpr (requires { config.CalcInheritEffect(); }) {
        return config.CalcInheritEffect();
    } else {
        Missing("CalcInheritEffect");
        return 0;
    }
}

}  // namespace InheritsCalls
