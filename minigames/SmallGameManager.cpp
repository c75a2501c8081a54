#include "minigames/SmallGameManager.h"

#include "core/loop/UserControl.h"
#include "engine/Log.h"

void SmallGameManager::Init() { wf::Log::Info("SmallGameManager.Init"); }

void SmallGameManager::Update() {
    ValentinesDay.Update();
    BusinessFestival.Update();
    DevilsEye.Update();
    News.Update();
    MinMatch.Update();
}

void MinGameAD::AddShowADCount() {
    UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData) return;
    int& count = control->m_SData->ShowADCount;
    count = count < 10000 ? count + 1 : 10000;
}
