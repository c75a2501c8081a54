/*
 * Turns a pointer click into onClick, without passing the event's details on.
 */
#include "engine/ui/Button.h"

namespace wf {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace wf
