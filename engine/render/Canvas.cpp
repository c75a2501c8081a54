/*
 * Overwrites the layout fields of a parentless object on waking; nested ones keep theirs.
 */
#include "engine/render/Canvas.h"

namespace wf {

void Canvas::Awake() {
    if (Owner().Parent()) return;
    RectTransform& t = Owner().Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {};
    t.sizeDelta = {};
}

}  // namespace wf
