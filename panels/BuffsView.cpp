#include "panels/BuffsView.h"

void BuffsView::Fields(wf::FieldList<BuffsView>& f) { AddSystemViewFields(f); }
