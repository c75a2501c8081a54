// BuildingsView: the buildings list, the system panel open when the main scene starts.
#pragma once

#include "panels/SystemView.h"

class BuildingsView : public SystemView {
public:
    static void Fields(wf::FieldList<BuildingsView>& f);

protected:
    void Start() override;
};
