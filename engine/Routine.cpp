/*
 * Owns coroutine frames and links an awaited routine to its caller. The awaitables schedule
 * nothing themselves: each writes a RoutineWait into the suspended promise, with times as absolute
 * microsecond deadlines, for the code that resumes the handle.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace wf {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to learn its type. Nothing leaves this method, so the routine goes on to
        // final_suspend, and a caller awaiting it resumes normally.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Release();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

void Routine::Release() {
    if (handle_) handle_.destroy();
    handle_ = {};
}

void Routine::await_resume() noexcept {
    if (!handle_) return;
    // await_suspend stores a CoHandle here in type-erased form, so its address converts back to a
    // typed handle.
    auto caller = CoHandle::from_address(handle_.promise().continuation.address());
    if (caller) caller.promise().child = {};
}

void WaitForSeconds::await_suspend(Routine::CoHandle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::ScaledUntil, Time::ScaledMicros() + SecondsToMicros(seconds), {}};
}

void WaitForSecondsRealtime::await_suspend(Routine::CoHandle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::RealUntil, Time::UnscaledMicros() + SecondsToMicros(seconds), {}};
}

void NextFrame::await_suspend(Routine::CoHandle h) const noexcept { h.promise().wait = {}; }

void WaitUntil::await_suspend(Routine::CoHandle h) noexcept {
    h.promise().wait = {RoutineWait::Kind::Until, 0, std::move(predicate)};
}

}  // namespace wf
