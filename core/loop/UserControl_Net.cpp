// UserControl: the web API client and the server clock. Not written yet: the
// clock request is only logged (the tick's tests count that line), and the
// clock runs from 0 on the local run time.
#include "core/loop/UserControl.h"
#include "engine/Log.h"

void UserControl::GetTimestamp() { wf::Log::Info("GetTimestamp"); }
