/*
 * Keeps a list of enabled member toggles and switches the rest off when one comes on. Toggles join
 * and leave through Register and Unregister, and report through NotifyToggleOn. The list follows
 * registration order, which decides who wins in EnsureValidState.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace wf {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_) {
        if (t->isOn) on.push_back(t);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    std::vector<Toggle*> toggles = toggles_;
    for (Toggle* t : toggles) t->SetIsOn(false);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // A copy, because listeners called by Set may register or unregister toggles during the loop.
    std::vector<Toggle*> toggles = toggles_;
    for (Toggle* t : toggles) {
        if (t != &toggle && t->isOn) t->Set(false, notify);
    }
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || toggles_.empty()) return;
    if (!AnyTogglesOn()) toggles_.front()->SetIsOn(true);
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(*on.front());
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::OnDestroy() {
    // Clears the back pointers so that a later OnDisable does not call into a destroyed group.
    for (Toggle* t : toggles_) t->registered_ = nullptr;
    toggles_.clear();
}

}  // namespace wf
