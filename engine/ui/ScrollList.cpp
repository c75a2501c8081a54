/*
 * Nearly everything here ends in Relayout: setters and input handlers change the count, offset,
 * template or binder, and Relayout clamps the offset, moves the content object, works out which
 * indices are in view and hands rows to them. It does nothing until Awake has run, so values set
 * earlier are simply stored and take effect then. Update adds the movement after a drag and
 * notices when the view's height has changed.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/Layout.h"

namespace wf {

void ScrollList::Fields(FieldList<ScrollList>& f) {
    f.Add("rowTemplate", &ScrollList::rowTemplate).Add("content", &ScrollList::content);
    f.Add("rowHeight", &ScrollList::rowHeight).Add("spacing", &ScrollList::spacing);
    f.Add("paddingTop", &ScrollList::paddingTop).Add("paddingBottom", &ScrollList::paddingBottom);
    f.Add("totalCount", &ScrollList::totalCount).Add("scrollSensitivity", &ScrollList::scrollSensitivity);
    f.Add("inertia", &ScrollList::inertia).Add("decelerationRate", &ScrollList::decelerationRate);
}

// awake_ has to be set before the Relayout at the end, which otherwise returns at once. The
// content is pinned to the view's top edge and stretched to its width, so a positive y position
// moves it up by the scroll offset.
void ScrollList::Awake() {
    awake_ = true;
    if (GameObject* prototype = rowTemplate.Get()) prototype->SetActive(false);
    if (!content.Get()) content = GetEngine()->CreateObject("Content", &Owner());
    RectTransform& t = content->Transform();
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    Relayout();
}

void ScrollList::SetRowBinder(RowBinder binder) {
    binder_ = std::move(binder);
    Refresh();
}

void ScrollList::SetRowTemplate(std::shared_ptr<const Template> source) {
    rowSource_ = std::move(source);
    // Existing rows came from the earlier source, so they are dropped rather than pooled; Relayout
    // makes new ones and binds them.
    for (Row& row : rows_) Destroy(row.object.Get());
    rows_.clear();
    Relayout();
}

void ScrollList::SetTotalCount(int count) {
    totalCount = std::max(0, count);
    Refresh();
}

void ScrollList::Refresh() { Relayout(true); }

// Spacing lies only between rows: 10 rows of 120 with spacing 10 take 1200 + 90 = 1290 plus
// padding. An empty list is just its padding.
float ScrollList::ContentHeight() const {
    int n = std::max(0, totalCount);
    return paddingTop + paddingBottom + static_cast<float>(n) * rowHeight + static_cast<float>(std::max(0, n - 1)) * spacing;
}

float ScrollList::MaxScrollOffset() const { return std::max(0.0f, ContentHeight() - Owner().Size().y); }

void ScrollList::SetScrollOffset(float offset) {
    // A NaN would pass through the clamp in Relayout and stay in offset_. Other out-of-range
    // values are accepted here and clamped there.
    if (std::isnan(offset)) return;
    offset_ = offset;
    Relayout();
}

float ScrollList::VerticalNormalizedPosition() const {
    float max = MaxScrollOffset();
    // Content that fits the view counts as being at the top, which also avoids dividing by zero.
    return max <= 0 ? 1 : 1 - offset_ / max;
}

void ScrollList::SetVerticalNormalizedPosition(float position) { SetScrollOffset((1 - std::clamp(position, 0.0f, 1.0f)) * MaxScrollOffset()); }

void ScrollList::ScrollToIndex(int index) { SetScrollOffset(paddingTop + static_cast<float>(std::max(index, 0)) * Stride()); }

std::vector<std::pair<int, GameObject*>> ScrollList::ShownRows() const {
    std::vector<std::pair<int, GameObject*>> shown;
    for (const Row& row : rows_) {
        if (row.index >= 0 && row.object.Get()) shown.emplace_back(row.index, row.object.Get());
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

// A template resource wins over the prototype object. The new row starts pooled, at the end of
// rows_; adding it may reallocate the vector, so iterators into rows_ must be taken again
// afterwards.
GameObject* ScrollList::MakeRow() {
    Engine* engine = GetEngine();
    GameObject* row = nullptr;
    if (rowSource_) {
        row = engine->Instantiate(rowSource_, content.Get());
    } else if (GameObject* prototype = rowTemplate.Get()) {
        row = engine->Instantiate(*prototype, content.Get());
    }
    if (!row) return nullptr;
    rows_.push_back({row, -1});
    return row;
}

void ScrollList::Relayout(bool rebindAll) {
    if (!awake_ || !content.Get()) return;
    float viewHeight = Owner().Size().y;
    laidHeight_ = viewHeight;
    offset_ = std::clamp(offset_, 0.0f, MaxScrollOffset());
    RectTransform& ct = content->Transform();
    ct.sizeDelta = {0, ContentHeight()};
    ct.anchoredPosition = {0, offset_};

    // An empty range: if there is nothing to show, the loops below pool every row and assign none.
    int first = 0, last = -1;
    if (totalCount > 0 && rowHeight > 0 && viewHeight > 0) {
        float stride = Stride();
        // With offset 250, view height 400, rows of 120 and no padding or spacing, first is
        // floor(130 / 120) + 1 = 2 (row 2 spans 240 to 360) and last is floor(650 / 120) = 5. A
        // row that ends exactly at the top edge is left out.
        first = std::clamp(static_cast<int>(std::floor((offset_ - paddingTop - rowHeight) / stride)) + 1, 0, totalCount - 1);
        last = std::clamp(static_cast<int>(std::floor((offset_ + viewHeight - paddingTop) / stride)), 0, totalCount - 1);
    }
    // Rows whose index left the view go back to the pool.
    std::erase_if(rows_, [](const Row& r) { return !r.object.Get(); });
    // Must come before indices are assigned, so that a row leaving the view can serve one coming
    // in: going from 2..5 to 3..6, the row of index 2 becomes index 6.
    for (Row& row : rows_) {
        if (row.index >= 0 && (row.index < first || row.index > last)) {
            row.index = -1;
            row.object->SetActive(false);
        }
    }
    for (int index = first; index <= last; ++index) {
        auto shown = std::find_if(rows_.begin(), rows_.end(), [index](const Row& r) { return r.index == index; });
        bool fresh = shown == rows_.end();
        if (fresh) {
            shown = std::find_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.index < 0; });
            if (shown == rows_.end()) {
                if (!MakeRow()) {
                    Log::Warning("ScrollList " + Owner().Name() + ": no row template");
                    return;
                }
                shown = rows_.end() - 1;
            }
            shown->index = index;
        }
        GameObject& row = *shown->object;
        RectTransform& rt = row.Transform();
        // Only the vertical values are set; the horizontal layout stays as the template has it.
        rt.anchorMin.y = rt.anchorMax.y = 1;
        rt.pivot.y = 1;
        rt.sizeDelta.y = rowHeight;
        rt.anchoredPosition.y = -(paddingTop + static_cast<float>(index) * Stride());
        if (!row.ActiveSelf()) row.SetActive(true);
        // Runs last, so the binder gets a row that is already placed and active. A row that keeps
        // its index is bound again only when rebindAll is set.
        if ((fresh || rebindAll) && binder_) binder_(row, index);
    }
}

// Pointer deltas come in canvas units; converting them keeps the content under the pointer when
// the list is scaled.
float ScrollList::LocalDeltaY(Vec2 canvasDelta) const { return layout::LocalToCanvas(Owner()).Inverse().ApplyVector(canvasDelta).y; }

void ScrollList::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollList::OnDrag(const PointerEvent& e) {
    float dy = LocalDeltaY(e.delta);
    SetScrollOffset(offset_ + dy);
    // The floor keeps a very short or zero frame from giving a huge or infinite velocity: a move
    // of 5 yields at most 1200 units per second.
    float dt = std::max(Time::UnscaledDeltaTime(), 1.0f / 240.0f);
    velocity_ = dy / dt;
}

void ScrollList::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = 0;
}

void ScrollList::OnScroll(const PointerEvent& e) {
    velocity_ = 0;
    SetScrollOffset(offset_ - e.scrollDelta.y * scrollSensitivity);
}

void ScrollList::Update() {
    if (Owner().Size().y != laidHeight_) Relayout();
    if (dragging_ || velocity_ == 0) return;
    float dt = Time::UnscaledDeltaTime();
    float before = offset_;
    SetScrollOffset(offset_ + velocity_ * dt);
    // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a velocity of
    // 1000 falls to about 367 after half a second, however many frames that takes.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    // An unchanged offset means the list has reached an end, so the remaining velocity is dropped.
    if (std::fabs(velocity_) < 1 || offset_ == before) velocity_ = 0;
}

}  // namespace wf
