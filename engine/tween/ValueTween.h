// ValueTween: moves one value (float, Vec2, Vec3 or Color) from its start to an
// end value through a setter. The start is read through the getter when the tween
// first plays, unless From gave one.
#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace wf {

inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Interpolate(Vec2 a, Vec2 b, float t) { return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t)}; }
inline Vec3 Interpolate(Vec3 a, Vec3 b, float t) {
    return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t), Interpolate(a.z, b.z, t)};
}
inline Color Interpolate(Color a, Color b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}

template <typename V>
class ValueTween : public Tween {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;

    ValueTween(Handle<Object> target, Getter get, Setter set, V to, float duration)
        : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

    // Starts from `from` instead of the value read when the tween begins.
    ValueTween& From(V from) {
        from_ = from;
        hasFrom_ = true;
        return *this;
    }
    const V& StartValue() const { return from_; }
    const V& EndValue() const { return to_; }

protected:
    void Begin() override {
        if (!hasFrom_ && get_) from_ = get_();
    }
    void Apply(float t) override {
        if (set_) set_(Interpolate(from_, to_, t));
    }

private:
    Getter get_;
    Setter set_;
    V from_{};
    V to_;
    bool hasFrom_ = false;
};

}  // namespace wf
