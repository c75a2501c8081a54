#include "panels/ContentPan.h"

#include <algorithm>

#include "engine/render/Layout.h"

void ContentPan::OnDrag(const wf::PointerEvent& e) { MoveBy(e.delta); }

void ContentPan::OnScroll(const wf::PointerEvent& e) {
    MoveBy({-e.scrollDelta.x * kWheelStep, -e.scrollDelta.y * kWheelStep});
}

void ContentPan::MoveBy(wf::Vec2 delta) {
    if (!m_Content) return;
    wf::Vec2& at = m_Content->Transform().anchoredPosition;
    at = at + delta;
    Clamp();
}

void ContentPan::Focus(const wf::GameObject& target) {
    if (!m_Content) return;
    const wf::Rect window = Owner().LocalRect();
    // The target's centre in the window's units, from the window's top centre.
    const wf::Vec2 canvas = wf::layout::LocalToCanvas(target).Apply({0, 0});
    const wf::Vec2 inWindow = wf::layout::CanvasToLocal(Owner(), canvas);
    const wf::Vec2 topCentre{window.x + window.width / 2, window.y + window.height};
    const wf::Vec2 want{topCentre.x, topCentre.y - window.height / 3};
    MoveBy({want.x - inWindow.x, want.y - inWindow.y});
}

void ContentPan::Clamp() {
    const wf::Rect window = Owner().LocalRect();
    wf::RectTransform& t = m_Content->Transform();
    const wf::Vec2 size = t.sizeDelta;
    // x: the content's top centre moves around the window's top centre.
    const float spareX = std::max(0.0f, (size.x - window.width) / 2);
    t.anchoredPosition.x = std::clamp(t.anchoredPosition.x, -spareX, spareX);
    // y: 0 shows the content's top; raising it shows what lies below.
    const float spareY = std::max(0.0f, size.y - window.height);
    t.anchoredPosition.y = std::clamp(t.anchoredPosition.y, 0.0f, spareY);
}
