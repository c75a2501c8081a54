/*
 * Wraps a property in a getter and a setter, makes a tween of the two and hands it to a manager,
 * whose updates then drive it. The start value is read when the tween begins, not when it is
 * built, so a later step of a sequence starts from where the earlier ones left the object. The
 * lambdas hold raw pointers, so the tween's target must be the object they touch: that ties the
 * tween's life to it. Typing differs in that it starts from a given 0 and blanks the shown text at
 * once.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/RichText.h"

namespace wf {

namespace {
// Moves the object's local position to `p` through its anchored position, which
// differs from the local position by an offset fixed by the parent's rectangle.
void SetLocalPosition(GameObject& object, Vec3 p) {
    Vec3 now = object.LocalPosition();
    RectTransform& t = object.Transform();
    // Only the difference is added, so the offset itself need not be known: with local x 140 and
    // anchored x 40, a move to 150 gives an anchored x of 50.
    t.anchoredPosition = {t.anchoredPosition.x + (p.x - now.x), t.anchoredPosition.y + (p.y - now.y)};
    t.z = p.z;
}
}  // namespace

// Kill and CompleteAll below ask the current engine's manager, so they reach tweens filed here
// only while the object's engine is the current one.
TweenManager& Tweens::ManagerOf(GameObject& object) {
    return object.GetEngine() ? TweenManager::For(*object.GetEngine()) : TweenManager::Current();
}

ValueTween<Vec3>& Tweens::LocalMove(GameObject& object, Vec3 to, float duration) {
    GameObject* o = &object;
    return ManagerOf(object).Add(std::make_unique<ValueTween<Vec3>>(
        o, [o] { return o->LocalPosition(); }, [o](const Vec3& p) { SetLocalPosition(*o, p); }, to, duration));
}

ValueTween<float>& Tweens::LocalMoveAxis(GameObject& object, float Vec3::*axis, float to, float duration) {
    GameObject* o = &object;
    return ManagerOf(object).Add(std::make_unique<ValueTween<float>>(
        o, [o, axis] { return o->LocalPosition().*axis; },
        [o, axis](const float& v) {
            // The whole position is read again at each step, so an X and a Y tween can run
            // together on one object without undoing each other.
            Vec3 p = o->LocalPosition();
            p.*axis = v;
            SetLocalPosition(*o, p);
        },
        to, duration));
}

ValueTween<float>& Tweens::LocalMoveX(GameObject& object, float x, float duration) {
    return LocalMoveAxis(object, &Vec3::x, x, duration);
}

ValueTween<float>& Tweens::LocalMoveY(GameObject& object, float y, float duration) {
    return LocalMoveAxis(object, &Vec3::y, y, duration);
}

ValueTween<Vec3>& Tweens::Scale(GameObject& object, Vec3 to, float duration) {
    GameObject* o = &object;
    return ManagerOf(object).Add(std::make_unique<ValueTween<Vec3>>(
        o, [o] { return o->Transform().localScale; }, [o](const Vec3& s) { o->Transform().localScale = s; }, to,
        duration));
}

ValueTween<Vec3>& Tweens::Scale(GameObject& object, float to, float duration) {
    return Scale(object, Vec3{to, to, to}, duration);
}

ValueTween<float>& Tweens::Rotate(GameObject& object, float degrees, float duration) {
    GameObject* o = &object;
    return ManagerOf(object).Add(std::make_unique<ValueTween<float>>(
        o, [o] { return o->Transform().rotation; }, [o](const float& r) { o->Transform().rotation = r; }, degrees,
        duration));
}

ValueTween<float>& Tweens::Typing(Handle<Object> target, std::string text, float duration,
                                  std::function<void(const std::string&)> show) {
    auto letters = static_cast<float>(richtext::VisibleLength(text));
    // Held by pointer because the lambda's call operator is const and copies of the function must
    // share one count. It starts at 0 to match the empty text shown below, so a step still at 0
    // letters does not show it again.
    auto shown = std::make_shared<long>(0);
    if (show) show("");  // empty from the start, not only from the first frame
    auto step = [text = std::move(text), show = std::move(show), shown](const float& count) {
        // Rounds down, so a letter appears only once its full share of time has passed: 10 letters
        // over 2 s give a count of 2.5 at 0.5 s, which shows 2.
        long n = std::lround(std::floor(count));
        if (n == *shown || !show) return;  // show each step once, not every frame
        *shown = n;
        // The caller may set another ease on the returned tween; should the count dip below 0, the
        // cast to size_t would turn it into a huge length.
        show(richtext::VisiblePrefix(text, static_cast<size_t>(n < 0 ? 0 : n)));
    };
    // No getter is needed, since From(0) below supplies the start.
    auto& tween = Value<float>(target, nullptr, std::move(step), letters, duration);
    tween.From(0).SetEase(Ease::Linear);
    return tween;
}

ValueTween<float>& Tweens::Typing(Text& label, std::string text, float duration) {
    Text* t = &label;
    t->SetText(std::move(text));
    t->maxVisibleCharacters = 0;
    // Counted after SetText, so that the tween's end value belongs to the new text.
    auto letters = static_cast<float>(t->VisibleCharacterCount());
    auto& tween = Value<float>(
        t, nullptr,
        [t, letters](const float& count) {
            // The end is marked by -1 instead of the count, which leaves no limit behind: of 12
            // letters, 11.9 shows 11 and 12 sets -1. A label without letters gets -1 at its first
            // step.
            t->maxVisibleCharacters = count >= letters ? -1 : static_cast<int>(std::floor(count));
        },
        letters, duration);
    tween.From(0).SetEase(Ease::Linear);
    return tween;
}

ValueTween<float>& Tweens::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    // Only the alpha is written, so the red, green and blue may be changed by other code during
    // the fade.
    return Value<float>(
        g, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, alpha, duration);
}

ValueTween<float>& Tweens::SliderValue(Slider& slider, float value, float duration) {
    Slider* s = &slider;
    return Value<float>(
        s, [s] { return s->Value(); }, [s](const float& v) { s->SetValue(v); }, value, duration);
}

Sequence& Tweens::NewSequence(Handle<Object> target) {
    return TweenManager::Current().Add(std::make_unique<Sequence>(target, false));
}

Sequence& Tweens::NewParallel(Handle<Object> target) {
    return TweenManager::Current().Add(std::make_unique<Sequence>(target, true));
}

int Tweens::CompleteAll(const Object& target) { return TweenManager::Current().CompleteAll(&target); }
int Tweens::Kill(const Object& target) { return TweenManager::Current().Kill(&target); }
void Tweens::KillAll() { TweenManager::Current().KillAll(); }

}  // namespace wf
