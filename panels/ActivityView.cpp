#include "panels/ActivityView.h"

void ActivityView::Fields(wf::FieldList<ActivityView>& f) { AddSystemViewFields(f); }
