// TroublemakerView: the troublemaker list, a system panel: one row per
// troublemaker picture (64) with its kill count, the grade it has reached and
// the gold bonus of that grade.
//
// Template (m_Prefab): "View" with "Popup/Headline/Text" and the recycling list
// "Vertical Scroll View", whose row template holds a TroublemakerItem.
#pragma once

#include <string>

#include "panels/SystemView.h"

namespace wf {
class ScrollList;
}

class TroublemakerView : public SystemView {
public:
    std::string m_Prefab;
    static void Fields(wf::FieldList<TroublemakerView>& f);

    wf::Handle<wf::ScrollList> m_ScrollView;

protected:
    void Awake() override;
};
