// ToolsManager: random draws, version numbers, the shop's price order and
// small string helpers.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A decimal integer with an optional sign and surrounding blanks.
std::optional<int64_t> ParseInteger(std::string_view piece) {
    while (!piece.empty() && IsBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsBlank(piece.back())) piece.remove_suffix(1);
    // from_chars accepts a leading minus but no plus, so the plus is taken off by hand.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return std::nullopt;
    int64_t value = 0;
    const auto res = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece has to be used up: "12a" stops at the 'a' and is refused, and a number too
    // large for 64 bits comes back with an error code.
    if (res.ec != std::errc() || res.ptr != piece.data() + piece.size()) return std::nullopt;
    return value;
}

// Stable price order; a price that is not a number goes last.
std::vector<const std::pair<int, ContentItem>*> ByPrice(const wf::OrderedMap<int, ContentItem>& dic) {
    // The entries are pointers into `dic`, which spares copying the items; they hold only while
    // `dic` lives and is not changed.
    std::vector<const std::pair<int, ContentItem>*> entries;
    entries.reserve(dic.size());
    for (const auto& entry : dic) entries.push_back(&entry);
    std::stable_sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) {
        const double x = a->second.BuyCoin, y = b->second.BuyCoin;
        // A NaN compares false with everything, which would break the strict ordering stable_sort
        // needs. Here a NaN is never less, and a number is less than a NaN, so prices 5, NaN, 3
        // come out as 3, 5, NaN, and several NaNs keep their order.
        if (std::isnan(x)) return false;
        return std::isnan(y) || x < y;
    });
    return entries;
}

// Adds to `refDic` in rising price order without emptying it first. A key that TryAdd turns down
// is logged and the loop goes on with the next; `make` turns the item into the stored value.
template <typename V, typename Make>
void AddSorted(const wf::OrderedMap<int, ContentItem>& dic, wf::OrderedMap<int, V>& refDic,
               Make make) {
    for (const auto* entry : ByPrice(dic)) {
        if (!refDic.TryAdd(entry->first, make(entry->second))) {
            wf::Log::Warning("DictonarySort:" + std::to_string(entry->first));
        }
    }
}

}  // namespace

int ToolsManager::GetRandom(int min, int max) {
    // An empty or reversed range gives `min` without drawing a number.
    if (max <= min) return min;
    return wf::Random::Shared().Range(min, max);
}

float ToolsManager::GetRandom(float min, float max) {
    // Written as a negation so that a NaN bound, which fails the comparison, also ends here and
    // gives `min`.
    if (!(max > min)) return min;
    return wf::Random::Shared().Range(min, max);
}

// One draw picks the sign, a second the size. The sign of `negative` does not matter, as -5 and 5
// both give a magnitude of 5; a `positive` of zero or less makes that branch return 0.
int ToolsManager::GetRandomPN(int positive, int negative) {
    const int k = GetRandom(1, 101);
    if (k < 50) return GetRandom(0, positive);
    // The absolute value of INT_MIN does not fit an int and std::abs would be undefined for it, so
    // the largest int stands in.
    const int magnitude = negative == INT_MIN ? INT_MAX : std::abs(negative);
    return -GetRandom(0, magnitude);
}

// Weighs up to three dotted pieces into one comparable number: "1.2.3" gives 100000 + 2000 + 30 =
// 102030, and "1.2" gives 102000. Pieces after the third are not read. An empty text has one empty
// piece and therefore gives nullopt.
std::optional<int64_t> ToolsManager::GetStringToNum(std::string_view value) {
    static constexpr int64_t kWeights[] = {100000, 1000, 10};
    int64_t sum = 0;
    size_t start = 0;
    for (int64_t weight : kWeights) {
        if (start > value.size()) break;  // fewer than three pieces
        const size_t dot = value.find('.', start);
        const std::string_view piece =
            value.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // After the last piece `start` goes one past the size, which ends the loop. A trailing dot
        // leaves it equal to the size instead, so "1.2." still has an empty third piece and is
        // refused.
        start = dot == std::string_view::npos ? value.size() + 1 : dot + 1;
        const std::optional<int64_t> number = ParseInteger(piece);
        int64_t term = 0;
        // The builtins return true on overflow, so a piece too large for its weight gives nullopt
        // and not a wrapped sum.
        if (!number || __builtin_mul_overflow(*number, weight, &term) ||
            __builtin_add_overflow(sum, term, &sum)) {
            wf::Log::Warning("GetStringToNum:" + std::string(value) + ",piece:" + std::string(piece));
            return std::nullopt;
        }
    }
    return sum;
}

void ToolsManager::DictonarySort(const wf::OrderedMap<int, ContentItem>& dic,
                                 wf::OrderedMap<int, ContentItem>& refDic) {
    AddSorted(dic, refDic, [](const ContentItem& item) { return item; });
}

void ToolsManager::DictonarySort(const wf::OrderedMap<int, ContentItem>& dic,
                                 wf::OrderedMap<int, int>& refDic) {
    // This overload keeps just the keys in price order; the value stored for each is 0.
    AddSorted(dic, refDic, [](const ContentItem&) { return 0; });
}

bool ToolsManager::CheckString(std::string_view str, std::string_view checkStr) {
    // An empty `checkStr` is found in any text, so it gives true.
    return str.find(checkStr) != std::string_view::npos;
}

// The separator stands between elements and is not escaped: "a" and "b" give "a|b", which a single
// element "a|b" gives too. An empty list and a list of one empty text both give "".
std::string ToolsManager::ArrToString(const std::vector<std::string>& arr) {
    std::string out;
    for (size_t i = 0; i < arr.size(); ++i) {
        if (i > 0) out += '|';
        out += arr[i];
    }
    return out;
}

std::vector<std::string> ToolsManager::StringToArr(std::string_view str) { return Split(str, '|'); }
