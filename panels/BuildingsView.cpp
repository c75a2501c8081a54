#include "panels/BuildingsView.h"

void BuildingsView::Fields(wf::FieldList<BuildingsView>& f) { AddSystemViewFields(f); }

void BuildingsView::Start() { Show(true); }
