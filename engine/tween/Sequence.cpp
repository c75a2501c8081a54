/*
 * Plays a set of tweens on one timeline by moving each to its own local time. Tweens and callbacks
 * are added through Place, which keeps the entries in start order and stretches the duration; this
 * is allowed only until the sequence has moved. While playing, Render handles the change of loop
 * and the sequence's own easing, then RenderEntries steps the children.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/tween/TweenManager.h"

namespace wf {

namespace {
// A point on a sequence's timeline that only runs its callback.
class CallbackTween : public Tween {
public:
    // Zero length makes it complete on the first step that reaches it, which runs the callback.
    explicit CallbackTween(std::function<void()> callback) : Tween({}, 0) { OnComplete(std::move(callback)); }

protected:
    void Apply(float) override {}
};
}  // namespace

Sequence::Sequence(Handle<Object> target, bool parallel) : Tween(target, 0), parallel_(parallel) {
    // The default ease would bend the whole timeline on top of each child's own easing.
    SetEase(Ease::Linear);
}

bool Sequence::CanChange() const {
    // The time test covers a sequence still waiting out its delay: not begun, yet already moving.
    if (!begun_ && time_ == 0 && IsActive()) return true;
    Log::Error("Sequence: a sequence that has started cannot change");
    return false;
}

void Sequence::Place(double start, std::unique_ptr<Tween> tween) {
    // An endless child has an infinite TotalTime, which would make the sequence's duration
    // infinite too.
    if (tween->Loops() < 0) {
        Log::Error("Sequence: a tween looping forever plays once inside a sequence");
        tween->SetLoops(1, tween->loopType_);
    }
    if (!HasTarget() && tween->HasTarget()) SetTarget(tween->Target());
    double end = start + tween->TotalTime();
    SetDuration(std::max(Duration(), end));
    lastStart_ = start;
    // upper_bound goes past equal starts, so a new entry at 1 lands after those already at 1.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), start, [](double s, const Entry& e) { return s < e.start; });
    entries_.insert(at, Entry{start, std::move(tween)});
}

Sequence& Sequence::Take(double start, Tween& tween) {
    if (&tween == this || !CanChange()) return *this;
    if (!Manager()) {
        Log::Error("Sequence: make sequences through Tweens so that they have a manager");
        return *this;
    }
    if (auto owned = Manager()->Release(tween)) Place(start > 0 ? start : 0, std::move(owned));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween) { return Take(atSeconds, tween); }

Sequence& Sequence::Append(Tween& tween) { return Take(parallel_ ? 0 : Duration(), tween); }

Sequence& Sequence::Join(Tween& tween) { return Take(lastStart_, tween); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanChange() || !(seconds > 0)) return *this;
    SetDuration(parallel_ ? std::max<double>(Duration(), seconds) : Duration() + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (!CanChange()) return *this;
    Place(parallel_ ? 0 : Duration(), std::make_unique<CallbackTween>(std::move(callback)));
    return *this;
}

void Sequence::Render(double position, int loop) {
    if (loop != renderedLoop_) {
        if (renderedLoop_ >= 0) {
            // Finish the pass that just ended (its last callbacks included), then replay.
            RenderEntries(Duration());
            for (auto& e : entries_) e.tween->Rewind();
        }
        renderedLoop_ = loop;
    }
    double p = position;
    if (GetEase() != Ease::Linear && Duration() > 0) {
        // With InQuad, 2 seconds into a 4 second sequence shows the timeline at 0.25 * 4 = 1
        // second.
        p = static_cast<double>(Evaluate(GetEase(), static_cast<float>(position / Duration()))) * Duration();
    }
    RenderEntries(p);
}

void Sequence::RenderEntries(double position) {
    for (auto& e : entries_) {
        if (IsKilled()) return;  // a callback killed the sequence
        Tween& t = *e.tween;
        double local = position - e.start;
        if (local < 0 || t.IsComplete()) continue;
        double total = t.TotalTime();
        // Time is capped at the child's length: a 0.3 second tween placed at 1 gets GoTo(0.3,
        // true) when the position is 1.5.
        t.GoTo(std::min(local, total), local >= total);
    }
}

void Sequence::Rewind() {
    Tween::Rewind();
    // With no loop marked as shown, the next Render starts afresh instead of first finishing the
    // old pass.
    renderedLoop_ = -1;
    for (auto& e : entries_) e.tween->Rewind();
}

}  // namespace wf
