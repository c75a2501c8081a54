/*
 * Pointer input is turned into a fraction of the range by FollowPointer and, like the public
 * setters, ends in Set, which limits the value, moves the fill and handle, and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Layout.h"

namespace wf {

void Slider::Fields(FieldList<Slider>& f) {
    AddSelectableFields(f);
    f.Add("minValue", &Slider::minValue).Add("maxValue", &Slider::maxValue).Add("value", &Slider::value);
    f.Add("wholeNumbers", &Slider::wholeNumbers).Add("fillRect", &Slider::fillRect).Add("handleRect", &Slider::handleRect);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also works for a reversed range: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;  // a NaN would stick and poison the visuals
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so with whole numbers a move from 3 to 3.2 raises no
    // event. The value is stored before the event, so listeners read the new one.
    bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    FollowPointer(e);
}

void Slider::FollowPointer(const PointerEvent& e) {
    if (!IsInteractable()) return;
    Vec2 local = layout::CanvasToLocal(Owner(), e.canvasPosition);
    Rect r = Owner().LocalRect();
    if (r.width <= 0) return;
    // r.x is the left edge in local units: with r.x -100 and width 200, a pointer at 50 gives
    // 0.75.
    SetNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (GameObject* fill = fillRect.Get()) {
        RectTransform& rt = fill->Transform();
        rt.anchorMin.x = 0;
        rt.anchorMax.x = t;
    }
    if (GameObject* handle = handleRect.Get()) {
        RectTransform& rt = handle->Transform();
        rt.anchorMin.x = rt.anchorMax.x = t;
    }
}

}  // namespace wf
