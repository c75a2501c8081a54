/*
 * Keeps a toggle's state, its graphic and its group in step. Value changes made through the
 * methods pass through Set, which updates isOn and the graphic, then the group, then the
 * listeners. `group` is the chosen group, while registered_ is the one joined, held only while the
 * toggle is enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace wf {

void Toggle::Fields(FieldList<Toggle>& f) {
    AddSelectableFields(f);
    f.Add("isOn", &Toggle::isOn).Add("graphic", &Toggle::graphic).Add("group", &Toggle::group);
}

void Toggle::Awake() { ShowGraphic(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group.Get());
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (registered_) registered_->Unregister(*this);
    registered_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    group = newGroup;
    if (registered_ == newGroup) return;
    if (registered_) registered_->Unregister(*this);
    registered_ = nullptr;
    if (newGroup && IsActiveAndEnabled()) {
        registered_ = newGroup;
        newGroup->Register(*this);
        if (isOn) newGroup->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    // The last toggle on in a strict group stays on.
    if (isOn && registered_ && !registered_->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    isOn = value;
    ShowGraphic();
    // isOn is already true here, and the others go off, with their listeners called, before this
    // toggle's own listeners run.
    if (isOn && registered_) registered_->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

}  // namespace wf
