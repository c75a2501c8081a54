// Tweens: the builders of the usual tweens, each started at once in the tween
// manager of the current engine (for an object: of its own engine) and returned
// for configuring. Transform tweens target the GameObject; tweens through a
// setter target whatever handle is given (an empty handle: no target). The
// reference returned is for configuring at once: a tween is freed soon after it
// finishes, so keep its Id() to ask the manager about it later.
//     Sequence& s = Tweens::NewSequence();
//     s.Append(Tweens::Scale(*go, 1.05f, 0.1f)).Append(Tweens::Scale(*go, 1.0f, 0.2f));
//     Tweens::CompleteAll(*go);   // both scale tweens' sequence jumps to its end
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace wf {

class Tweens {
public:
    // Local position (as GameObject::LocalPosition reads it), whole or one axis.
    static ValueTween<Vec3>& LocalMove(GameObject& object, Vec3 to, float duration);
    static ValueTween<float>& LocalMoveX(GameObject& object, float x, float duration);
    static ValueTween<float>& LocalMoveY(GameObject& object, float y, float duration);
    static ValueTween<Vec3>& Scale(GameObject& object, Vec3 to, float duration);
    static ValueTween<Vec3>& Scale(GameObject& object, float to, float duration);  // every axis
    // Rotation about z, in degrees (no wrap-around: 0 to 720 turns twice).
    static ValueTween<float>& Rotate(GameObject& object, float degrees, float duration);

    // Any value through a getter and a setter.
    template <typename V>
    static ValueTween<V>& Value(Handle<Object> target, typename ValueTween<V>::Getter get,
                                typename ValueTween<V>::Setter set, V to, float duration) {
        return TweenManager::Current().Add(
            std::make_unique<ValueTween<V>>(target, std::move(get), std::move(set), to, duration));
    }

    // Types `text` letter by letter over `duration` (linear), rich-text tags whole
    // (see richtext::VisiblePrefix); `show` gets "" at once, then each new step once.
    static ValueTween<float>& Typing(Handle<Object> target, std::string text, float duration,
                                     std::function<void(const std::string&)> show);

    // Types `text` into the label over `duration` (linear) through its visible-character
    // count, so the layout is made once and letters never reflow; all shown at the end.
    static ValueTween<float>& Typing(Text& label, std::string text, float duration);
    // The alpha of an image or a text.
    static ValueTween<float>& Fade(Graphic& graphic, float alpha, float duration);
    // A slider's value; each step is a change its listeners hear.
    static ValueTween<float>& SliderValue(Slider& slider, float value, float duration);

    static Sequence& NewSequence(Handle<Object> target = {});
    static Sequence& NewParallel(Handle<Object> target = {});

    // On the current engine's manager (see TweenManager).
    static int CompleteAll(const Object& target);
    static int Kill(const Object& target);
    static void KillAll();

private:
    static TweenManager& ManagerOf(GameObject& object);
    static ValueTween<float>& LocalMoveAxis(GameObject& object, float Vec3::*axis, float to, float duration);
};

}  // namespace wf
