#include "panels/StatisticsView.h"

void StatisticsView::Fields(wf::FieldList<StatisticsView>& f) { AddSystemViewFields(f); }
