/*
 * Composes object transforms up the parent chain and turns the result into canvas units for
 * drawing and hit tests. LocalToWorld multiplies the local matrices up to the root, and
 * LocalToCanvas adds a last step chosen by whether that root has a Canvas. The corner and bounds
 * queries apply that matrix, and the point queries apply its inverse.
 */
#include "engine/render/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectMath.h"
#include "engine/render/Renderer.h"

namespace wf::layout {

Affine2 LocalMatrix(const RectTransform& t, const Rect& parentRect) {
    Vec3 p = t.LocalPosition(parentRect);
    return Affine2::Trs({p.x, p.y}, t.rotation, {t.localScale.x, t.localScale.y});
}

Affine2 LocalMatrix(const GameObject& object) {
    Vec3 p = object.LocalPosition();
    const RectTransform& t = object.Transform();
    return Affine2::Trs({p.x, p.y}, t.rotation, {t.localScale.x, t.localScale.y});
}

Affine2 LocalToWorld(const GameObject& object) {
    Affine2 m = LocalMatrix(object);
    // Each parent goes on the left and so applies after its child: a child at x 10 under a root at
    // x 100 with scale 2 has its origin at 10 * 2 + 100 = 120.
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) m = LocalMatrix(*o) * m;
    return m;
}

bool IsOnCanvas(const GameObject& object) {
    const GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return root->GetComponent<Canvas>() != nullptr;
}

Affine2 CanvasRootToCanvas() { return Affine2::Translate({Renderer::kCanvasWidth / 2, Renderer::kCanvasHeight / 2}); }

Affine2 LocalToCanvas(const GameObject& object) {
    Affine2 toRoot = IsOnCanvas(object) ? CanvasRootToCanvas() : Camera::WorldToCanvasMatrix(Camera::Main());
    return toRoot * LocalToWorld(object);
}

void CanvasCorners(const GameObject& object, Vec2 out[4]) {
    Affine2 m = LocalToCanvas(object);
    Rect r = object.LocalRect();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x + r.width, r.y});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x, r.y + r.height});
}

Rect CanvasBounds(const GameObject& object) { return BoundsOf(LocalToCanvas(object), object.LocalRect()); }

Vec2 CanvasToLocal(const GameObject& object, Vec2 canvasPoint) { return LocalToCanvas(object).Inverse().Apply(canvasPoint); }

bool ContainsCanvasPoint(const GameObject& object, Vec2 canvasPoint) {
    Affine2 m = LocalToCanvas(object);
    // Inverse returns the identity for such a matrix, which would compare the raw canvas point
    // with the local rectangle and could report a false hit.
    if (std::fabs(m.Determinant()) < 1e-12f) return false;  // scaled to nothing
    Vec2 p = m.Inverse().Apply(canvasPoint);
    return Contains(object.LocalRect(), p);
}

}  // namespace wf::layout
