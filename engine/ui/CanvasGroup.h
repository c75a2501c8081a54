// CanvasGroup: alpha, interactable and raycast blocking for a whole subtree.
// Alphas multiply down the tree; a group that is not interactable makes every
// selectable below it non-interactable; one that does not block raycasts lets the
// pointer pass through everything below it.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"

namespace wf {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Fields(FieldList<CanvasGroup>& f) {
        f.Add("alpha", &CanvasGroup::alpha).Add("interactable", &CanvasGroup::interactable);
        f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }

    // False when an enabled group on `object` or above it is not interactable.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace wf
