// AchievementsView: the achievements, a system panel.
#pragma once

#include "panels/SystemView.h"

class AchievementsView : public SystemView {
public:
    static void Fields(wf::FieldList<AchievementsView>& f);
};
