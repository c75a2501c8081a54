#include "panels/SettingsView.h"

void SettingsView::Fields(wf::FieldList<SettingsView>& f) { AddSystemViewFields(f); }
