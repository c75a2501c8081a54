#include "minigames/SmallGame.h"

#include <string>

#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

SmallGame::SmallGame(int ID, int tagetID) : GameID(ID), TagetID(tagetID) {
    if (ID < 1) return;
    if (GameConfig::Instance) Info = GameConfig::Instance->m_SmallGameConfig.GetGamesByID(ID);
    if (!Info) wf::Log::Error("GameID:" + std::to_string(ID) + ",TagetID:" + std::to_string(tagetID));
}

bool SmallGame::IsUpdate(int timer) {
    const int now = UserControl::Instance ? UserControl::Instance->m_CurrentTimer : 0;
    if (now < UpdataTimer) return false;
    UpdataTimer = now + timer;
    return true;
}

void SmallGame::CheckCalcBuildingsProduce() {
    if (!IsCalcBuildingsProduce) return;
    IsCalcBuildingsProduce = false;
    if (UserControl::Instance) UserControl::Instance->CalcBuildingsProduce();
}

UpgradeList SmallGame::BuffList(RecipeRanges ranges) {
    UpgradeList list;
    for (const auto& [first, last] : ranges) {
        for (int id = first; id <= last; ++id) list.Insert(id, UpgradeType::Buff);
    }
    return list;
}

RoundDropFestival::RoundDropFestival(int ID, int tagetID, RecipeRanges ranges) : RecipeListGame(ID, tagetID, ranges) {
    UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData) return;
    for (const auto& [id, type] : m_Upgrade) control->m_SData->SetBuffNum(id, -1);
}
