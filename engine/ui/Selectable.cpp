/*
 * Pointer and selection events only set the pressed, hovered and selected flags; CurrentState
 * derives one state from them and from interactability, and ApplyState writes its look to the
 * target graphic. Update applies it again, so a change to a field or to a CanvasGroup above shows
 * without any event.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnumField.h"
#include "engine/ui/Image.h"

namespace wf {

bool FieldTraits<Transition>::Read(Transition& out, const JsonValue& v) {
    static constexpr std::array<std::string_view, 3> kNames = {"None", "ColorTint", "SpriteSwap"};
    return ReadEnumByName(out, v, kNames);
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ApplyState();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Owner()); }

// The order of the tests is the priority: a widget both pressed and hovered is Pressed, and it
// stays so if the pointer leaves before release.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    if (selected_) return State::Selected;
    return State::Normal;
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return Owner().GetComponent<Graphic>();
}

void Selectable::ApplyState() {
    Graphic* g = Target();
    if (!g) return;
    State state = CurrentState();
    if (transition == Transition::ColorTint) {
        // Indexed by the State value, so both arrays here must follow the order of the
        // enumerators.
        const Color* tints[] = {&normalColor, &highlightedColor, &pressedColor, &selectedColor, &disabledColor};
        g->stateTint = *tints[static_cast<int>(state)];
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(g)) {
            const std::string none;
            const std::string* sprites[] = {&none, &highlightedSprite, &pressedSprite, &selectedSprite, &disabledSprite};
            image->overrideSprite = *sprites[static_cast<int>(state)];
        }
    }
}

void Selectable::OnDisable() {
    // Clears what the pointer left behind, so it does not show when the widget is enabled again;
    // selection is kept.
    pressed_ = hovered_ = false;
    ApplyState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Not guarded by IsInteractable, unlike the press: a widget disabled while held must still
    // drop its pressed flag.
    pressed_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    hovered_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovered_ = false;
    ApplyState();
}

void Selectable::OnSelect() {
    selected_ = true;
    ApplyState();
}

void Selectable::OnDeselect() {
    selected_ = false;
    ApplyState();
}

}  // namespace wf
