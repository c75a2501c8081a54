// Timestamp: the server clock. It holds the server's Unix seconds and day of
// the year at the last sync and the application's real run time at that
// moment; between syncs it runs on the local real-time clock (unscaled, so
// the game's time scale never moves it).
#pragma once

#include <cstdint>
#include <string_view>

class Timestamp {
public:
    // 64-bit in memory, so that end stamps computed from it never wrap.
    int64_t Times = 0;
    float RunTimer = 0;
    int32_t DayOfYear = 0;

    // Server seconds now: Times plus the whole seconds run since the sync.
    int64_t GetTime() const;
    int64_t GetTime(float runTimeNow) const;

    // The clock reply "seconds,dayOfYear": a first field that reads as a
    // 32-bit integer sets Times and RunTimer together, then a second field that
    // reads sets DayOfYear; further fields are ignored. False (nothing changed)
    // when the first field does not read.
    bool Resync(std::string_view reply);
    bool Resync(std::string_view reply, float runTimeNow);

    // An account reply's own time and day.
    void Set(int32_t times, int32_t dayOfYear);
    void Set(int32_t times, int32_t dayOfYear, float runTimeNow);

    // The engine's real time since start-up, as the clock reads it.
    static float RunTimeNow();
};
