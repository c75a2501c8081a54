// Canvas: marks a root object as a screen-space UI canvas. When it wakes, a root
// canvas stretches over the whole 720 x 1280 canvas; objects under it are laid out
// in canvas units and drawn in front of the world, canvases by sortingOrder then
// tree order. Objects under a root without a Canvas are world objects, seen
// through the main Camera. A Canvas below the root only marks nothing.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"

namespace wf {

class Canvas : public Component {
public:
    int sortingOrder = 0;

    static void Fields(FieldList<Canvas>& f) { f.Add("sortingOrder", &Canvas::sortingOrder); }

protected:
    void Awake() override;
};

}  // namespace wf
