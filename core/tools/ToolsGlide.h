// ToolsGlide: the game's tween presets (pop-ins, pulses, slide-ins, looping
// scales and fades) on the engine's tween manager. Each starts its tweens on
// go (their target, so GlideComplete and scene changes reach them) and
// returns at once; a null go does nothing.
#pragma once

#include "engine/Math.h"

namespace wf {
class GameObject;
}

class ToolsGlide {
public:
    // The base scale GlideScale2 pulses around.
    static wf::Vec3 GlideScalePos2;

    // From scale 0 at startPos: moves to endPos (1 s, out-expo) while growing to 1 (1 s, out-bounce).
    static void GlideMove(wf::GameObject* go, wf::Vec3 startPos, wf::Vec3 endPos);
    // As GlideMove, growing from the scale go has now.
    static void GlideMove2(wf::GameObject* go, wf::Vec3 startPos, wf::Vec3 endPos);
    // startScale to endScale in timer seconds (in-out-cubic), loops times (-1: forever).
    static void GlideScale(wf::GameObject* go, wf::Vec3 startScale, wf::Vec3 endScale, int loops, float timer);
    // A short pulse: to 1.05 of the base scale in 0.1 s and back in 0.2 s.
    static void GlideScale2(wf::GameObject* go);
    // The alpha of go's image to startFade, then to endFade, timer seconds each, loops times.
    static void GlideFade(wf::GameObject* go, float startFade, float endFade, int loops, float timer);
    // Slides in from below (local y -2000) to y in 0.3 s (out-quart).
    static void GlideBottomToTop(wf::GameObject* go, float y);
    // Slides in from the right (local x 1000) to x in 0.3 s (out-quart).
    static void GlideRightToLeft(wf::GameObject* go, float x);
    // Brings every running tween of go to its end at once, with their completion callbacks.
    static void GlideComplete(wf::GameObject* go);
};
