// UserControl: the production calculation. Not written yet: a request is
// only logged.
#include "core/loop/UserControl.h"
#include "engine/Log.h"

void UserControl::CalcBuildingsProduce() { wf::Log::Info("CalcBuildingsProduce"); }
