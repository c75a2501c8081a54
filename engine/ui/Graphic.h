// Graphic: a drawable UI element with a colour and a raycast flag; the pointer
// hits the topmost graphic that is a raycast target (see engine/input/).
// Subclasses list the shared fields with AddGraphicFields.
#pragma once

#include "engine/Fields.h"
#include "engine/render/Drawable.h"

namespace wf {

class Graphic : public Drawable {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Multiplied into the colour by a selectable's state (not a template field).
    Color stateTint{1, 1, 1, 1};

    // The colour times the state tint and the inherited alpha.
    Color DrawColor(const DrawContext& ctx) const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * ctx.alpha};
    }

    template <typename C>
    static void AddGraphicFields(FieldList<C>& f) {
        f.template Add<Color>("color", &C::color).template Add<bool>("raycastTarget", &C::raycastTarget);
    }
};

}  // namespace wf
