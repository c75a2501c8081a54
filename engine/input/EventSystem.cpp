/*
 * Turns presses, moves, releases, wheel steps and keys into handler calls. The pointer methods
 * raycast, build a PointerEvent and look for a handler from the hit object upwards, while keys
 * start from the selected object. Each pointer id keeps its own state between calls: a press picks
 * the pressed, click and drag targets, moves may turn it into a drag, and the release uses and
 * clears them. Targets are held as Handles and checked for null at delivery, because handlers run
 * in between and may change the scene.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Window.h"
#include "engine/render/Layout.h"
#include "engine/render/RectMath.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"

namespace wf {

namespace {
EventSystem* current = nullptr;

// The first active, enabled component implementing T on `object` or an ancestor.
template <typename T>
T* FindHandler(GameObject* object, GameObject** owner = nullptr) {
    // A null object skips the loop, so callers can pass a missed hit or an empty selection
    // directly.
    for (GameObject* o = object; o; o = o->Parent()) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (!c->IsActiveAndEnabled()) continue;
            // A cross-cast: the handler interfaces do not derive from Component, so a component
            // implements them beside it.
            if (auto* handler = dynamic_cast<T*>(c)) {
                if (owner) *owner = o;
                return handler;
            }
        }
    }
    return nullptr;
}

// Gives the object instead of the component, so it can be kept in a Handle and its handler looked
// up again when the event is delivered.
template <typename T>
GameObject* HandlerObject(GameObject* object) {
    GameObject* owner = nullptr;
    FindHandler<T>(object, &owner);
    return owner;
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine), previous_(current) { current = this; }

// Only the current system puts its predecessor back; previous_ is a plain pointer, so nested
// systems are to be destroyed newest first.
EventSystem::~EventSystem() {
    if (current == this) current = previous_;
}

EventSystem* EventSystem::Current() { return current; }

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 canvas) {
    // Rebuilt on every call, so the hits follow changes that handlers made since the last raycast.
    walk_.Build(engine_);
    std::vector<GameObject*> hits;
    const auto& items = walk_.Items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->kind != WalkItem::Kind::Draw || !it->blocksRaycasts) continue;
        auto* graphic = dynamic_cast<Graphic*>(it->drawable);
        if (!graphic || !graphic->raycastTarget || !Contains(it->clip, canvas)) continue;
        // A transform squashed to no area, such as scale 0, has no inverse and covers no point.
        if (std::fabs(it->transform.Determinant()) < 1e-12f) continue;
        // The clip is tested in canvas space, but the rectangle in the object's own space, which
        // keeps the test exact for rotated or scaled objects.
        if (!Contains(it->rect, it->transform.Inverse().Apply(canvas))) continue;
        // Several draw items of one object in a row count as one hit; only neighbours are
        // compared.
        if (hits.empty() || hits.back() != it->object) hits.push_back(it->object);
    }
    return hits;
}

GameObject* EventSystem::Raycast(Vec2 canvas) {
    std::vector<GameObject*> hits = RaycastAll(canvas);
    return hits.empty() ? nullptr : hits.front();
}

Vec2 EventSystem::CentreOf(const GameObject& object) {
    Rect r = object.LocalRect();
    return layout::LocalToCanvas(object).Apply({r.x + r.width / 2, r.y + r.height / 2});
}

// Finds the state for an id or adds it. Entries stay after release, so a mouse keeps its last
// position and hovered objects between presses.
EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_) {
        if (p.id == id) return p;
    }
    Pointer& p = pointers_.emplace_back();
    p.id = id;
    return p;
}

PointerEvent EventSystem::MakeEvent(const Pointer& p, Vec2 canvas, GameObject* hit) const {
    PointerEvent e;
    e.pointerId = p.id;
    e.canvasPosition = canvas;
    e.position = Screen::CanvasToScreen(canvas);
    // Measured from the stored position, so callers wanting a real delta must build the event
    // before updating p.canvas: from (100, 50) to (130, 40) gives (30, -10).
    e.delta = canvas - p.canvas;
    e.pressCanvasPosition = p.pressCanvas;
    e.pressed = p.pressed.Get();
    e.hit = hit;
    e.dragging = p.dragging;
    return e;
}

// Exit for objects the pointer left (deepest first), enter for the ones it came over (outermost first).
void EventSystem::UpdateHover(Pointer& p, GameObject* hit, const PointerEvent& e) {
    std::vector<Handle<GameObject>> now;
    for (GameObject* o = hit; o; o = o->Parent()) now.emplace_back(o);
    auto contains = [](const std::vector<Handle<GameObject>>& list, GameObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const Handle<GameObject>& h) { return h.Get() == o; });
    };
    std::vector<Handle<GameObject>> before = std::move(p.hovered);
    // Stored before any handler runs, so a handler that feeds in more input starts from the new
    // hover state, while the loops below use their local lists.
    p.hovered = now;
    for (const Handle<GameObject>& h : before) {
        GameObject* o = h.Get();
        // Shared ancestors hear nothing: moving between two buttons on one panel exits the first
        // and enters the second, but not the panel.
        if (!o || contains(now, o)) continue;
        // Every matching component on the object hears hover events, unlike the other events,
        // which go to the first one found.
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            auto* handler = dynamic_cast<PointerExitHandler*>(o->ComponentAt(i));
            if (handler && o->ComponentAt(i)->IsActiveAndEnabled()) handler->OnPointerExit(e);
        }
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        GameObject* o = it->Get();
        if (!o || contains(before, o)) continue;
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            auto* handler = dynamic_cast<PointerEnterHandler*>(o->ComponentAt(i));
            if (handler && o->ComponentAt(i)->IsActiveAndEnabled()) handler->OnPointerEnter(e);
        }
    }
}

void EventSystem::PointerDown(Vec2 canvas, int pointerId) {
    Pointer& p = PointerFor(pointerId);
    // A second press without a release first ends the old one at its last position, so its targets
    // hear the end of it.
    if (p.down) PointerUp(p.canvas, pointerId, false);
    GameObject* hit = Raycast(canvas);
    p.canvas = canvas;
    p.pressCanvas = canvas;
    p.down = true;
    p.dragging = false;
    PointerEvent e = MakeEvent(p, canvas, hit);
    UpdateHover(p, hit, e);
    GameObject* downObject = nullptr;
    if (auto* handler = FindHandler<PointerDownHandler>(hit, &downObject)) handler->OnPointerDown(e);
    // Up goes to whoever heard down, or failing that to the click target.
    GameObject* clickObject = HandlerObject<PointerClickHandler>(hit);
    p.pressed = downObject ? downObject : clickObject;
    p.clickTarget = clickObject;
    // The click and drag targets are found separately: pressing a button inside a draggable list
    // can give the button the click and the list the drag.
    p.dragTarget = HandlerObject<DragHandler>(hit);
    GameObject* selectable = HandlerObject<SelectHandler>(hit);
    // Pressing where nothing is selectable passes null and clears the selection.
    if (selectable != selected_.Get()) SetSelected(selectable);
    pointerWatch.Invoke(PointerPhase::Down, e);
}

void EventSystem::PointerMove(Vec2 canvas, int pointerId) {
    Pointer& p = PointerFor(pointerId);
    GameObject* hit = Raycast(canvas);
    // Built before p.canvas changes, or the delta would be zero.
    PointerEvent e = MakeEvent(p, canvas, hit);
    p.canvas = canvas;
    UpdateHover(p, hit, e);
    pointerWatch.Invoke(PointerPhase::Move, e);
    if (!p.down) return;
    GameObject* dragObject = p.dragTarget.Get();
    // Distance is taken from the press point, not the last move. With a threshold of 10, an offset
    // of (6, 8) has length 10 and starts a drag; (6, 7), about 9.2, does not.
    if (!p.dragging && dragObject && Length(canvas - p.pressCanvas) >= dragThreshold) {
        p.dragging = true;
        e.dragging = true;
        p.clickTarget.Reset();  // a drag is not a click
        if (auto* begin = FindHandler<BeginDragHandler>(dragObject)) begin->OnBeginDrag(e);
    }
    // Also reached by the move that started the drag, so OnDrag directly follows OnBeginDrag.
    if (p.dragging && dragObject) {
        if (auto* drag = FindHandler<DragHandler>(dragObject)) drag->OnDrag(e);
    }
}

void EventSystem::PointerUp(Vec2 canvas, int pointerId, bool touch) {
    Pointer& p = PointerFor(pointerId);
    if (!p.down) return;
    // A release at a new place counts as a move first. Pressing at (0, 0) and releasing at (50, 0)
    // can therefore start a drag and drop the click, even with no move reported between.
    if (canvas != p.canvas) PointerMove(canvas, pointerId);
    GameObject* hit = Raycast(canvas);
    PointerEvent e = MakeEvent(p, canvas, hit);
    // Cleared before the handlers run, so a nested release of the same pointer returns at once.
    p.down = false;
    if (GameObject* pressed = p.pressed.Get()) {
        if (auto* up = FindHandler<PointerUpHandler>(pressed)) up->OnPointerUp(e);
    }
    GameObject* clickTarget = p.clickTarget.Get();
    // The release must resolve to the same click object as the press, but may land on a different
    // child of it.
    if (clickTarget && HandlerObject<PointerClickHandler>(hit) == clickTarget) {
        if (auto* click = FindHandler<PointerClickHandler>(clickTarget)) click->OnPointerClick(e);
    }
    if (p.dragging) {
        if (GameObject* dragObject = p.dragTarget.Get()) {
            if (auto* end = FindHandler<EndDragHandler>(dragObject)) end->OnEndDrag(e);
        }
    }
    p.dragging = false;
    p.pressed.Reset();
    p.clickTarget.Reset();
    p.dragTarget.Reset();
    // A lifted finger hovers over nothing, so everything it was over hears exit; a mouse stays
    // where it is.
    if (touch) UpdateHover(p, nullptr, e);
    pointerWatch.Invoke(PointerPhase::Up, e);
}

void EventSystem::Scroll(Vec2 canvas, Vec2 steps) {
    GameObject* hit = Raycast(canvas);
    Pointer& p = PointerFor(0);
    PointerEvent e = MakeEvent(p, canvas, hit);
    e.scrollDelta = steps;
    // The search goes upwards, so a list can scroll while the pointer is over one of its items.
    if (auto* handler = FindHandler<ScrollHandler>(hit)) handler->OnScroll(e);
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* before = selected_.Get();
    if (before == object) return;
    // Changed before the handlers run, so Selected() already gives the new object inside
    // OnDeselect.
    selected_ = object;
    if (before) {
        if (auto* handler = FindHandler<SelectHandler>(before)) handler->OnDeselect();
    }
    if (object) {
        if (auto* handler = FindHandler<SelectHandler>(object)) handler->OnSelect();
    }
}

void EventSystem::TextInput(std::string_view utf8) {
    if (auto* handler = FindHandler<TextInputHandler>(selected_.Get())) handler->OnTextInput(utf8);
}

void EventSystem::KeyDown(Key key) {
    if (auto* handler = FindHandler<TextInputHandler>(selected_.Get())) handler->OnKey(key);
}

bool EventSystem::Click(const ObjectPath& path) {
    GameObject* object = engine_.Find(path);
    if (!object || !object->ActiveInHierarchy()) {
        Log::Warning("Click: no active object at " + path.ToString());
        return false;
    }
    Vec2 at = CentreOf(*object);
    GameObject* hit = Raycast(at);
    // The hit may be something inside the object, such as a label on a button; anything else
    // covering the centre makes the click fail.
    if (!hit || !hit->IsChildOf(object)) {
        Log::Warning("Click: " + path.ToString() + " is not what the pointer hits at its centre" +
                     (hit ? " (" + hit->Name() + " is)" : ""));
        return false;
    }
    PointerDown(at);
    PointerUp(at);
    return true;
}

void EventSystem::Drag(Vec2 from, Vec2 to, int steps) {
    PointerDown(from);
    // Zero or negative counts become one step. Five steps from x = 0 to 100 visit 20, 40, 60, 80
    // and 100.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        PointerMove(from + (to - from) * t);
    }
    // If rounding left the last step slightly off, PointerUp makes the remaining move itself.
    PointerUp(to);
}

void EventSystem::HandleSdlEvent(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report touches as mouse events under this id. They are skipped because
            // the finger cases handle them, and a touch would otherwise press twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                PointerDown(window.WindowToCanvas(event.button.x, event.button.y), -1);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                PointerUp(window.WindowToCanvas(event.button.x, event.button.y), -1, false);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) PointerMove(window.WindowToCanvas(event.motion.x, event.motion.y), -1);
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // Flipped scrolling reports reversed signs; multiplying by -1 restores the usual
            // direction.
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Scroll(window.WindowToCanvas(x, y), {event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 1, h = 1;
            if (window.Handle()) SDL_GetWindowSize(window.Handle(), &w, &h);
            // SDL gives finger positions as fractions of the window, so 0.5 on an 800 wide window
            // becomes 400.
            Vec2 at = window.WindowToCanvas(static_cast<int>(event.tfinger.x * static_cast<float>(w)),
                                            static_cast<int>(event.tfinger.y * static_cast<float>(h)));
            // Keeps the low 31 bits, so a finger id is never negative and cannot meet the mouse's
            // -1.
            int id = static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF);
            if (event.type == SDL_FINGERDOWN) PointerDown(at, id);
            else if (event.type == SDL_FINGERMOTION) PointerMove(at, id);
            else PointerUp(at, id, true);
            break;
        }
        case SDL_TEXTINPUT: TextInput(event.text.text); break;
        case SDL_KEYDOWN:
            // Only editing keys are passed on; typed characters arrive through SDL_TEXTINPUT.
            // Repeats are not filtered, so a held Backspace keeps sending.
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE: KeyDown(Key::Backspace); break;
                case SDLK_DELETE: KeyDown(Key::Delete); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: KeyDown(Key::Return); break;
                case SDLK_ESCAPE: KeyDown(Key::Escape); break;
                case SDLK_LEFT: KeyDown(Key::Left); break;
                case SDLK_RIGHT: KeyDown(Key::Right); break;
                case SDLK_HOME: KeyDown(Key::Home); break;
                case SDLK_END: KeyDown(Key::End); break;
                case SDLK_TAB: KeyDown(Key::Tab); break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace wf
