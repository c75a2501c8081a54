/*
 * Draws a line through a list of points: Draw picks the matrix for the space they are in, maps
 * them to canvas units in a reused buffer and hands them to the renderer. The z of a point is
 * dropped.
 */
#include "engine/fx/LineRenderer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Layout.h"

namespace wf {

void LineRenderer::Fields(FieldList<LineRenderer>& f) {
    f.Add("positions", &LineRenderer::positions).Add("width", &LineRenderer::width).Add("color", &LineRenderer::color);
    f.Add("sortingLayer", &LineRenderer::sortingLayer).Add("sortingOrder", &LineRenderer::sortingOrder);
    f.Add("useWorldSpace", &LineRenderer::useWorldSpace).Add("loop", &LineRenderer::loop);
}

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(count > 0 ? count : 0)); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < PositionCount()) positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::Draw(const DrawContext& ctx) {
    if (positions.size() < 2) return;
    Affine2 toCanvas = ctx.transform;
    if (useWorldSpace) {
        toCanvas = layout::IsOnCanvas(Owner()) ? layout::CanvasRootToCanvas() : Camera::WorldToCanvasMatrix(Camera::Main());
    }
    scratch_.clear();
    for (const Vec3& p : positions) scratch_.push_back(toCanvas.Apply({p.x, p.y}));
    // The width scales with the space the points are in (a zoomed camera, a scaled parent).
    float scale = std::sqrt(std::fabs(toCanvas.Determinant()));
    Color tint{color.r, color.g, color.b, color.a * ctx.alpha};
    // The determinant is the area factor, so its root is the length factor: a matrix scaling by 2
    // has determinant 4, and a width of 3 becomes 6. Mirroring makes it negative, hence the
    // absolute value.
    ctx.renderer.DrawPolyline(scratch_, width * scale, tint, loop);
}

}  // namespace wf
