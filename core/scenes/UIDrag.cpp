/*
 * Lets the pointer drag a content object and, after release, slides it sideways until it covers
 * the window again. The battle markers give the content's edges and the show markers the window's,
 * compared in canvas coordinates. The drag handlers place the object and switch isDown, which is
 * true only between a release and the next drag; Update moves the content only in that time.
 */
#include "core/scenes/UIDrag.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/render/Layout.h"

namespace {
// An unset marker counts as the canvas point (0, 0).
wf::Vec2 At(const wf::Ref<wf::GameObject>& marker) {
    return marker ? wf::layout::LocalToCanvas(*marker.Get()).Apply({0, 0}) : wf::Vec2{};
}
std::string Text(wf::Vec2 p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
}  // namespace

void UIDrag::Fields(wf::FieldList<UIDrag>& f) {
    f.Add("battleLeftUp", &UIDrag::battleLeftUp)
        .Add("battleLeftDown", &UIDrag::battleLeftDown)
        .Add("battleRightUp", &UIDrag::battleRightUp)
        .Add("battleRightDown", &UIDrag::battleRightDown)
        .Add("showLeftUp", &UIDrag::showLeftUp)
        .Add("showLeftDown", &UIDrag::showLeftDown)
        .Add("showRightUp", &UIDrag::showRightUp)
        .Add("showRightDown", &UIDrag::showRightDown)
        .Add("m_isPrecision", &UIDrag::m_isPrecision);
}

// The player's frame-rate setting is left as it is.
void UIDrag::Start() {
    m_rt = &Owner();
    isDown = false;
}

void UIDrag::OnBeginDrag(const wf::PointerEvent& e) {
    isDown = false;
    // In precision mode the grab distance is kept: content at (100, 50) grabbed at (130, 60) gives
    // (-30, -10), so it does not jump. Otherwise its origin goes to the pointer.
    m_offset = m_isPrecision ? ContentPosition() - e.canvasPosition : wf::Vec2{};
    SetDraggedPosition(e);
}

void UIDrag::OnDrag(const wf::PointerEvent& e) { SetDraggedPosition(e); }

void UIDrag::OnEndDrag(const wf::PointerEvent& e) {
    SetDraggedPosition(e);
    isDown = true;
}

void UIDrag::SetDraggedPosition(const wf::PointerEvent& e) {
    wf::GameObject* parent = Owner().Parent();
    if (!parent) return;
    // The pointer is in canvas coordinates but the position is set relative to the parent, so the
    // offset is added before converting.
    const wf::Vec2 target = wf::layout::CanvasToLocal(*parent, e.canvasPosition + m_offset);
    wf::RectTransform& t = Owner().Transform();
    t.SetLocalPosition({target.x, target.y, t.z}, parent->LocalRect());
}

// Runs on each frame after a release, and isDown stays set once the gap is closed, so a gap that
// opens later is closed too.
void UIDrag::Update() {
    if (!isDown) return;
    const float contentWidth = At(battleRightUp).x - At(battleLeftUp).x;
    const float windowWidth = At(showRightUp).x - At(showLeftUp).x;
    // Narrower content always leaves a gap: chasing it would swing for ever.
    if (contentWidth < windowWidth) return;
    switch (JudgmentUiInX()) {
        // The smaller of step and remaining gap is taken, so the last step lands on the window's
        // edge instead of passing it.
        case 4: MoveContentX(std::min(kSettleStep, At(showRightUp).x - At(battleRightUp).x)); break;
        case 3: MoveContentX(-std::min(kSettleStep, At(battleLeftUp).x - At(showLeftUp).x)); break;
        default: break;
    }
}

int UIDrag::JudgmentUiInX() const {
    wf::Log::Info("battle:" + Text(At(battleLeftUp)) + Text(At(battleRightUp)));
    wf::Log::Info("show:" + Text(At(showLeftUp)) + Text(At(showRightUp)));
    // Update calls this only for content at least as wide as the window, so a gap on the right
    // rules out one on the left and the order of the tests does not matter.
    if (At(battleRightUp).x < At(showRightUp).x) return 4;
    if (At(battleLeftUp).x > At(showLeftUp).x) return 3;
    return 0;
}

int UIDrag::JudgmentUiInY() const {
    if (At(battleLeftDown).y > At(showLeftDown).y) return 2;
    if (At(battleLeftUp).y < At(showLeftUp).y) return 1;
    return 0;
}

bool UIDrag::JudgmentUiInScreen(const wf::GameObject& rect, wf::Vec3& /*targetPos*/) const {
    const wf::Rect box = wf::layout::CanvasBounds(rect);
    const float x = box.x + box.width / 2;
    // The halves cancel out, leaving a test of the left and right edges against 0 and the root's
    // width. Height plays no part, and a box touching both borders counts as inside.
    if (x - box.width / 2 >= 0 && x + box.width / 2 <= wf::GameObject::RootSize().x) {
        wf::Log::Info("True");
        return true;
    }
    return false;
}

wf::Vec2 UIDrag::ContentPosition() const { return wf::layout::LocalToCanvas(Owner()).Apply({0, 0}); }

void UIDrag::MoveContentX(float dx) { Owner().Transform().anchoredPosition.x += dx; }
