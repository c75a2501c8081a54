// ToolsManager: local dates, weekdays and the game's day number. Seconds are
// 64-bit throughout, so dates past 2038 and before 1970 stay right.
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "core/tools/ToolsManager.h"
#include "engine/Log.h"

namespace {

// Null means that the device clock is used.
int64_t (*g_Now)() = nullptr;

int64_t DeviceNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The current time is read through here for the timestamp, the day of the year and the weekday, so
// a clock that is set moves them together.
int64_t NowSeconds() { return g_Now ? g_Now() : DeviceNow(); }

LocalDateTime ToLocal(int64_t seconds, int millisecond) {
    LocalDateTime out;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // Comparing back catches a time_t too narrow for the value, and localtime_r returns null when
    // the year does not fit its field. Either way the caller gets a default LocalDateTime after
    // the warning.
    if (static_cast<int64_t>(t) != seconds || !localtime_r(&t, &tm)) {
        wf::Log::Warning("GetTime:" + std::to_string(seconds));
        return out;
    }
    // tm_year counts from 1900; it is widened before the addition so that the sum cannot overflow
    // an int.
    out.Year = static_cast<int64_t>(tm.tm_year) + 1900;
    out.Month = tm.tm_mon + 1;
    out.Day = tm.tm_mday;
    out.Hour = tm.tm_hour;
    out.Minute = tm.tm_min;
    out.Second = tm.tm_sec;
    out.Millisecond = millisecond;
    // The weekday stays as the C library gives it, 0 for Sunday to 6 for Saturday, while the month
    // and the day of the year are moved from a zero base to a base of one.
    out.DayOfWeek = tm.tm_wday;
    out.DayOfYear = tm.tm_yday + 1;
    return out;
}

}  // namespace

LocalDateTime ToolsManager::GetTime(int64_t TimeStamp, bool AccurateToMilliseconds) {
    // The flag also sets the unit of `TimeStamp`: whole seconds when false, milliseconds when
    // true.
    if (!AccurateToMilliseconds) return ToLocal(TimeStamp, 0);
    // Floor division, so that -1 ms is the last millisecond before the epoch.
    int64_t seconds = TimeStamp / 1000;
    int64_t millis = TimeStamp % 1000;
    // C++ division rounds toward zero, so -1 gives 0 seconds and -1 ms; the correction turns that
    // into second -1 and 999 ms.
    if (millis < 0) {
        millis += 1000;
        seconds -= 1;
    }
    return ToLocal(seconds, static_cast<int>(millis));
}

std::string ToolsManager::GetDateString(int64_t timestamp) {
    const LocalDateTime t = GetTime(timestamp, false);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.Year, t.Month, t.Day, t.Hour,
                       t.Minute, t.Second);
}

LocalDateTime ToolsManager::ConvertLongToDateTime2(int64_t timeStamp) {
    return GetTime(timeStamp, false);
}

int64_t ToolsManager::ConvertDateTimeToLong2() {
    const int64_t now = NowSeconds();
    // A clock set before 1970 reads as 0, so callers never get a negative timestamp.
    return now < 0 ? 0 : now;
}

int ToolsManager::DeviceDayOfYear() { return ConvertLongToDateTime2(NowSeconds()).DayOfYear; }

int ToolsManager::GetWeekFirstDayMon() { return ConvertLongToDateTime2(NowSeconds()).DayOfWeek; }

std::string ToolsManager::GetWeekFirstDayMonToString() {
    // The order starts with Sunday to match the weekday number that indexes it.
    static const char* const kNames[] = {"星期日", "星期一", "星期二", "星期三",
                                         "星期四", "星期五", "星期六"};
    return kNames[GetWeekFirstDayMon()];
}

// Passing null goes back to the device clock.
void ToolsManager::SetClock(int64_t (*now)()) { g_Now = now; }
