// BuffType: the kind of a recipe. It picks the price factor and whether an
// unlocked recipe is listed in the recipe shop (Special ones are not).
#pragma once

#include <cstdint>

#include "core/state/EnumNames.h"

enum class BuffType : int32_t {
    Ordinary = 0,
    Biscuit = 1,
    Candle = 2,
    Coordination = 3,
    Special = 4,
};

template <>
struct EnumNames<BuffType> {
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "Ordinary"}, {1, "Biscuit"}, {2, "Candle"}, {3, "Coordination"}, {4, "Special"},
    };
};
