#include "core/state/CheckAntiInfo.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/Log.h"

namespace {

// The first three parts of a dotted version as digit strings without leading
// zeros ("" is 0); nothing when one of them is not a decimal number.
std::optional<std::array<std::string_view, 3>> Parts(std::string_view text) {
    std::array<std::string_view, 3> parts{};
    size_t start = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (start > text.size()) break;  // fewer parts: the rest are 0
        const size_t dot = text.find('.', start);
        std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (part.empty()) return std::nullopt;
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
        part.remove_prefix(std::min(part.find_first_not_of('0'), part.size()));
        parts[i] = part;
        start = dot == std::string_view::npos ? text.size() + 1 : dot + 1;
    }
    return parts;
}

// Compares two digit strings without leading zeros: shorter is smaller.
int Compare(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace

bool CheckAntiInfo::IsNewer(const std::string& current, const std::string& newest) {
    const auto have = Parts(current);
    const auto offered = Parts(newest);
    if (!have || !offered) return false;
    for (size_t i = 0; i < have->size(); ++i) {
        const int order = Compare((*have)[i], (*offered)[i]);
        if (order != 0) return order < 0;
    }
    return false;
}

void CheckAntiInfo::MyDebug() const {
    wf::Log::Error("FlagAndroid:" + std::to_string(FlagAndroid) + ",VersionAndroid:" + VersionAndroid +
                   ",VersionAntiAndroid:" + VersionAntiAndroid + ",UrlAndroid:" + UrlAndroid +
                   ",FlagIos:" + std::to_string(FlagIos) + ",VersionIos:" + VersionIos +
                   ",VersionAntiIos:" + VersionAntiIos + ",UrlIos:" + UrlIos + ",SignInUrl:" + SignInUrl);
}
