#include "engine/render/NullRenderer.h"

#include <algorithm>

namespace wf {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

void NullRenderer::BeginFrame(Color) {
    clips_.clear();
    drawCalls = triangles = texturedCalls = 0;
}

void NullRenderer::DrawTriangles(const Texture* texture, std::span<const Vertex>, std::span<const int> indices) {
    ++drawCalls;
    triangles += static_cast<int>(indices.size() / 3);
    if (texture) ++texturedCalls;
}

void NullRenderer::PushClip(const Rect& rect, float) { clips_.push_back(Intersect(CurrentClip(), rect)); }

void NullRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

Rect NullRenderer::CurrentClip() const { return clips_.empty() ? Rect{0, 0, kCanvasWidth, kCanvasHeight} : clips_.back(); }

}  // namespace wf
