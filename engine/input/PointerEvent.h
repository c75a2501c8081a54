// PointerEvent and the handler interfaces components implement to hear the
// pointer. The event system delivers each event to the first component, on the
// object hit or its nearest ancestor, that implements the matching interface.
//   down    the pointer pressed over the object
//   up      the pointer released (sent to the object that heard down)
//   click   released over the object that heard down, without a drag between
//   enter / exit   the pointer came over / left the object (touch: exit on release)
//   begin drag / drag / end drag   moved further than the drag threshold while pressed
//   scroll  the mouse wheel over the object
// Positions: `position` in screen pixels (origin lower-left), `canvasPosition` in
// canvas units; `delta` is the move since the last event, in canvas units.
#pragma once

#include <string_view>

#include "engine/Math.h"

namespace wf {

class GameObject;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 canvasPosition;
    Vec2 delta;
    Vec2 pressCanvasPosition;
    Vec2 scrollDelta;  // wheel steps, y > 0 away from the user
    GameObject* pressed = nullptr;  // the object that heard down
    GameObject* hit = nullptr;  // the raycast target under the pointer
    bool dragging = false;
};

enum class Key { Backspace, Delete, Return, Escape, Left, Right, Home, End, Tab };

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& e) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& e) = 0;
};
// The selected object (the last one pressed that can be selected) hears these.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};
// Keyboard text and editing keys, for the selected object.
struct TextInputHandler {
    virtual ~TextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnKey(Key key) = 0;
};

}  // namespace wf
