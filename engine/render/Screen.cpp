/*
 * Keeps one output size shared by the whole process and derives the canvas rectangle and both
 * point conversions from it on every call, so a new size counts from the next query.
 */
#include "engine/render/Screen.h"

#include "engine/render/SdlRenderer.h"

namespace wf {

namespace {
int width = 720;
int height = 1280;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }

void Screen::SetOutput(int w, int h) {
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
}

Rect Screen::CanvasArea() {
    // A 720 x 1481 output has fit.y = 100 and a lower bar of 1481 - 100 - 1280 = 101 pixels.
    SDL_Rect fit = SdlRenderer::FitCanvas(width, height);
    // FitCanvas measures from the top; the screen's y goes up from the bottom.
    return {static_cast<float>(fit.x), static_cast<float>(height - fit.y - fit.h), static_cast<float>(fit.w),
            static_cast<float>(fit.h)};
}

Vec2 Screen::ScreenToCanvas(Vec2 s) {
    Rect area = CanvasArea();
    float scale = area.width / Renderer::kCanvasWidth;
    if (scale <= 0) return {};
    return {(s.x - area.x) / scale, (s.y - area.y) / scale};
}

Vec2 Screen::CanvasToScreen(Vec2 c) {
    Rect area = CanvasArea();
    float scale = area.width / Renderer::kCanvasWidth;
    return {area.x + c.x * scale, area.y + c.y * scale};
}

}  // namespace wf
