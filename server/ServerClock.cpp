/*
 * Turns Unix seconds into local day numbers, and wall-clock times into Unix seconds, by integer
 * calendar arithmetic, asking the platform just for the time and the zone's offset.
 */
#include "server/ServerClock.h"

#include <ctime>

namespace wf::server {

namespace {

// Days from 1970-01-01 to the first of January of `year` (proleptic Gregorian).
std::int64_t DaysToYear(std::int64_t year) {
    // Leap days are counted to the end of the year before: for 1973, y is 1972, so 365 * 3 plus
    // 493 - 492 gives 1096.
    std::int64_t y = year - 1;
    return 365 * (y - 1969) + (y / 4 - 1969 / 4) - (y / 100 - 1969 / 100) + (y / 400 - 1969 / 400);
}

// Rounds toward minus infinity, where C++ division rounds toward zero: one second before 1970 is
// day -1, not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

class SystemClock final : public ServerClock {
public:
    std::int64_t Now() const override { return static_cast<std::int64_t>(std::time(nullptr)); }
    long UtcOffset(std::int64_t t) const override {
        std::time_t tt = static_cast<std::time_t>(t);
        std::tm local{};
        localtime_r(&tt, &local);
        return local.tm_gmtoff;
    }
};

}  // namespace

ServerDay ServerClock::DayOf(std::int64_t t) const {
    ServerDay day;
    day.dayNumber = FloorDiv(t + UtcOffset(t), 86400);
    // The loop walks up from this estimate: day 365 starts at 1970 and ends as day 1 of 1971.
    std::int64_t year = 1970 + FloorDiv(day.dayNumber, 366);  // never past the real year
    while (DaysToYear(year + 1) <= day.dayNumber) ++year;
    day.dayOfYear = static_cast<int>(day.dayNumber - DaysToYear(year) + 1);
    return day;
}

// `month` is 1 to 12; the leap day counts from March on.
std::int64_t ServerClock::DaysFromCivil(int year, int month, int day) {
    static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return DaysToYear(year) + kBefore[month - 1] + (leap && month > 2 ? 1 : 0) + day - 1;
}

std::int64_t ServerClock::FromLocal(int year, int month, int day, int hour, int minute, int second) const {
    std::int64_t local = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    // The offset belongs to the moment itself: guess it, then correct once (enough across a DST change).
    std::int64_t t = local - UtcOffset(local);
    return local - UtcOffset(t);
}

std::unique_ptr<ServerClock> ServerClock::System() { return std::make_unique<SystemClock>(); }

}  // namespace wf::server
