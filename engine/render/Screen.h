// Screen: the output the canvas is shown on, for coordinate conversion. Screen
// positions are output pixels with the origin at the lower-left, y up (so a
// pointer position and a world point convert both ways through Camera). The host
// (window or offscreen renderer) sets the output size each frame; until then the
// screen is the 720 x 1280 canvas itself.
#pragma once

#include "engine/Math.h"

namespace wf {

class Screen {
public:
    static int Width();
    static int Height();
    // The output is `width` x `height` pixels with the canvas fitted and centred in it.
    static void SetOutput(int width, int height);
    // Canvas units per screen pixel are the same on both axes (letterboxing keeps the aspect).
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 canvas);
    // The canvas's place on the screen, in screen pixels (origin lower-left).
    static Rect CanvasArea();
};

}  // namespace wf
