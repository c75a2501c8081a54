/*
 * Keeps server time by remembering a server second together with the local run time at which it
 * was learnt, then adding the run time elapsed since. Resync and Set move both values together,
 * since changing one alone would shift the clock. The overloads without a run time pass in the
 * current one.
 */
#include "core/net/Timestamp.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/Time.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A whole decimal number with an optional sign, white space allowed around it.
std::optional<int32_t> ReadInt32(std::string_view field) {
    while (!field.empty() && IsSpace(field.front())) field.remove_prefix(1);
    while (!field.empty() && IsSpace(field.back())) field.remove_suffix(1);
    // from_chars accepts a minus but no plus, so the plus is removed here. Requiring a digit next
    // rejects "+-5", which would otherwise read as -5.
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
        if (field.empty() || field.front() < '0' || field.front() > '9') return std::nullopt;
    }
    int32_t value = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // An empty field, trailing text as in "12x" and a value outside 32 bits all fail.
    if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

}  // namespace

float Timestamp::RunTimeNow() { return static_cast<float>(wf::Time::RealtimeSinceStartup()); }

int64_t Timestamp::GetTime() const { return GetTime(RunTimeNow()); }

int64_t Timestamp::GetTime(float runTimeNow) const {
    const float elapsed = runTimeNow - RunTimer;
    // With Times 1000 and RunTimer 10, a call at 12.9 gives 1000 + 2 = 1002.
    return Times + static_cast<int64_t>(std::trunc(elapsed));
}

bool Timestamp::Resync(std::string_view reply) { return Resync(reply, RunTimeNow()); }

bool Timestamp::Resync(std::string_view reply, float runTimeNow) {
    const size_t comma = reply.find(',');
    const std::optional<int32_t> times = ReadInt32(reply.substr(0, comma));
    if (!times) return false;
    Times = *times;
    RunTimer = runTimeNow;
    if (comma != std::string_view::npos) {
        std::string_view rest = reply.substr(comma + 1);
        // An unreadable day keeps the old one, and the call still succeeds.
        if (std::optional<int32_t> day = ReadInt32(rest.substr(0, rest.find(',')))) DayOfYear = *day;
    }
    return true;
}

void Timestamp::Set(int32_t times, int32_t dayOfYear) { Set(times, dayOfYear, RunTimeNow()); }

void Timestamp::Set(int32_t times, int32_t dayOfYear, float runTimeNow) {
    Times = times;
    RunTimer = runTimeNow;
    DayOfYear = dayOfYear;
}
