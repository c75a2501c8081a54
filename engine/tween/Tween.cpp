/*
 * Carries a tween from its delay through its loops to completion. Step guards against re-entry and
 * calls GoTo, which turns elapsed time into a loop number and a position within that loop. GoTo
 * calls Begin on first play, then Render, which eases the position and calls Apply; the completion
 * callback comes last.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenManager.h"

namespace wf {

// The key keeps the target's address even after its death, which lets TargetGone tell a destroyed
// target from none.
Tween::Tween(Handle<Object> target, float duration)
    : target_(target), targetKey_(target.Get()), duration_(duration > 0 ? duration : 0) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? kForever : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(Handle<Object> target) {
    if (manager_ && !nested_) {
        manager_->Reindex(*this, target);
    } else {
        target_ = target;
        targetKey_ = target.Get();
    }
    return *this;
}

double Tween::TotalTime() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once, not per loop: delay 0.5, duration 1 and 3 loops give 3.5.
    return static_cast<double>(delay_) + duration_ * loops_;
}

bool Tween::IsActive() const { return !IsDone() && !TargetGone(); }

void Tween::Complete() {
    if (completed_ || killed_) return;
    if (running_) {
        // Asked from inside its own step (a callback of a child): finished once that step ends.
        finishAsked_ = true;
        return;
    }
    Step(time_, true);
}

void Tween::Step(double time, bool finish) {
    running_ = true;
    GoTo(time, finish);
    if (finishAsked_ && !completed_ && !killed_) GoTo(time_, true);
    finishAsked_ = false;
    running_ = false;
}

void Tween::GoTo(double time, bool finish) {
    if (killed_ || completed_) return;
    // Objects are destroyed between frames only, so a target alive here stays so until Render.
    if (TargetGone()) {
        lost_ = true;
        return;
    }
    time_ = time;
    double t = time - delay_;
    // Forcing the end skips whatever is left of the delay.
    if (t < 0 && !finish) return;
    if (t < 0) t = 0;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    bool forever = loops_ < 0;
    int loop = 0;
    double position = duration_;
    bool done = finish;
    if (duration_ <= 0) {
        loop = forever ? 0 : loops_ - 1;
        done = done || !forever;
    } else {
        double passes = std::floor(t / duration_);
        // With duration 2 and 3 loops, t = 5 is loop 2 at position 1; t = 6 makes 3 passes, so it
        // shows the end of loop 2 and completes.
        if (!forever && passes >= loops_) {
            loop = loops_ - 1;
            done = true;
        } else if (finish) {
            loop = forever ? static_cast<int>(passes) : loops_ - 1;
        } else {
            loop = static_cast<int>(passes);
            position = t - passes * duration_;
        }
    }
    Render(position, loop);
    if (!done || killed_ || completed_) return;
    // Set before the callback runs, so a Complete call from inside it does nothing.
    completed_ = true;
    if (onComplete_) onComplete_();
}

void Tween::Render(double position, int loop) {
    double p = duration_ > 0 ? position / duration_ : 1;
    // Odd loops run backwards, so a yoyo of 2 loops ends where it started.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) p = 1 - p;
    Apply(Evaluate(ease_, static_cast<float>(p)));
}

void Tween::Rewind() {
    // A killed tween or one that lost its target stays finished, as those flags are not cleared.
    completed_ = false;
    time_ = 0;
}

}  // namespace wf
