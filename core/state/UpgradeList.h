// UpgradeList: the ordered id list of a mini-game, season or festival (its
// recipes, rebirth nodes and achievements), walked by position.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/state/EnumNames.h"
#include "engine/OrderedMap.h"

// What an entry of an object's id list is.
enum class UpgradeType : int32_t {
    Buff = 0,
    Inherit = 1,
    Achievement = 2,
};

template <>
struct EnumNames<UpgradeType> {
    static constexpr std::pair<int, std::string_view> entries[] = {{0, "Buff"}, {1, "Inherit"}, {2, "Achievement"}};
};

// An ordered id list; walked by position.
using UpgradeList = wf::OrderedMap<int, UpgradeType>;
