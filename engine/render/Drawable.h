// Drawable: a component that draws itself. Once per frame the scene drawer walks
// the tree (see SceneDrawer.h) and calls Draw on every enabled drawable of every
// active object, parents before children, siblings in order; world objects first
// (through the camera, ordered by sorting layer then order), canvases on top.
// Draw gets the object's local-to-canvas transform and its local rectangle (the
// pivot at the origin), so a drawable maps its own points with ctx.transform.
#pragma once

#include <utility>

#include "engine/Component.h"
#include "engine/render/Affine2.h"
#include "engine/render/Renderer.h"

namespace wf {

struct DrawContext {
    Renderer& renderer;
    Affine2 transform;  // the object's local space to canvas units
    Rect rect;  // the object's rectangle in its local space
    float alpha = 1;  // product of the canvas-group alphas above the object
    bool world = false;  // drawn through the world camera
};

class Drawable : public Component {
public:
    virtual void Draw(const DrawContext& ctx) = 0;
    // World objects are drawn by (layer, order), lower first; tree order breaks ties.
    // Canvas objects ignore it and follow the tree.
    virtual std::pair<int, int> Sorting() const { return {0, 0}; }
};

}  // namespace wf
