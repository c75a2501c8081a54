// RectTransform: the placement data every GameObject carries, in the usual UI model.
// The object's rectangle is anchored to its parent's: anchorMin/anchorMax are
// fractions of the parent's rectangle, sizeDelta is added to the anchored span,
// pivot is the fraction of the object's own rectangle that sits at
// anchoredPosition (measured from the anchor reference point). z, localScale and
// rotation (degrees about z) complete the local transform. This file holds data
// and the local maths only; drawing and hit-testing live in the presentation layer.
#pragma once

#include "engine/Math.h"

namespace wf {

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    float z = 0;  // local position z
    Vec3 localScale{1, 1, 1};
    float rotation = 0;  // degrees about z

    // Size of the object's rectangle inside a parent of `parentSize`.
    Vec2 SizeIn(Vec2 parentSize) const {
        return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
                (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
    }
    // The object's rectangle in its own space (its pivot at the origin).
    Rect LocalRect(Vec2 parentSize) const {
        Vec2 size = SizeIn(parentSize);
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    // Position of the pivot in the parent's space (the parent's pivot at the origin),
    // given the parent's own local rectangle.
    Vec3 LocalPosition(const Rect& parentRect) const {
        Vec2 ref = AnchorReference(parentRect);
        return {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, z};
    }
    void SetLocalPosition(Vec3 position, const Rect& parentRect) {
        Vec2 ref = AnchorReference(parentRect);
        anchoredPosition = {position.x - ref.x, position.y - ref.y};
        z = position.z;
    }

private:
    // The point of the parent's anchor span that the pivot is measured from.
    Vec2 AnchorReference(const Rect& parentRect) const {
        float minX = parentRect.x + anchorMin.x * parentRect.width;
        float maxX = parentRect.x + anchorMax.x * parentRect.width;
        float minY = parentRect.y + anchorMin.y * parentRect.height;
        float maxY = parentRect.y + anchorMax.y * parentRect.height;
        return {minX + (maxX - minX) * pivot.x, minY + (maxY - minY) * pivot.y};
    }
};

}  // namespace wf
