/*
 * Breaks shapes into triangles and sends them to DrawTriangles. Sprites, plain rectangles, single
 * lines and rectangle outlines go through DrawQuad; circles and rounded outlines become point
 * lists that FillConvex fans out; longer polylines build a strip of their own. FillConvex and
 * DrawPolyline share the scratch vectors, so DrawTriangles must neither call back into them nor
 * keep the spans after returning.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Affine2.h"
#include "engine/render/Texture.h"

namespace wf {

namespace {
constexpr float kPi = 3.14159265358979f;

Vec2 Normalised(Vec2 v) {
    float len = std::sqrt(v.x * v.x + v.y * v.y);
    // Near-zero lengths give a zero vector instead of a division by zero; callers test for it to
    // detect coincident points.
    return len > 1e-6f ? Vec2{v.x / len, v.y / len} : Vec2{};
}
Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
}  // namespace

void Renderer::DrawQuad(const Texture* texture, const Rect& source, const std::array<Vec2, 4>& corners, Color tint) {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture && source.width > 0 && source.height > 0) {
        float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        u0 = source.x / w;
        v0 = source.y / h;
        u1 = (source.x + source.width) / w;
        v1 = (source.y + source.height) / h;
    }
    // Canvas y grows upwards while v grows downwards, so the lower corners take v1.
    const Vertex vertices[4] = {{corners[0], tint, {u0, v1}},
                                {corners[1], tint, {u1, v1}},
                                {corners[2], tint, {u1, v0}},
                                {corners[3], tint, {u0, v0}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, vertices, kIndices);
}

void Renderer::DrawSprite(const Texture& texture, const Rect& source, Vec2 center, Vec2 size, float rotation, Color tint) {
    Affine2 m = Affine2::Trs(center, rotation, {1, 1});
    float hx = size.x / 2, hy = size.y / 2;
    DrawQuad(&texture, source, {m.Apply({-hx, -hy}), m.Apply({hx, -hy}), m.Apply({hx, hy}), m.Apply({-hx, hy})}, tint);
}

void Renderer::FillRect(const Rect& r, Color color) {
    DrawQuad(nullptr, {}, {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height}, Vec2{r.x, r.y + r.height}},
             color);
}

float Renderer::ClampedRadius(const Rect& r, float radius) {
    // The absolute values keep the upper bound from going below zero, which std::clamp requires; a
    // 100 x 40 rectangle caps a radius of 30 at 20.
    return std::clamp(radius, 0.0f, std::min(std::fabs(r.width), std::fabs(r.height)) / 2);
}

std::vector<Vec2> Renderer::RoundedOutline(const Rect& r, float radius) {
    radius = ClampedRadius(r, radius);
    if (radius <= 0.01f) {
        return {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    }
    int steps = std::clamp(static_cast<int>(radius / 3), 3, 10);
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(4 * (steps + 1)));
    // Corner centres counter-clockwise from the lower-left, each arc a quarter turn.
    const Vec2 centres[4] = {{r.x + radius, r.y + radius},
                             {r.x + r.width - radius, r.y + radius},
                             {r.x + r.width - radius, r.y + r.height - radius},
                             {r.x + radius, r.y + r.height - radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // The first arc runs from pi to 3 pi / 2, left side to bottom. Including both ends places
        // points where the straight edges begin.
        float start = kPi + corner * kPi / 2;
        for (int i = 0; i <= steps; ++i) {
            float a = start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(steps);
            out.push_back({centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius});
        }
    }
    return out;
}

void Renderer::FillRoundedRect(const Rect& rect, float radius, Color color) {
    FillRoundedRectMapped(rect, radius, color, [](Vec2 p) { return p; });
}

void Renderer::FillConvex(std::span<const Vec2> points, Color color) {
    if (points.size() < 3) return;
    scratchVertices_.clear();
    scratchIndices_.clear();
    for (Vec2 p : points) scratchVertices_.push_back({p, color, {}});
    // A fan from point 0, which covers the shape exactly when it is convex; five points give three
    // triangles.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        scratchIndices_.insert(scratchIndices_.end(), {0, i, i + 1});
    }
    DrawTriangles(nullptr, scratchVertices_, scratchIndices_);
}

void Renderer::FillCircle(Vec2 center, float radius, Color color) {
    int steps = std::clamp(static_cast<int>(radius), 12, 48);
    std::vector<Vec2> points(static_cast<size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
        points[static_cast<size_t>(i)] = {center.x + std::cos(a) * radius, center.y + std::sin(a) * radius};
    }
    FillConvex(points, color);
}

void Renderer::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    // The half-width offset points left of travel, which gives DrawQuad its corner order; zero
    // length or width leaves it zero and nothing is drawn.
    Vec2 n = Perpendicular(Normalised(to - from)) * (width / 2);
    if (n == Vec2{}) return;
    DrawQuad(nullptr, {}, {from - n, to - n, to + n, from + n}, color);
}

void Renderer::DrawPolyline(std::span<const Vec2> points, float width, Color color, bool closed) {
    size_t n = points.size();
    if (n < 2) return;
    if (n == 2 && !closed) {
        DrawLine(points[0], points[1], width, color);
        return;
    }
    float half = width / 2;
    scratchVertices_.clear();
    scratchIndices_.clear();
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0;
        bool hasNext = closed || i + 1 < n;
        Vec2 p = points[i];
        Vec2 dirIn = hasPrev ? Normalised(p - points[(i + n - 1) % n]) : Vec2{};
        Vec2 dirOut = hasNext ? Normalised(points[(i + 1) % n] - p) : Vec2{};
        // Ends of an open line and coincident neighbours have one direction at most, so the other
        // is borrowed.
        if (dirIn == Vec2{}) dirIn = dirOut;
        if (dirOut == Vec2{}) dirOut = dirIn;
        Vec2 nIn = Perpendicular(dirIn), nOut = Perpendicular(dirOut);
        Vec2 mitre = Normalised(nIn + nOut);
        if (mitre == Vec2{}) mitre = nIn;  // a full turn back
        // Cosine of half the turn; dividing by it keeps the stroke width constant through the
        // joint. For width 10 a right-angle turn gives 5 / 0.707 = 7.07, while turns past 120
        // degrees stay at 10.
        float cosHalf = mitre.x * nOut.x + mitre.y * nOut.y;
        // Sharp turns would send the mitre far away; cap it at twice the half width.
        float length = half / std::max(cosHalf, 0.5f);
        scratchVertices_.push_back({p + mitre * length, color, {}});
        scratchVertices_.push_back({p - mitre * length, color, {}});
    }
    int count = static_cast<int>(n);
    int segments = closed ? count : count - 1;
    for (int s = 0; s < segments; ++s) {
        // Point i owns vertices 2i (left) and 2i + 1 (right); the modulo ties the last segment of
        // a closed line back to point 0.
        int a = 2 * s, b = 2 * ((s + 1) % count);
        scratchIndices_.insert(scratchIndices_.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    DrawTriangles(nullptr, scratchVertices_, scratchIndices_);
}

void Renderer::DrawRectOutline(const Rect& r, float width, Color color) {
    // Capped so opposite strips cannot overlap: width 8 on a 100 x 10 rectangle becomes 5, and the
    // side strips get zero height.
    float w = std::min({width, r.width / 2, r.height / 2});
    if (w <= 0) return;
    FillRect({r.x, r.y, r.width, w}, color);
    FillRect({r.x, r.y + r.height - w, r.width, w}, color);
    // The sides skip the corners already filled, so a translucent colour is not blended twice
    // there.
    FillRect({r.x, r.y + w, w, r.height - 2 * w}, color);
    FillRect({r.x + r.width - w, r.y + w, w, r.height - 2 * w}, color);
}

}  // namespace wf
