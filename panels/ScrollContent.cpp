/*
 * Scrolls by moving the content's anchored y; drag and wheel both go through SetOffset, which
 * keeps it within its ends.
 */
#include "panels/ScrollContent.h"

#include <algorithm>

#include "engine/render/Layout.h"

wf::GameObject* ScrollContent::Content() const { return Owner().Find("Viewport/Content"); }

float ScrollContent::Offset() const {
    wf::GameObject* content = Content();
    return content ? content->Transform().anchoredPosition.y : 0;
}

void ScrollContent::SetOffset(float offset) {
    wf::GameObject* content = Content();
    if (!content || !content->Parent()) return;
    const float hidden = content->Size().y - content->Parent()->Size().y;
    // Content 1000 high in a 400 viewport may move 0 to 600. Shorter content gives a negative
    // `hidden`, which max turns into 0, pinning it to the top.
    content->Transform().anchoredPosition.y = std::clamp(offset, 0.0f, std::max(0.0f, hidden));
}

void ScrollContent::OnDrag(const wf::PointerEvent& e) {
    wf::GameObject* content = Content();
    if (!content) return;
    // The drag delta is converted to the content's own units, so scaling does not change how it
    // follows the pointer.
    SetOffset(Offset() + wf::layout::LocalToCanvas(*content).Inverse().ApplyVector(e.delta).y);
}

void ScrollContent::OnScroll(const wf::PointerEvent& e) { SetOffset(Offset() - e.scrollDelta.y * 40); }
