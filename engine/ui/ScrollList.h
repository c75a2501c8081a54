// ScrollList: a recycling vertical list. It shows `totalCount` rows of rowHeight
// (plus spacing and padding) inside its own rectangle (give the object a RectMask
// to clip them), but only instantiates enough rows from `rowTemplate` to cover the
// view; as the list scrolls, rows that leave the view are reused for the indices
// that come in, and the row binder is told each row's new data index. Scrolled by
// dragging (with inertia after release) and by the mouse wheel; the position is
// settable. The offset is how far the content is scrolled down from the top.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/input/PointerEvent.h"

namespace wf {

class Template;

class ScrollList : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler, public ScrollHandler {
public:
    Ref<GameObject> rowTemplate;  // an object of the template, kept inactive as the prototype
    Ref<GameObject> content;  // the rows' parent; made when not given
    float rowHeight = 120;
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    int totalCount = 0;
    float scrollSensitivity = 40;  // units per wheel step
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    static void Fields(FieldList<ScrollList>& f);

    using RowBinder = std::function<void(GameObject& row, int index)>;
    // Called whenever a row is given a data index (rows already shown are bound again).
    void SetRowBinder(RowBinder binder);
    // Rows from a template resource instead of rowTemplate.
    void SetRowTemplate(std::shared_ptr<const Template> source);
    void SetTotalCount(int count);
    int TotalCount() const { return totalCount; }
    // Binds every shown row again (the data changed).
    void Refresh();

    float ScrollOffset() const { return offset_; }
    void SetScrollOffset(float offset);
    float MaxScrollOffset() const;
    // 1 at the top, 0 at the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Scrolls so that row `index` is at the top (as far as the list allows).
    void ScrollToIndex(int index);
    void StopMovement() { velocity_ = 0; }

    // The rows shown now, by data index, top first.
    std::vector<std::pair<int, GameObject*>> ShownRows() const;
    // Rows instantiated (shown and pooled).
    size_t RowCount() const { return rows_.size(); }

    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Row {
        Handle<GameObject> object;
        int index = -1;  // -1: pooled
    };
    void Relayout(bool rebindAll = false);
    GameObject* MakeRow();
    float Stride() const { return rowHeight + spacing; }
    float ContentHeight() const;
    float LocalDeltaY(Vec2 canvasDelta) const;

    RowBinder binder_;
    std::shared_ptr<const Template> rowSource_;
    std::vector<Row> rows_;
    float offset_ = 0;
    float velocity_ = 0;
    float laidHeight_ = -1;
    bool dragging_ = false;
    bool awake_ = false;
};

}  // namespace wf
