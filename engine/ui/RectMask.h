// RectMask: clips the object's children to its rectangle (the axis-aligned box
// around it on the canvas), optionally fading them out over `softness` units
// inside the edges. The pointer does not reach children outside the mask.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"

namespace wf {

class RectMask : public Component {
public:
    float softness = 0;

    static void Fields(FieldList<RectMask>& f) { f.Add("softness", &RectMask::softness); }
};

}  // namespace wf
