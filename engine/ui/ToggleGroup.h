// ToggleGroup: keeps at most one of its toggles on, and exactly one when switching
// off is not allowed (the first becomes on at start if none is).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace wf {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    static void Fields(FieldList<ToggleGroup>& f) { f.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    // Every toggle off (each hears its change), whatever allowSwitchOff says.
    void SetAllTogglesOff();
    // Turns the others off because `toggle` came on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    // With switching off not allowed and nothing on, the first toggle comes on.
    void EnsureValidState();

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

protected:
    void Start() override { EnsureValidState(); }
    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace wf
