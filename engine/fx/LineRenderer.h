// LineRenderer: a line through a list of points, `width` units wide, in `color`.
// With useWorldSpace (the default) the points are in the space of the object's
// root (world units for world objects, canvas units centred on the canvas under
// a Canvas), so the line stays put when its object moves; otherwise they are in
// the object's local space. Among world objects it is ordered by (sortingLayer,
// sortingOrder). `loop` joins the last point to the first.
#pragma once

#include <vector>

#include "engine/Fields.h"
#include "engine/render/Drawable.h"

namespace wf {

class LineRenderer : public Drawable {
public:
    std::vector<Vec3> positions;
    float width = 5;
    Color color{1, 1, 1, 1};
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool useWorldSpace = true;
    bool loop = false;

    static void Fields(FieldList<LineRenderer>& f);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // Grows with points at the origin, or drops the last ones (negative: 0).
    void SetPositionCount(int count);
    // Out of range: ignored.
    void SetPosition(int index, Vec3 position);
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    void AddPosition(Vec3 position) { positions.push_back(position); }

    std::pair<int, int> Sorting() const override { return {sortingLayer, sortingOrder}; }
    void Draw(const DrawContext& ctx) override;

private:
    std::vector<Vec2> scratch_;
};

}  // namespace wf
