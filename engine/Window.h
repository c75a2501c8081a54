// Window: the desktop window of the game. An SDL2 window with an accelerated
// renderer shows the 720 x 1280 reference canvas scaled to fit and centred
// (letterboxed) in a resizable window. PumpEvents turns window events into engine
// calls: quit; pause when minimised or unfocused, resume when restored or focused.
// The presentation layer draws with Renderer() inside CanvasViewport() and gets the
// raw events (pointer, keys) through SetEventListener, from the engine's Input phase.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "engine/Math.h"

namespace wf {

class Engine;

class Window {
public:
    static constexpr int kCanvasWidth = 720;
    static constexpr int kCanvasHeight = 1280;

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False (with an error line) when SDL cannot open a window.
    bool Open(const std::string& title, int width, int height);
    bool IsOpen() const { return window_ != nullptr; }

    // Reads every pending event; call once per frame (the engine's Input phase).
    void PumpEvents(Engine& engine);
    void SetEventListener(std::function<void(const SDL_Event&)> listener) { listener_ = std::move(listener); }

    // Black bars, the canvas filled with `background`.
    void Clear(Color background);
    void Present();

    SDL_Window* Handle() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // Where the canvas sits in the window's output, in pixels.
    SDL_Rect CanvasViewport() const;
    // Output pixels per canvas unit.
    float CanvasScale() const;
    // A window position (event coordinates) in canvas units: origin bottom-left, y up.
    Vec2 WindowToCanvas(int x, int y) const;

private:
    void ApplyVSync();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::function<void(const SDL_Event&)> listener_;
    int vSync_ = -1;
};

}  // namespace wf
