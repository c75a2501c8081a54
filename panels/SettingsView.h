// SettingsView: the settings, a system panel.
#pragma once

#include "panels/SystemView.h"

class SettingsView : public SystemView {
public:
    static void Fields(wf::FieldList<SettingsView>& f);
};
