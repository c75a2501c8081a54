/*
 * Keeps the enabled cameras in the order they were enabled, the front one being the main camera,
 * and builds the world-to-canvas map that the screen conversions go through.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Layout.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace wf {

namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Main() { return EnabledCameras().empty() ? nullptr : EnabledCameras().front(); }

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Affine2 Camera::WorldToCanvasMatrix(const Camera* camera) {
    // A null camera or a size of zero or less falls back to 640, keeping the division below
    // defined; a size of 320 gives k = 640 / 320 = 2.
    float size = camera && camera->orthographicSize > 0 ? camera->orthographicSize : 640;
    float k = (Renderer::kCanvasHeight / 2) / size;
    Vec2 at = camera ? layout::LocalToWorld(camera->Owner()).Apply({}) : Vec2{};
    // Read right to left: the camera position moves to the origin, the scale applies there, then
    // the result lands on the canvas centre.
    return Affine2::Translate({Renderer::kCanvasWidth / 2, Renderer::kCanvasHeight / 2}) * Affine2::Scale({k, k}) *
           Affine2::Translate({-at.x, -at.y});
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return Screen::CanvasToScreen(WorldToCanvas(world)); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return CanvasToWorld(Screen::ScreenToCanvas(screen)); }

}  // namespace wf
