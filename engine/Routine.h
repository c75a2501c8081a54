// Routine: a C++20 coroutine run by the engine on behalf of a component.
//
//   wf::Routine Blink() {
//       co_await wf::WaitForSeconds(0.5);          // scaled time
//       co_await wf::WaitForSecondsRealtime(1);    // real time
//       co_await wf::NextFrame();
//       co_await wf::WaitUntil([&] { return request->done; });
//       co_await Fade();                           // another Routine, run to its end
//   }
//   RoutineId id = StartRoutine(Blink());          // inside a component
//
// A started routine runs at once up to its first wait, then is resumed by the
// engine at most once per frame, on the main thread, after the components'
// updates. It ends with its component: when the component is destroyed or its
// object stops being active in the hierarchy (disabling only the component does
// not stop it). A routine that throws is logged and ended.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace wf {

using RoutineId = uint64_t;

// What a suspended routine waits for; set by the awaitables below.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledUntil, RealUntil, Until };
    Kind kind = Kind::NextFrame;
    int64_t untilMicros = 0;
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;  // sub-routine being awaited
        std::coroutine_handle<> continuation;       // caller resumed when this one ends

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                std::coroutine_handle<> next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using CoHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(CoHandle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return !handle_ || handle_.done(); }
    CoHandle GetHandle() const { return handle_; }
    // Destroys the coroutine frame (its locals with it).
    void Release();

    // Awaiting a routine inside another one runs it as part of the caller.
    bool await_ready() const noexcept { return IsDone(); }
    std::coroutine_handle<> await_suspend(CoHandle caller) noexcept {
        handle_.promise().continuation = caller;
        caller.promise().child = handle_;
        return handle_;
    }
    void await_resume() noexcept;

private:
    CoHandle handle_;
};

// Resumes once the scaled time has advanced by `seconds` (never while the time scale is 0).
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes once the real time has advanced by `seconds`, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first frame in which `predicate` answers true (asked once per frame, after
// the updates); goes straight on when it answers true already.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::CoHandle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace wf
