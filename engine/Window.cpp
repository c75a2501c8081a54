/*
 * Opens an SDL window and renderer, passes SDL's events to the engine and a listener, and converts
 * window points to canvas units. Clear comes before a frame's drawing and Present after it; both
 * do nothing without a renderer. Clear and WindowToCanvas take the canvas position from
 * CanvasViewport, so picture and pointer agree after a resize.
 */
#include "engine/Window.h"

#include <algorithm>
#include <string_view>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/SdlRenderer.h"

namespace wf {

namespace {
constexpr const char* kNoDisplayHint = "; run with --headless to play without a window";
// Clamping comes first, since a value outside 0..1 would not fit a byte; adding 0.5 rounds to
// nearest, so 0.5 gives 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

// The renderer draws into the window, so it goes first. Open quits video itself when it ends
// without a window, so window_ also tells whether that is still to be done.
Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: SDL video cannot start: ") + SDL_GetError() + kNoDisplayHint);
        return false;
    }
    // With no display SDL falls back to a driver that draws nowhere: the game would run unseen.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A driver named in SDL_VIDEODRIVER was asked for, so drawing nowhere is then accepted; an
    // empty variable counts as not set.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        Log::Error(std::string("Window: no display is available") +
                   kNoDisplayHint);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("Window: cannot open: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ApplyVSync();
    Application::SetSleepTimeout(Application::SleepTimeout());  // SDL turns the screen saver off by default
    return true;
}

// vSync_ starts at -1, which is neither 0 nor 1, so the first call with a renderer reaches SDL;
// later ones do so only on a change. Counts above 1 act as 1.
void Window::ApplyVSync() {
    int wanted = Application::VSyncCount() > 0 ? 1 : 0;
    if (wanted == vSync_ || !renderer_) return;
    vSync_ = wanted;
    SDL_RenderSetVSync(renderer_, wanted);
}

void Window::PumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            engine.Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetPaused(false); break;
                default: break;
            }
        }
        // The listener sees every event, including those handled above, after the engine has
        // reacted.
        if (listener_) listener_(event);
    }
    ApplyVSync();
}

SDL_Rect Window::CanvasViewport() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return SdlRenderer::FitCanvas(w, h);
}

float Window::CanvasScale() const { return static_cast<float>(CanvasViewport().w) / kCanvasWidth; }

Vec2 Window::WindowToCanvas(int x, int y) const {
    // Event coordinates are in window points; the viewport is in output pixels.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    float px = static_cast<float>(x) * static_cast<float>(pw) / static_cast<float>(std::max(ww, 1));
    float py = static_cast<float>(y) * static_cast<float>(ph) / static_cast<float>(std::max(wh, 1));
    SDL_Rect v = CanvasViewport();
    float scale = CanvasScale();
    // A viewport without width would mean dividing by zero. Example: a 720 x 1280 window with 1440
    // x 2560 output and a viewport filling it has scale 2, so point (360, 320) is pixel (720, 640)
    // and canvas (360, 960).
    if (scale <= 0) return {};
    return {(px - static_cast<float>(v.x)) / scale, kCanvasHeight - (py - static_cast<float>(v.y)) / scale};
}

void Window::Clear(Color background) {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect canvas = CanvasViewport();
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
    SDL_RenderFillRect(renderer_, &canvas);
}

void Window::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace wf
