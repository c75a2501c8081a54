// StatisticsView: the statistics, a system panel.
#pragma once

#include "panels/SystemView.h"

class StatisticsView : public SystemView {
public:
    static void Fields(wf::FieldList<StatisticsView>& f);
};
