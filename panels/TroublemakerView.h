// TroublemakerView: the troublemaker list, a system panel.
#pragma once

#include "panels/SystemView.h"

class TroublemakerView : public SystemView {
public:
    static void Fields(wf::FieldList<TroublemakerView>& f);
};
