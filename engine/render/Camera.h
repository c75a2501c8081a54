// Camera: the orthographic world camera. Its object's position is the centre of
// the view; orthographicSize is half the view's height in world units (the
// default, 640, makes one world unit one canvas unit). The main camera is the
// first enabled one; without any, world objects are seen through a default camera
// at the origin. World points convert to canvas units and screen pixels and back.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/render/Affine2.h"

namespace wf {

class Camera : public Component {
public:
    float orthographicSize = 640;
    Color backgroundColor{0x1B / 255.0f, 0x10 / 255.0f, 0x30 / 255.0f, 1};

    static void Fields(FieldList<Camera>& f) {
        f.Add("orthographicSize", &Camera::orthographicSize).Add("backgroundColor", &Camera::backgroundColor);
    }

    // The first enabled camera, or nullptr.
    static Camera* Main();

    // World units to canvas units (and back) through `camera` (nullptr: the default camera).
    static Affine2 WorldToCanvasMatrix(const Camera* camera);
    Vec2 WorldToCanvas(Vec2 world) const { return WorldToCanvasMatrix(this).Apply(world); }
    Vec2 CanvasToWorld(Vec2 canvas) const { return WorldToCanvasMatrix(this).Inverse().Apply(canvas); }
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wf
