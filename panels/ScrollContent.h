// ScrollContent: a scrolled area of fixed content on a "Scroll View" object:
// its child "Viewport" clips, and "Viewport/Content" (anchored at the top,
// its height the template's) moves up and down under a drag or the wheel,
// never past its ends. Panels that jump to a place set the content's
// position themselves; the next drag goes on from there.
#pragma once

#include "engine/GameObject.h"
#include "engine/input/PointerEvent.h"

class ScrollContent : public wf::Component, public wf::DragHandler, public wf::ScrollHandler {
public:
    static void Fields(wf::FieldList<ScrollContent>&) {}

    // How far the content is scrolled down, in canvas units.
    float Offset() const;
    void SetOffset(float offset);

    void OnDrag(const wf::PointerEvent& e) override;
    void OnScroll(const wf::PointerEvent& e) override;

private:
    wf::GameObject* Content() const;
};
