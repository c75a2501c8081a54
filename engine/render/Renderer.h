// Renderer: the drawing primitives every visible component uses. All coordinates
// are canvas units: the 720 x 1280 reference canvas, origin at the lower-left,
// y up; the renderer maps them to output pixels (scaled to fit and letterboxed).
// Rotations are degrees counter-clockwise. Colours are straight (not premultiplied)
// alpha; textures are multiplied by the tint. Everything is built on one primitive,
// DrawTriangles, so an implementation supplies that, the clip stack and the frame.
//
// Implementations: SdlRenderer (a window, or an offscreen surface for headless runs
// and screenshots) and NullRenderer (counts calls; logic tests).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace wf {

class Texture;

struct Vertex {
    Vec2 position;  // canvas units
    Color color;
    Vec2 uv;  // 0..1 across the texture, (0, 0) its top-left
};

class Renderer {
public:
    static constexpr float kCanvasWidth = 720;
    static constexpr float kCanvasHeight = 1280;

    virtual ~Renderer() = default;

    // Starts a frame: black bars, the canvas filled with `background`; the clip stack empties.
    virtual void BeginFrame(Color background) = 0;
    // Ends a frame (the window shows it).
    virtual void EndFrame() = 0;

    // Triangles, three indices each; `texture` null draws the vertex colours alone.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;

    // Clipping: later drawing is limited to `rect` intersected with the current clip.
    // `softness` > 0 fades what is drawn to transparent over that many units inside the
    // rect's edges (a soft-edged mask); an implementation that cannot do it clips hard.
    virtual void PushClip(const Rect& rect, float softness = 0) = 0;
    virtual void PopClip() = 0;
    // The current clip (the whole canvas when the stack is empty).
    virtual Rect CurrentClip() const = 0;

    // Output pixels per canvas unit (1 for the null renderer).
    virtual float PixelsPerUnit() const { return 1; }
    // The whole output in pixels, bars included (the canvas size for the null renderer).
    virtual Vec2 OutputSize() const { return {kCanvasWidth, kCanvasHeight}; }

    // ---- Shapes built on DrawTriangles ----
    // A textured quad with corners in the order lower-left, lower-right, upper-right,
    // upper-left; `source` is the part of the texture in pixels from its top-left
    // (an empty rect: the whole texture).
    void DrawQuad(const Texture* texture, const Rect& source, const std::array<Vec2, 4>& corners, Color tint);
    // A texture centred at `center`, `size` units large, rotated about its centre.
    void DrawSprite(const Texture& texture, const Rect& source, Vec2 center, Vec2 size, float rotation, Color tint);
    void FillRect(const Rect& rect, Color color);
    // Rounded corners of `radius` units (clamped to half the shorter side).
    void FillRoundedRect(const Rect& rect, float radius, Color color);
    // Like FillRoundedRect, with every point mapped through `map` (rotated or scaled cards).
    template <typename Map>
    void FillRoundedRectMapped(const Rect& rect, float radius, Color color, Map map) {
        // A map that keeps the rect an upright box (moves, scales, mirrors) takes the box path.
        const Vec2 p0 = map(Vec2{rect.x, rect.y}), p1 = map(Vec2{rect.x + rect.width, rect.y});
        const Vec2 p2 = map(Vec2{rect.x + rect.width, rect.y + rect.height}), p3 = map(Vec2{rect.x, rect.y + rect.height});
        if (p0.y == p1.y && p2.y == p3.y && p0.x == p3.x && p1.x == p2.x && rect.width != 0 && rect.height != 0) {
            const float r = ClampedRadius(rect, radius);
            const Vec2 scale{std::fabs((p1.x - p0.x) / rect.width), std::fabs((p3.y - p0.y) / rect.height)};
            const Rect box{std::min(p0.x, p1.x), std::min(p0.y, p3.y), std::fabs(p1.x - p0.x), std::fabs(p3.y - p0.y)};
            if (FillRoundedBox(box, {r * scale.x, r * scale.y}, color)) return;
        }
        std::vector<Vec2> outline = RoundedOutline(rect, radius);
        for (Vec2& p : outline) p = map(p);
        FillConvex(outline, color);
    }
    // A filled convex polygon (points in order, either winding).
    void FillConvex(std::span<const Vec2> points, Color color);
    void FillCircle(Vec2 center, float radius, Color color);
    // A line `width` units wide, square ends.
    void DrawLine(Vec2 from, Vec2 to, float width, Color color);
    // Connected segments with mitred joints (the mitre is limited so sharp turns stay
    // bounded); `closed` joins the last point to the first.
    void DrawPolyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
    // A rectangle outline `width` units wide, inside `rect`.
    void DrawRectOutline(const Rect& rect, float width, Color color);

    static std::vector<Vec2> RoundedOutline(const Rect& rect, float radius);
    // The radius a rounded rect is drawn with: at most half the shorter side.
    static float ClampedRadius(const Rect& rect, float radius);

protected:
    // An upright box with corners of `radii` units, straight edges and anti-aliased
    // corner pieces; false when the renderer has no such path (the outline is
    // filled instead).
    virtual bool FillRoundedBox(const Rect& box, Vec2 radii, Color color) {
        (void)box, (void)radii, (void)color;
        return false;
    }

private:
    std::vector<Vertex> scratchVertices_;
    std::vector<int> scratchIndices_;
};

}  // namespace wf
