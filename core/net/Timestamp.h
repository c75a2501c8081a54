// Timestamp: the server clock. Between syncs it runs on the local real-time
// clock (not the game's time scale): server seconds at the last sync plus the
// whole seconds run since then.
#pragma once

#include <cstdint>

#include "engine/Time.h"

class Timestamp {
public:
    int Times = 0;        // server Unix seconds at the last sync
    float RunTimer = 0;   // real run time in seconds at the last sync
    int DayOfYear = 0;    // server day of the year at the last sync

    // Server seconds now. Both run times are single-precision, as stored; the
    // difference is truncated toward zero.
    int GetTime() const {
        const float now = static_cast<float>(wf::Time::RealtimeSinceStartup());
        return Times + static_cast<int>(now - RunTimer);
    }
};
