// ServerClock: the server's idea of now and of the day. Days turn at midnight
// of the server's time zone; tests inject a clock they move by hand.
#pragma once

#include <cstdint>
#include <memory>

namespace wf::server {

struct ServerDay {
    int dayOfYear = 1;           // 1..366
    std::int64_t dayNumber = 0;  // days since 1970-01-01 in the server's time zone
};

class ServerClock {
public:
    virtual ~ServerClock() = default;
    // Unix seconds.
    virtual std::int64_t Now() const = 0;
    // Seconds east of UTC in the server's time zone at the moment `t`.
    virtual long UtcOffset(std::int64_t t) const = 0;

    ServerDay DayOf(std::int64_t t) const;
    ServerDay Today() const { return DayOf(Now()); }

    // Unix seconds of a wall-clock time in the server's time zone.
    std::int64_t FromLocal(int year, int month, int day, int hour, int minute, int second) const;

    // Days from 1970-01-01 to the given date (proleptic Gregorian calendar).
    static std::int64_t DaysFromCivil(int year, int month, int day);

    // The machine's clock and local time zone.
    static std::unique_ptr<ServerClock> System();
};

}  // namespace wf::server
