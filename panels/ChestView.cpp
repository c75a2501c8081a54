#include "panels/ChestView.h"

void ChestView::Fields(wf::FieldList<ChestView>& f) { AddSystemViewFields(f); }
