/*
 * Each preset checks go, writes any starting pose it needs straight into the transform, then hands
 * tweens to the engine and returns while they play. The starting pose comes before the tween, so
 * the motion does not begin from wherever go last stood. No handle is kept here, which is why
 * GlideComplete finds the tweens again through go itself.
 */
#include "core/tools/ToolsGlide.h"

#include "core/tools/CTUtils.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

wf::Vec3 ToolsGlide::GlideScalePos2{1, 1, 1};

namespace {

// The two tweens run side by side, not one after the other. Scale gets no starting value here: go
// grows from whatever scale the caller left, which is all that separates GlideMove from
// GlideMove2.
void Move(wf::GameObject& go, wf::Vec3 startPos, wf::Vec3 endPos) {
    CTUtils::SetLocalPosition(go, startPos);
    wf::Tweens::LocalMove(go, endPos, 1).SetEase(wf::Ease::OutExpo);
    wf::Tweens::Scale(go, 1.0f, 1).SetEase(wf::Ease::OutBounce);
}

}  // namespace

void ToolsGlide::GlideMove(wf::GameObject* go, wf::Vec3 startPos, wf::Vec3 endPos) {
    if (!go) return;
    go->Transform().localScale = {0, 0, 0};
    Move(*go, startPos, endPos);
}

void ToolsGlide::GlideMove2(wf::GameObject* go, wf::Vec3 startPos, wf::Vec3 endPos) {
    if (go) Move(*go, startPos, endPos);
}

void ToolsGlide::GlideScale(wf::GameObject* go, wf::Vec3 startScale, wf::Vec3 endScale, int loops, float timer) {
    if (!go) return;
    go->Transform().localScale = startScale;
    wf::Tweens::Scale(*go, endScale, timer).SetEase(wf::Ease::InOutCubic).SetLoops(loops);
}

void ToolsGlide::GlideScale2(wf::GameObject* go) {
    if (!go) return;
    const wf::Vec3 base = GlideScalePos2;
    // Starts from the base even if go was left at another scale. With a base of 1 the pulse runs
    // 1, 1.05, 1.
    go->Transform().localScale = base;
    wf::Sequence& pulse = wf::Tweens::NewSequence(go);
    pulse.Append(wf::Tweens::Scale(*go, wf::Vec3{base.x + 0.05f, base.y + 0.05f, base.z + 0.05f}, 0.1f));
    pulse.Append(wf::Tweens::Scale(*go, base, 0.2f));
}

void ToolsGlide::GlideFade(wf::GameObject* go, float startFade, float endFade, int loops, float timer) {
    if (!go) return;
    wf::Image* image = go->GetComponent<wf::Image>();
    if (!image) {
        wf::Log::Error("GlideFade: no image on " + go->Name());
        return;
    }
    // The first step fades from the alpha the image has now, so nothing jumps at the start. One
    // loop lasts twice timer: 0.5 s and 3 loops take 3 s.
    wf::Sequence& fade = wf::Tweens::NewSequence(go);
    fade.Append(wf::Tweens::Fade(*image, startFade, timer)).Append(wf::Tweens::Fade(*image, endFade, timer));
    fade.SetLoops(loops);
}

void ToolsGlide::GlideBottomToTop(wf::GameObject* go, float y) {
    if (!go) return;
    // Keeps x so that the slide is purely vertical; z is reset to 0.
    CTUtils::SetLocalPosition(*go, {go->LocalPosition().x, -2000, 0});
    wf::Tweens::LocalMoveY(*go, y, 0.3f).SetEase(wf::Ease::OutQuart);
}

void ToolsGlide::GlideRightToLeft(wf::GameObject* go, float x) {
    if (!go) return;
    CTUtils::SetLocalPosition(*go, {1000, go->LocalPosition().y, 0});
    wf::Tweens::LocalMoveX(*go, x, 0.3f).SetEase(wf::Ease::OutQuart);
}

void ToolsGlide::GlideComplete(wf::GameObject* go) {
    if (!go) return;
    if (wf::Engine* engine = go->GetEngine()) {
        wf::TweenManager::For(*engine).CompleteAll(go);
    } else {
        wf::Tweens::CompleteAll(*go);
    }
}
