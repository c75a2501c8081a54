// NullRenderer: draws nothing and counts what it was asked to draw, for logic
// tests and benchmarks of the tree walk without pixels.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace wf {

class NullRenderer : public Renderer {
public:
    void BeginFrame(Color background) override;
    void EndFrame() override { ++frames; }
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void PushClip(const Rect& rect, float softness = 0) override;
    void PopClip() override;
    Rect CurrentClip() const override;

    int frames = 0;
    int drawCalls = 0;  // since BeginFrame
    int triangles = 0;  // since BeginFrame
    int texturedCalls = 0;  // since BeginFrame

private:
    std::vector<Rect> clips_;
};

}  // namespace wf
