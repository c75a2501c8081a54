#include "panels/AchievementsView.h"

void AchievementsView::Fields(wf::FieldList<AchievementsView>& f) { AddSystemViewFields(f); }
