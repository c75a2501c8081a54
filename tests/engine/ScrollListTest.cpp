// The recycling scroll list: which data indices the rows are bound to as it scrolls.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/ScrollList.h"

namespace wf::test {
namespace {

// Counts clicks on a row.
class RowClicker : public Component, public PointerClickHandler {
public:
    int* clicks = nullptr;
    void OnPointerClick(const PointerEvent&) override { ++*clicks; }
};

// A 300-unit view of rows 100 high with 10 between them (stride 110), 1000 rows.
constexpr const char* kList = R"(
  {"name": "List", "rect": {"sizeDelta": [400, 300]},
   "components": [{"type": "Image"}, {"type": "RectMask"},
     {"type": "ScrollList", "fields": {"rowTemplate": "Canvas/List/Content/Row", "content": "Canvas/List/Content",
       "rowHeight": 100, "spacing": 10, "totalCount": 1000, "inertia": false}}],
   "children": [{"name": "Content", "children": [
     {"name": "Row", "components": [{"type": "Image"}], "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]}]})";

class ScrollListTest : public UiTest {
protected:
    void SetUp() override {
        LoadCanvas(kList);
        list = Get<ScrollList>("Canvas/List");
        list->SetRowBinder([this](GameObject& row, int index) {
            bound[&row] = index;
            ++binds;
        });
        binds = 0;
    }
    std::vector<int> ShownIndices() const {
        std::vector<int> out;
        for (auto [index, row] : list->ShownRows()) {
            out.push_back(index);
            EXPECT_EQ(bound.at(row), index) << "a row shows an index it was not told";
            EXPECT_TRUE(row->ActiveInHierarchy());
        }
        return out;
    }

    ScrollList* list = nullptr;
    std::map<GameObject*, int> bound;
    int binds = 0;
};

TEST_F(ScrollListTest, RowsAreReusedAndToldTheirIndicesAsTheListScrolls) {
    struct Step {
        float offset;
        std::vector<int> shown;
    };
    const Step steps[] = {
        {0, {0, 1, 2}},  // rows 0..2 cover 0..320 of the content; the view is 0..300
        {50, {0, 1, 2, 3}},
        {105, {1, 2, 3}},  // row 0 ends at 100
        {110 * 500 + 5, {500, 501, 502}},  // row 503 starts just below the view
        {1e9f, {997, 998, 999}},  // clamped to the end
        {-50, {0, 1, 2}},  // and to the start
    };
    for (const Step& s : steps) {
        list->SetScrollOffset(s.offset);
        EXPECT_EQ(ShownIndices(), s.shown) << "offset " << s.offset;
    }
    EXPECT_LE(list->RowCount(), 5u);  // a view's worth of rows, not a thousand
    EXPECT_FLOAT_EQ(list->MaxScrollOffset(), 1000 * 100 + 999 * 10 - 300);
}

TEST_F(ScrollListTest, OnlyRowsThatComeIntoViewAreBound) {
    list->SetScrollOffset(0);
    EXPECT_EQ(binds, 0);
    list->SetScrollOffset(50);  // row 3 comes in
    EXPECT_EQ(binds, 1);
    list->SetScrollOffset(60);
    EXPECT_EQ(binds, 1);
    list->Refresh();  // every shown row again
    EXPECT_EQ(binds, 5);
}

TEST_F(ScrollListTest, ThePositionIsSettableInEveryForm) {
    list->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), list->MaxScrollOffset());
    EXPECT_EQ(ShownIndices().back(), 999);
    list->SetVerticalNormalizedPosition(1);
    EXPECT_EQ(list->ScrollOffset(), 0);
    list->ScrollToIndex(10);
    EXPECT_EQ(ShownIndices().front(), 10);
    EXPECT_FLOAT_EQ(Find("Canvas/List/Content")->Transform().anchoredPosition.y, 1100);
}

TEST_F(ScrollListTest, DraggingAndTheWheelScroll) {
    events.Drag({360, 640 - 100}, {360, 640 + 100}, 4);  // pull the content up by 200
    EXPECT_NEAR(list->ScrollOffset(), 200, 1e-3f);
    float before = list->ScrollOffset();
    events.Scroll({360, 640}, {0, -2});  // two steps towards the user scroll down
    EXPECT_NEAR(list->ScrollOffset(), before + 2 * list->scrollSensitivity, 1e-3f);
    EXPECT_EQ(ShownIndices().front(), static_cast<int>(list->ScrollOffset() / 110));
}

TEST_F(ScrollListTest, ADragOverARowDoesNotClickIt) {
    // Rows hear clicks through a handler bubbling up; a drag starting on one must not click it.
    int clicks = 0;
    list->SetRowBinder([&](GameObject& row, int) {
        if (!row.GetComponent<RowClicker>()) row.AddComponent<RowClicker>()->clicks = &clicks;
    });
    events.Drag({360, 640 + 100}, {360, 640 - 50}, 3);
    EXPECT_EQ(clicks, 0);
    events.Click(ObjectPath("Canvas/List/Content/Row"));  // the prototype is inactive: not clickable
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollListTest, FewerRowsThanTheViewShowsThemAllAndCannotScroll) {
    list->SetTotalCount(2);
    EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(list->MaxScrollOffset(), 0);
    list->SetScrollOffset(40);
    EXPECT_EQ(list->ScrollOffset(), 0);
    list->SetTotalCount(0);
    EXPECT_TRUE(ShownIndices().empty());
}

}  // namespace
}  // namespace wf::test
