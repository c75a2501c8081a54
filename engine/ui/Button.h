// Button: a selectable that runs its click listeners when clicked while interactable.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace wf {

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    static void Fields(FieldList<Button>& f) { AddSelectableFields(f); }

    void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace wf
