// Layout: where objects are. An object's local space has its pivot at the origin;
// its local matrix maps that space into its parent's (translation to its local
// position, z rotation, scale). Chained from the root, that is the object's world
// matrix: canvas units centred on the canvas for objects under a Canvas, world
// units for the others. LocalToCanvas adds the last step (the canvas origin at the
// lower-left, or the main camera) so anything can be drawn or hit in canvas units.
#pragma once

#include "engine/GameObject.h"
#include "engine/render/Affine2.h"

namespace wf {

class Camera;

namespace layout {

// The local matrix of `t` inside a parent whose own rectangle is `parentRect`.
Affine2 LocalMatrix(const RectTransform& t, const Rect& parentRect);
Affine2 LocalMatrix(const GameObject& object);
// Local space to the root's space (chained local matrices).
Affine2 LocalToWorld(const GameObject& object);
// True when the object's root carries a Canvas.
bool IsOnCanvas(const GameObject& object);
// The root space of a canvas (centred) to canvas units (origin lower-left).
Affine2 CanvasRootToCanvas();
// Local space to canvas units: through the canvas or through `camera` (default: the main camera).
Affine2 LocalToCanvas(const GameObject& object);
// The corners of the object's rectangle in canvas units (lower-left, lower-right, upper-right, upper-left).
void CanvasCorners(const GameObject& object, Vec2 out[4]);
// The axis-aligned box around the object's rectangle, in canvas units.
Rect CanvasBounds(const GameObject& object);
// True when the canvas point falls inside the object's (possibly rotated) rectangle.
bool ContainsCanvasPoint(const GameObject& object, Vec2 canvasPoint);
// A canvas point in the object's local space (pivot at the origin).
Vec2 CanvasToLocal(const GameObject& object, Vec2 canvasPoint);

}  // namespace layout
}  // namespace wf
