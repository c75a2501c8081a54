// ContentPan: lets the player move a large content (the rebirth tree, the
// settings rows) around inside its window
// by dragging (or with the wheel). It sits on the window (the viewport) and
// moves the tree's content, which is kept covering the window wherever it is
// larger than it, and centred where it is not. A drag that starts on a node
// moves the tree and does not select the node.
#pragma once

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/input/PointerEvent.h"

class ContentPan : public wf::Component, public wf::DragHandler, public wf::ScrollHandler {
public:
    // Canvas units the tree moves per wheel step.
    static constexpr float kWheelStep = 80;

    // The content that moves (its pivot and anchors at the window's top centre).
    wf::Ref<wf::GameObject> m_Content;
    static void Fields(wf::FieldList<ContentPan>& f) { f.Add("m_Content", &ContentPan::m_Content); }

    void OnDrag(const wf::PointerEvent& e) override;
    void OnScroll(const wf::PointerEvent& e) override;

    // Moves the content by `delta` canvas units, kept inside the limits.
    void MoveBy(wf::Vec2 delta);
    // Brings `target` (an object under the content) to the window's middle
    // column, a third of the way down, as far as the limits allow.
    void Focus(const wf::GameObject& target);

private:
    void Clamp();
};
