// Sequence: a tween made of tweens placed on one timeline. Append puts a tween
// after everything so far, Join starts it with the last one put in, Insert at a
// given time; intervals and callbacks take their places the same way. A parallel
// group is a sequence whose Append starts every tween at the beginning. The
// tweens given must be fresh (made this frame, not yet started): the sequence
// takes them from the manager; configure each before putting it in (the sequence
// places it by its length then). Start values are read when each first plays.
// A looping sequence restarts; its tweens play again from the values they started
// from, and their callbacks run on every pass. Yoyo loops apply to simple tweens only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace wf {

class Sequence : public Tween {
public:
    explicit Sequence(Handle<Object> target = {}, bool parallel = false);

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float atSeconds, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    bool IsParallel() const { return parallel_; }
    size_t Size() const { return entries_.size(); }

protected:
    void Apply(float) override {}
    void Render(double position, int loop) override;
    void Rewind() override;

private:
    struct Entry {
        double start;
        std::unique_ptr<Tween> tween;
    };
    bool CanChange() const;
    Sequence& Take(double start, Tween& tween);
    void Place(double start, std::unique_ptr<Tween> tween);
    void RenderEntries(double position);

    std::vector<Entry> entries_;  // by start time, then in the order put in
    double lastStart_ = 0;
    int renderedLoop_ = -1;
    bool parallel_;
};

}  // namespace wf
