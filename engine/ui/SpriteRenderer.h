// SpriteRenderer: a sprite in the world (an object not under a Canvas), drawn
// through the main camera behind the canvases and ordered among world objects by
// (sortingLayer, sortingOrder). Its size is the sprite's pixels divided by
// pixelsPerUnit, centred on the object's pivot; a missing sprite draws the
// placeholder card in the object's rectangle.
#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteSlot.h"

namespace wf {

class SpriteRenderer : public Drawable {
public:
    std::string sprite;
    Color color{1, 1, 1, 1};
    int sortingLayer = 0;
    int sortingOrder = 0;
    float pixelsPerUnit = 1;
    bool flipX = false;
    bool flipY = false;

    static void Fields(FieldList<SpriteRenderer>& f);

    std::pair<int, int> Sorting() const override { return {sortingLayer, sortingOrder}; }
    void Draw(const DrawContext& ctx) override;

private:
    SpriteSlot slot_;
};

}  // namespace wf
