// Toggle: an on/off selectable. A click flips it; `graphic` (the check mark) is
// shown only while on. onValueChanged hears every change, from a click or from
// SetIsOn; SetIsOnWithoutNotify changes it silently. In a ToggleGroup, turning one
// on turns the others off, and a click cannot turn the last one off unless the
// group allows switching off.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace wf {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn = false;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    static void Fields(FieldList<Toggle>& f);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    // Moves the toggle to another group (nullptr: none).
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(const PointerEvent& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    ToggleGroup* registered_ = nullptr;
};

}  // namespace wf
