#include "minigames/SmallGameManager.h"

#include <algorithm>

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

void MinGameAD::AddFreeADCount() {
    UserControl* control = UserControl::Instance;
    if (control && control->m_SData) ++control->m_SData->FreeADCount;
}

int GameDevilsEye::GetAD_DevilsEye_Num() const {
    UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData) return 0;
    // The video slots of the day (counts 0, 2, 4, 6 and 8) already passed.
    const int count = control->m_SData->ADDevilsEyeCount;
    return count <= 0 ? 0 : std::min(5, (count + 1) / 2);
}
