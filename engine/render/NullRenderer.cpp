/*
 * Counts draw calls and triangles without producing pixels, yet keeps a real clip stack so that
 * CurrentClip still follows the pushes and pops.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/render/RectMath.h"

namespace wf {


void NullRenderer::BeginFrame(Color) {
    clips_.clear();
    drawCalls = triangles = texturedCalls = 0;
}

void NullRenderer::DrawTriangles(const Texture* texture, std::span<const Vertex>, std::span<const int> indices) {
    ++drawCalls;
    triangles += static_cast<int>(indices.size() / 3);
    if (texture) ++texturedCalls;
}

// Stored already intersected, so the top entry alone is the effective clip; softness is ignored.
void NullRenderer::PushClip(const Rect& rect, float) { clips_.push_back(Intersect(CurrentClip(), rect)); }

void NullRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

Rect NullRenderer::CurrentClip() const { return clips_.empty() ? Rect{0, 0, kCanvasWidth, kCanvasHeight} : clips_.back(); }

}  // namespace wf
