// BuffsView: the recipe shop, a system panel.
#pragma once

#include "panels/SystemView.h"

class BuffsView : public SystemView {
public:
    static void Fields(wf::FieldList<BuffsView>& f);
};
