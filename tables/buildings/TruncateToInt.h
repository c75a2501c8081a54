// TruncateToInt: double to 32-bit int, truncating toward zero like a cast, but
// defined for every input: NaN gives 0 and values beyond the int range give
// its nearest end (a plain cast of those is undefined behaviour).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

inline int32_t TruncateToInt(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}
