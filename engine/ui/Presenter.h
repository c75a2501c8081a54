// Presenter: draws the engine's objects once a frame through a Renderer. Hooked
// into the engine's Render phase while it lives: begins the frame (the main
// camera's background colour), walks the tree (SceneWalk), runs every drawable
// and mask in order, ends the frame, and tells Screen the output size.
#pragma once

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/SceneWalk.h"

namespace wf {

class Presenter {
public:
    static constexpr Color kBackground{0x1B / 255.0f, 0x10 / 255.0f, 0x30 / 255.0f, 1};

    Presenter(Engine& engine, Renderer& renderer);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // One frame now (also what the Render hook runs).
    void DrawFrame();
    Renderer& GetRenderer() { return renderer_; }

private:
    Engine& engine_;
    Renderer& renderer_;
    SceneWalk walk_;
    HookId hook_;
};

}  // namespace wf
