// ActivityView: the list of festivals and mini-games, a system panel.
#pragma once

#include "panels/SystemView.h"

class ActivityView : public SystemView {
public:
    static void Fields(wf::FieldList<ActivityView>& f);
};
