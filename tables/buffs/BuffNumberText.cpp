/*
 * Reads number texts with from_chars, which ignores the locale; a text with leftover characters,
 * such as "5x", logs and gives 0.
 */
#include "tables/buffs/BuffNumberText.h"

#include <charconv>
#include <string>

#include "engine/Log.h"

double ParseBuffNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        wf::Log::Error("number:" + std::string(text));
        return 0;
    }
    return value;
}
