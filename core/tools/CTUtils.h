// CTUtils: conversions between world, screen, viewport and canvas-local points.
// World points of objects under a canvas are in the canvas's root space
// (canvas units, origin at its centre); other world points are world units
// seen by a camera. Screen points are output pixels, origin lower-left;
// viewport points are fractions of the canvas. A null camera means the scene's
// main camera (the default camera when there is none), except where a camera is
// passed on unchanged. Canvases are drawn straight onto the screen, so a UI
// point without a UI camera converts without one.
#pragma once

#include "engine/Math.h"

namespace wf {
class Camera;
class GameObject;
}  // namespace wf

class CTUtils {
public:
    // Never assigned by the game; the conversions without a camera pass them.
    static wf::Camera* ScenceCamera;
    static wf::Camera* UGUICamera;

    // The world position of an object's pivot (see above for UI objects).
    static wf::Vec3 WorldPosition(const wf::GameObject& object);

    // A point of a UI object (isUIObj) or of the world as a local point of rect.
    static wf::Vec2 World2UI(bool isUIObj, wf::Vec3 wp, const wf::GameObject* rect, const wf::Camera* uiCamera,
                             const wf::Camera* worldCamera);
    static wf::Vec2 World2Screen(wf::Vec3 wp, const wf::Camera* camera);
    // The local point of rect under sp; (0, 0) for a rectangle scaled to nothing or missing.
    static wf::Vec2 Screen2UI(wf::Vec2 sp, const wf::GameObject* rect, const wf::Camera* camera);
    static wf::Vec3 Screen2World(wf::Vec3 sp, const wf::Camera* camera);
    static wf::Vec2 World2Viewport(wf::Vec3 wp, const wf::Camera* camera);
    static wf::Vec3 Viewport2World(wf::Vec3 vp, const wf::Camera* camera);
    static wf::Vec2 Screen2Viewport(wf::Vec2 sp, const wf::Camera* camera);
    static wf::Vec2 Viewport2Screen(wf::Vec2 vp, const wf::Camera* camera);
    static wf::Vec2 WorldToScreenPoint(wf::Vec3 wp);
    static wf::Vec2 WorldToScreenPoint(const wf::Camera* camera, wf::Vec3 wp);
    // False when rect is missing or scaled to nothing.
    static bool ScreenPointToWorldPointInRectangle(const wf::GameObject* rect, wf::Vec2 sp, wf::Vec3& out);
    static bool ScreenPointToWorldPointInRectangle(const wf::GameObject* rect, wf::Vec2 sp, const wf::Camera* camera,
                                                   wf::Vec3& out);
    static bool ScreenPointToLocalPointInRectangle(const wf::GameObject* rect, wf::Vec2 sp, wf::Vec2& out);
    static bool ScreenPointToLocalPointInRectangle(const wf::GameObject* rect, wf::Vec2 sp, const wf::Camera* camera,
                                                   wf::Vec2& out);

    // Moves an object so that its pivot sits at `position` of its parent's space.
    static void SetLocalPosition(wf::GameObject& object, wf::Vec3 position);
};
