/*
 * Converts points by way of canvas space: the input becomes a canvas point first and is then taken
 * on to screen, viewport, world or rectangle-local space. The helpers in the unnamed namespace
 * hold the shared steps, the fallback for a null camera and the guard before a rectangle's matrix
 * is inverted. WorldPosition and SetLocalPosition work on an object's own transform instead. The
 * two static cameras are the only state kept between calls.
 */
#include "core/tools/CTUtils.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Layout.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

wf::Camera* CTUtils::ScenceCamera = nullptr;
wf::Camera* CTUtils::UGUICamera = nullptr;

namespace {

// Looked up on each call, so a change of main camera takes effect with the next conversion.
const wf::Camera* OrMain(const wf::Camera* camera) { return camera ? camera : wf::Camera::Main(); }

constexpr wf::Vec2 kCanvasSize{wf::Renderer::kCanvasWidth, wf::Renderer::kCanvasHeight};

// The projection is a flat 2D matrix, so wp.z is dropped: points that differ only in z land on the
// same canvas point.
wf::Vec2 WorldToCanvas(wf::Vec3 wp, const wf::Camera* camera) {
    return wf::Camera::WorldToCanvasMatrix(OrMain(camera)).Apply({wp.x, wp.y});
}

// A canvas point carries no depth, so the caller supplies the z of the result.
wf::Vec3 CanvasToWorld(wf::Vec2 canvas, float depth, const wf::Camera* camera) {
    wf::Vec2 w = wf::Camera::WorldToCanvasMatrix(OrMain(camera)).Inverse().Apply(canvas);
    return {w.x, w.y, depth};
}

// The canvas point of a world point on rect's plane, in rect's local space.
bool CanvasToLocal(const wf::GameObject* rect, wf::Vec2 canvas, wf::Vec2& out) {
    // A rectangle squashed to nothing has no inverse. The determinant is an area factor: a scale
    // of 0.001 on both axes gives about 1e-6 and passes, while 0 on either axis gives 0 and is
    // refused with out untouched.
    if (!rect || std::fabs(wf::layout::LocalToCanvas(*rect).Determinant()) < 1e-12f) return false;
    out = wf::layout::CanvasToLocal(*rect, canvas);
    return true;
}

}  // namespace

wf::Vec3 CTUtils::WorldPosition(const wf::GameObject& object) {
    wf::Vec2 p = wf::layout::LocalToWorld(object).Apply({});
    return {p.x, p.y, object.Transform().z};
}

wf::Vec2 CTUtils::World2UI(bool isUIObj, wf::Vec3 wp, const wf::GameObject* rect, const wf::Camera* uiCamera,
                           const wf::Camera* worldCamera) {
    wf::Vec2 p;
    // UI points without a camera are in canvas root units, so a camera matrix would misplace them.
    // Both branches end in screen pixels, which lets Screen2UI finish either case.
    if (isUIObj && !uiCamera) {
        p = wf::Screen::CanvasToScreen(wf::layout::CanvasRootToCanvas().Apply({wp.x, wp.y}));
    } else {
        p = World2Screen(wp, isUIObj ? uiCamera : OrMain(worldCamera));
    }
    return Screen2UI(p, rect, uiCamera);
}

wf::Vec2 CTUtils::World2Screen(wf::Vec3 wp, const wf::Camera* camera) {
    return wf::Screen::CanvasToScreen(WorldToCanvas(wp, camera));
}

// A failed conversion and a hit exactly on the pivot both give (0, 0); callers that must tell them
// apart need ScreenPointToLocalPointInRectangle.
wf::Vec2 CTUtils::Screen2UI(wf::Vec2 sp, const wf::GameObject* rect, const wf::Camera* /*camera*/) {
    wf::Vec2 local;
    return CanvasToLocal(rect, wf::Screen::ScreenToCanvas(sp), local) ? local : wf::Vec2{};
}

// sp.z is handed through as the world z of the result, not as a distance from the camera.
wf::Vec3 CTUtils::Screen2World(wf::Vec3 sp, const wf::Camera* camera) {
    return CanvasToWorld(wf::Screen::ScreenToCanvas({sp.x, sp.y}), sp.z, camera);
}

// The fraction is not clamped: a quarter of the canvas width gives 0.25, and a point outside the
// canvas falls outside 0 to 1.
wf::Vec2 CTUtils::World2Viewport(wf::Vec3 wp, const wf::Camera* camera) {
    wf::Vec2 c = WorldToCanvas(wp, camera);
    return {c.x / kCanvasSize.x, c.y / kCanvasSize.y};
}

wf::Vec3 CTUtils::Viewport2World(wf::Vec3 vp, const wf::Camera* camera) {
    return CanvasToWorld({vp.x * kCanvasSize.x, vp.y * kCanvasSize.y}, vp.z, camera);
}

wf::Vec2 CTUtils::Screen2Viewport(wf::Vec2 sp, const wf::Camera* /*camera*/) {
    wf::Vec2 c = wf::Screen::ScreenToCanvas(sp);
    return {c.x / kCanvasSize.x, c.y / kCanvasSize.y};
}

wf::Vec2 CTUtils::Viewport2Screen(wf::Vec2 vp, const wf::Camera* /*camera*/) {
    return wf::Screen::CanvasToScreen({vp.x * kCanvasSize.x, vp.y * kCanvasSize.y});
}

wf::Vec2 CTUtils::WorldToScreenPoint(wf::Vec3 wp) { return WorldToScreenPoint(ScenceCamera, wp); }

wf::Vec2 CTUtils::WorldToScreenPoint(const wf::Camera* camera, wf::Vec3 wp) { return World2Screen(wp, camera); }

bool CTUtils::ScreenPointToWorldPointInRectangle(const wf::GameObject* rect, wf::Vec2 sp, wf::Vec3& out) {
    return ScreenPointToWorldPointInRectangle(rect, sp, UGUICamera, out);
}

bool CTUtils::ScreenPointToWorldPointInRectangle(const wf::GameObject* rect, wf::Vec2 sp, const wf::Camera* camera,
                                                 wf::Vec3& out) {
    wf::Vec2 local;
    // This check also covers a null rect, so it must come before the dereferences below.
    if (!ScreenPointToLocalPointInRectangle(rect, sp, camera, local)) return false;
    wf::Vec2 w = wf::layout::LocalToWorld(*rect).Apply(local);
    out = {w.x, w.y, rect->Transform().z};
    return true;
}

bool CTUtils::ScreenPointToLocalPointInRectangle(const wf::GameObject* rect, wf::Vec2 sp, wf::Vec2& out) {
    return ScreenPointToLocalPointInRectangle(rect, sp, UGUICamera, out);
}

bool CTUtils::ScreenPointToLocalPointInRectangle(const wf::GameObject* rect, wf::Vec2 sp,
                                                 const wf::Camera* /*camera*/, wf::Vec2& out) {
    return CanvasToLocal(rect, wf::Screen::ScreenToCanvas(sp), out);
}

// The anchored position is measured from the anchors, not from the parent's origin, so it is
// shifted by the distance still to go. With anchored x 10 and local x 110, a target of 150 adds 40
// and gives anchored x 50.
void CTUtils::SetLocalPosition(wf::GameObject& object, wf::Vec3 position) {
    wf::Vec3 now = object.LocalPosition();
    wf::RectTransform& t = object.Transform();
    t.anchoredPosition = {t.anchoredPosition.x + (position.x - now.x), t.anchoredPosition.y + (position.y - now.y)};
    t.z = position.z;
}
