// Time: the frame clock of the engine, read through static accessors (one engine
// runs at a time). Scaled time advances by the real frame time times TimeScale()
// (0 stops it), each frame's scaled step capped at MaximumDeltaTime(); unscaled
// time is real time since the engine started. Every value is fixed at the start of
// a frame, from an injected Clock: tests use a ManualClock and step it exactly.
// Internally time is kept in whole microseconds so that waits compare exactly.
// Constructing an Engine resets it all (time scale 1, frame 0).
#pragma once

#include <chrono>
#include <cstdint>

namespace wf {

// Source of real time in microseconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowMicros() = 0;
    // Waits until `micros`; the main loop uses it to hold the target frame rate.
    virtual void SleepUntil(int64_t micros) = 0;
};

class SystemClock : public Clock {
public:
    int64_t NowMicros() override;
    void SleepUntil(int64_t micros) override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A clock that only moves when told to: tests advance it frame by frame.
class ManualClock : public Clock {
public:
    int64_t NowMicros() override { return now_; }
    void SleepUntil(int64_t micros) override {
        if (micros > now_) now_ = micros;
    }
    void Advance(double seconds);
    void AdvanceMicros(int64_t micros) { now_ += micros; }

private:
    int64_t now_ = 0;
};

// Seconds to whole microseconds, rounded to nearest.
int64_t SecondsToMicros(double seconds);

class Time {
public:
    // Scaled seconds of this frame (0 while the time scale is 0).
    static float DeltaTime();
    // Real seconds between this frame and the previous one.
    static float UnscaledDeltaTime();
    // Scaled seconds since the engine started, at the start of this frame.
    static double ScaledTime();
    // Real seconds since the engine started, at the start of this frame.
    static double UnscaledTime();
    // Real seconds since the engine started, read from the clock now.
    static double RealtimeSinceStartup();
    // Frames begun so far (1 during the first frame, 0 before it).
    static int64_t FrameCount();

    static float TimeScale();
    // Negative scales count as 0.
    static void SetTimeScale(float scale);
    // Cap of one frame's scaled step (default 1/3 s), so a long stall does not become one huge step.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Exact views for waits and delayed destroys.
    static int64_t ScaledMicros();
    static int64_t UnscaledMicros();

private:
    friend class Engine;
    static void Reset(Clock* clock);
    static void BeginFrame();
};

}  // namespace wf
