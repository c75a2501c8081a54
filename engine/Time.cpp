/*
 * Keeps engine time in one global state, in whole microseconds that become seconds only when read.
 * Reset picks the clock and starts from zero; BeginFrame then samples it and sets the deltas and
 * totals, which the getters return unchanged until the next call. RealtimeSinceStartup instead
 * asks the clock each time.
 */
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace wf {

namespace {
struct TimeState {
    Clock* clock = nullptr;
    int64_t startMicros = 0;
    int64_t lastMicros = 0;
    int64_t unscaledMicros = 0;
    int64_t scaledMicros = 0;
    int64_t unscaledDeltaMicros = 0;
    int64_t scaledDeltaMicros = 0;
    int64_t frameCount = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
};
TimeState g_time;
}  // namespace

int64_t SecondsToMicros(double seconds) { return std::llround(seconds * 1e6); }

int64_t SystemClock::NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
}

void SystemClock::SleepUntil(int64_t micros) {
    int64_t wait = micros - NowMicros();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
}

void ManualClock::Advance(double seconds) { now_ += SecondsToMicros(seconds); }

float Time::DeltaTime() { return static_cast<float>(g_time.scaledDeltaMicros) / 1e6f; }
float Time::UnscaledDeltaTime() { return static_cast<float>(g_time.unscaledDeltaMicros) / 1e6f; }
double Time::ScaledTime() { return static_cast<double>(g_time.scaledMicros) / 1e6; }
double Time::UnscaledTime() { return static_cast<double>(g_time.unscaledMicros) / 1e6; }
double Time::RealtimeSinceStartup() {
    if (!g_time.clock) return 0;
    return static_cast<double>(g_time.clock->NowMicros() - g_time.startMicros) / 1e6;
}
int64_t Time::FrameCount() { return g_time.frameCount; }
float Time::TimeScale() { return g_time.timeScale; }
// The test is for positive values, so NaN ends up as 0 just as a negative scale does.
void Time::SetTimeScale(float scale) { g_time.timeScale = scale > 0 ? scale : 0; }
float Time::MaximumDeltaTime() { return g_time.maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { g_time.maximumDeltaTime = seconds > 0 ? seconds : 0; }
int64_t Time::ScaledMicros() { return g_time.scaledMicros; }
int64_t Time::UnscaledMicros() { return g_time.unscaledMicros; }

void Time::Reset(Clock* clock) {
    // Also puts the time scale and the delta cap back to their defaults.
    g_time = TimeState{};
    g_time.clock = clock;
    if (clock) g_time.startMicros = g_time.lastMicros = clock->NowMicros();
}

void Time::BeginFrame() {
    TimeState& t = g_time;
    // Without a clock no time passes, but frames are still counted.
    int64_t now = t.clock ? t.clock->NowMicros() : t.lastMicros;
    t.unscaledDeltaMicros = std::max<int64_t>(0, now - t.lastMicros);
    t.lastMicros = now;
    t.unscaledMicros = now - t.startMicros;
    // Only scaled time is capped. After a 1 s frame at scale 0.5 with the default cap, unscaled
    // time gains 1000000, while scaled time gains 333333 * 0.5, rounded to 166667.
    int64_t capped = std::min(t.unscaledDeltaMicros, SecondsToMicros(t.maximumDeltaTime));
    t.scaledDeltaMicros = std::llround(static_cast<double>(capped) * static_cast<double>(t.timeScale));
    t.scaledMicros += t.scaledDeltaMicros;
    ++t.frameCount;
}

}  // namespace wf
