/*
 * Runs each frame as one pass: a fresh walk of the objects, whose draws and clips are replayed in
 * walk order between BeginFrame and EndFrame.
 */
#include "engine/ui/Presenter.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace wf {

Presenter::Presenter(Engine& engine, Renderer& renderer) : engine_(engine), renderer_(renderer) {
    hook_ = engine_.AddHook(FramePhase::Render, [this] { DrawFrame(); });
}

// The hook captures `this`, so it must not outlast the presenter; the engine must still be alive
// here.
Presenter::~Presenter() { engine_.RemoveHook(hook_); }

void Presenter::DrawFrame() {
    Camera* camera = Camera::Main();
    renderer_.BeginFrame(camera ? camera->backgroundColor : kBackground);
    Vec2 output = renderer_.OutputSize();
    // Set before the walk is built, so code reading Screen during it sees this frame's size.
    Screen::SetOutput(static_cast<int>(output.x), static_cast<int>(output.y));
    walk_.Build(engine_);
    for (const WalkItem& item : walk_.Items()) {
        switch (item.kind) {
            case WalkItem::Kind::Draw:
                item.drawable->Draw(DrawContext{renderer_, item.transform, item.rect, item.alpha, item.world});
                break;
            case WalkItem::Kind::PushClip: renderer_.PushClip(item.rect, item.softness); break;
            case WalkItem::Kind::PopClip: renderer_.PopClip(); break;
        }
    }
    renderer_.EndFrame();
}

}  // namespace wf
