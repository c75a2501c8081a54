// BuildingsView: the building shop, the system panel open when the main scene
// starts. One BuildingItem row per building on a recycling list, as far as
// one building past the last of the bought run; the buy-amount button cycles
// how many levels one press buys (1, 10, 100, MAX, AI). The amount starts at 1
// with every load of the main scene and is not saved.
//
// Template (m_Prefab): "View" with "Popup/Headline/Text", the amount button
// "Button" (label "Button/Text") and the list "Vertical Scroll View", whose
// row template holds a BuildingItem.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "panels/SystemView.h"

namespace wf {
class ScrollList;
class Text;
}  // namespace wf

class BuildingsView : public SystemView {
public:
    std::string m_Prefab;
    static void Fields(wf::FieldList<BuildingsView>& f);

    wf::Handle<wf::Text> m_Text_Hot;
    wf::Handle<wf::ScrollList> m_ScrollView;
    int m_HotNum = 1;

    // The rows the list shows: every building up to one past the first
    // unbought one's predecessor (see the body), at most all of them.
    void CheckItemList2();
    // The amount button: the next buy amount and its label.
    void ButtonHot();

protected:
    void Awake() override;
};
