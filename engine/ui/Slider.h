// Slider: a value between minValue and maxValue (0..1 by default) shown by a fill
// rectangle (its right edge anchored at the value) and an optional handle, left to
// right. Pressing or dragging sets the value from the pointer. onValueChanged hears
// each change; SetValueWithoutNotify changes it silently.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace wf {

class Slider : public Selectable, public DragHandler, public BeginDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    Ref<GameObject> fillRect;
    Ref<GameObject> handleRect;
    UiEvent<float> onValueChanged;

    static void Fields(FieldList<Slider>& f);

    float Value() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction of the range, 0..1.
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override { FollowPointer(e); }
    void OnDrag(const PointerEvent& e) override { FollowPointer(e); }

protected:
    void Awake() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    void FollowPointer(const PointerEvent& e);
    void UpdateVisuals();
};

}  // namespace wf
