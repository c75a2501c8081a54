#include "panels/TroublemakerView.h"

void TroublemakerView::Fields(wf::FieldList<TroublemakerView>& f) { AddSystemViewFields(f); }
