// EventSystem: turns pointer and keyboard input into events on objects. The
// pointer hits the topmost raycast target under it (a Graphic with raycastTarget,
// not under a CanvasGroup that lets raycasts through, inside every mask above it),
// in reverse draw order. Real input comes from the window's SDL events (mouse,
// touch, wheel, text, keys) in the engine's Input phase; tests drive the same
// paths with the simulated calls, in canvas units, between frames.
// One event system per engine; Current() is the latest made.
#pragma once

#include <SDL.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/ObjectPath.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/SceneWalk.h"

namespace wf {

class Engine;
class Window;

// What a pointer watcher hears: a press, a move (pressed or not) or a release.
enum class PointerPhase { Down, Move, Up };

class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current();

    // Canvas units a press must travel before it becomes a drag.
    float dragThreshold = 10;

    // Hears every press, move and release wherever it lands, after the objects
    // under the pointer have heard it (a stroke drawn over buttons included).
    UiEvent<PointerPhase, const PointerEvent&> pointerWatch;

    // ---- Pointer, in canvas units ----
    void PointerDown(Vec2 canvas, int pointerId = 0);
    void PointerMove(Vec2 canvas, int pointerId = 0);
    // `touch`: the pointer leaves the screen, so what it was over hears exit.
    void PointerUp(Vec2 canvas, int pointerId = 0, bool touch = true);
    void Scroll(Vec2 canvas, Vec2 steps);
    // ---- Keyboard, for the selected object ----
    void TextInput(std::string_view utf8);
    void KeyDown(Key key);

    // ---- Simulated input for tests ----
    // Press and release at the centre of the object `path` names. False (warning line)
    // when the object is missing, inactive or not what the pointer hits there.
    bool Click(const ObjectPath& path);
    // Press, move in `steps` steps, release: a drag from `from` to `to`.
    void Drag(Vec2 from, Vec2 to, int steps = 5);

    // ---- Hit testing ----
    // The raycast target under the canvas point, or nullptr.
    GameObject* Raycast(Vec2 canvas);
    // Every raycast target under the point, topmost first.
    std::vector<GameObject*> RaycastAll(Vec2 canvas);
    // The canvas centre of an object's rectangle.
    static Vec2 CentreOf(const GameObject& object);

    // ---- Selection (focus) ----
    GameObject* Selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);

    // Feeds one SDL event (the window's listener); positions converted with `window`.
    void HandleSdlEvent(const SDL_Event& event, const Window& window);

private:
    struct Pointer {
        int id = 0;
        bool down = false;
        Vec2 canvas;
        Vec2 pressCanvas;
        Handle<GameObject> pressed;  // the object that heard down
        Handle<GameObject> clickTarget;
        Handle<GameObject> dragTarget;
        bool dragging = false;
        std::vector<Handle<GameObject>> hovered;  // the hit object and its ancestors
    };
    Pointer& PointerFor(int id);
    PointerEvent MakeEvent(const Pointer& p, Vec2 canvas, GameObject* hit) const;
    void UpdateHover(Pointer& p, GameObject* hit, const PointerEvent& e);

    Engine& engine_;
    SceneWalk walk_;
    std::deque<Pointer> pointers_;  // stable references while handlers run
    Handle<GameObject> selected_;
    EventSystem* previous_;
};

}  // namespace wf
