// ChestView: the chests, a system panel.
#pragma once

#include "panels/SystemView.h"

class ChestView : public SystemView {
public:
    static void Fields(wf::FieldList<ChestView>& f);
};
