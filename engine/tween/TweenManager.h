// TweenManager: owns the running tweens of one engine and advances them once per
// frame (the engine's PostUpdate phase), each on scaled or real time. Tweens are
// indexed by target, so completing or killing everything on one object is cheap
// and exact; a tween whose target has been destroyed is dropped without
// completing. Tweens made during a frame's update first move in the next one.
// Finished tweens are freed at the end of the manager's next update, never
// during one, so a callback may kill, complete or start tweens freely.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/Tween.h"

namespace wf {

class Engine;

class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of `engine`, made on first use and driven by its frames; it lives as long as the engine.
    static TweenManager& For(Engine& engine);
    // The manager of Engine::Current(). Without an engine: a manager nothing drives (error line).
    static TweenManager& Current();

    // Takes a new tween; it starts with the next update.
    template <typename T>
    T& Add(std::unique_ptr<T> tween) {
        T& ref = *tween;
        Adopt(std::unique_ptr<Tween>(std::move(tween)));
        return ref;
    }

    // Advances every tween by the frame's scaled or real seconds.
    void Update(float scaledSeconds, float unscaledSeconds);

    // Brings every tween of `target` to its end, running callbacks; returns how many.
    int CompleteAll(const Object* target);
    // Stops every tween of `target` where it stands, no callbacks; returns how many.
    int Kill(const Object* target);
    // Stops every tween, no callbacks.
    void KillAll();
    bool Kill(TweenId id);
    bool IsActive(TweenId id) const;
    // Tweens playing or waiting to start (finished ones not yet freed excluded).
    size_t ActiveCount() const;
    size_t ActiveCount(const Object* target) const;

private:
    friend class Tween;
    friend class Sequence;

    void Adopt(std::unique_ptr<Tween> tween);
    // Hands a tween made this frame, not yet started, to a sequence; nullptr (error line) otherwise.
    std::unique_ptr<Tween> Release(Tween& tween);
    void Reindex(Tween& tween, Handle<Object> target);
    void Index(Tween& tween);
    void Unindex(Tween& tween);
    std::vector<Tween*> TweensOf(const Object* target) const;
    void Sweep();

    std::vector<std::unique_ptr<Tween>> active_;
    std::vector<std::unique_ptr<Tween>> pending_;  // made since the last update began
    std::unordered_map<const Object*, std::vector<Tween*>> byTarget_;
    TweenId nextId_ = 1;
    bool updating_ = false;
};

}  // namespace wf
