// Tween: something that changes over time towards an end state, owned by a
// TweenManager (or by the Sequence it was put into). A tween has a target (the
// object or component it animates; when that is destroyed the tween goes with it,
// without completing), a duration, a delay, an easing curve, loops and a
// completion callback. Tweens are made through the builders of Tweens.h and
// configured right away with the fluent setters:
//     Tweens::Scale(*go, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(2).OnComplete(done);
// Start values are read from the target when the tween starts (after its delay).
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/Handle.h"
#include "engine/tween/Easing.h"

namespace wf {

class TweenManager;
using TweenId = uint64_t;

// How a looping tween plays each next loop: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

class Tween {
public:
    // Tweens without an easing of their own use this one.
    static constexpr Ease kDefaultEase = Ease::OutQuad;
    static constexpr int kForever = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // Plays `loops` times; kForever (any negative) plays until killed or completed; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Runs on real time, unaffected by the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    // Runs once, when the tween reaches its end (also when completed early), never when killed.
    Tween& OnComplete(std::function<void()> callback);
    // What the tween belongs to, for CompleteAll/Kill of the manager; an empty handle: nothing.
    Tween& SetTarget(Handle<Object> target);

    TweenId Id() const { return id_; }
    const Handle<Object>& Target() const { return target_; }
    bool HasTarget() const { return targetKey_ != nullptr; }
    double Duration() const { return duration_; }
    float Delay() const { return delay_; }
    Ease GetEase() const { return ease_; }
    int Loops() const { return loops_; }
    bool IsUnscaled() const { return unscaled_; }
    // Seconds since the tween was started, its delay included.
    double Elapsed() const { return time_; }
    // Delay plus all loops; infinity when looping forever.
    double TotalTime() const;
    bool IsComplete() const { return completed_; }
    bool IsKilled() const { return killed_; }
    // Neither complete nor killed nor bereft of its target.
    bool IsActive() const;

    // Jumps to the end (the end of the current loop when looping forever), running the
    // completion callback. Nothing for a finished tween.
    void Complete();
    // Stops where it stands; the callback does not run.
    void Kill() { killed_ = true; }

protected:
    Tween(Handle<Object> target, float duration);

    // Called once, when the tween first plays (after its delay): read start values here.
    virtual void Begin() {}
    // Shows progress `t` (eased, 0 at the start and 1 at the end of a loop).
    virtual void Apply(float t) = 0;
    // Shows the state at `position` seconds into loop number `loop` (never after the
    // target is gone). The default eases, plays yoyo loops backwards and calls Apply.
    virtual void Render(double position, int loop);
    // Makes a finished tween playable again from its start (a sequence's next loop);
    // start values already read are kept.
    virtual void Rewind();

    void SetDuration(double seconds) { duration_ = seconds; }
    bool TargetGone() const { return HasTarget() && !target_.IsAlive(); }
    TweenManager* Manager() const { return manager_; }
    // Moves to `time` seconds since the start; `finish` forces the end.
    void GoTo(double time, bool finish = false);
    friend class Sequence;

private:
    friend class TweenManager;

    // Finished, killed or known to have lost its target: the manager may free it.
    bool IsDone() const { return completed_ || killed_ || lost_; }
    // Runs GoTo guarded against re-entry from its own callbacks.
    void Step(double time, bool finish);

    TweenManager* manager_ = nullptr;
    TweenId id_ = 0;
    Handle<Object> target_;
    const Object* targetKey_ = nullptr;
    double duration_ = 0;  // double: a sequence's parts add up exactly
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    bool unscaled_ = false;
    std::function<void()> onComplete_;

    double time_ = 0;
    bool begun_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool lost_ = false;    // its target was found destroyed
    bool nested_ = false;  // owned by a sequence
    bool running_ = false;
    bool finishAsked_ = false;
};

}  // namespace wf
