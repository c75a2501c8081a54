// ShapeRecorder: a null renderer that keeps, for every draw call, the centre and
// the bounding box of its vertices (canvas units) and its first vertex colour.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/NullRenderer.h"

namespace wf::test {

class ShapeRecorder : public NullRenderer {
public:
    struct Shape {
        Vec2 centre;
        Rect box;
        Color color;
    };

    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override {
        NullRenderer::DrawTriangles(texture, vertices, indices);
        if (vertices.empty()) return;
        Vec2 sum, low = vertices[0].position, high = vertices[0].position;
        for (const Vertex& v : vertices) {
            sum = sum + v.position;
            low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
            high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
        }
        shapes.push_back({sum * (1.0f / static_cast<float>(vertices.size())),
                          {low.x, low.y, high.x - low.x, high.y - low.y}, vertices[0].color});
    }

    std::vector<Shape> shapes;
};

}  // namespace wf::test
