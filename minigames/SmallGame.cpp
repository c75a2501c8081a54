/*
 * Gives the mini-game objects their shared helpers: the catalogue row, a timer gate, a deferred
 * production recalculation and access to the panel host. The singletons are tested before use, so
 * a missing one mostly yields a zero, a false or no action.
 */
#include "minigames/SmallGame.h"

#include <string>

#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "minigames/SmallGameView.h"
#include "core/view/ViewPort.h"
#include "tables/GameConfig.h"

SmallGame::SmallGame(int ID, int tagetID) : GameID(ID), TagetID(tagetID) {
    // Objects made with ID 0 leave here with Info null and nothing logged.
    if (ID < 1) return;
    if (GameConfig::Instance) Info = GameConfig::Instance->m_SmallGameConfig.GetGamesByID(ID);
    if (!Info) wf::Log::Error("GameID:" + std::to_string(ID) + ",TagetID:" + std::to_string(tagetID));
}

double SmallGame::GetOpenCoin() const {
    if (!GameConfig::Instance) return 0;
    return 20 * GameConfig::Instance->m_MonstersConfig.GetBossCoins(0, false);
}

bool SmallGame::IsUpdate(int timer) {
    const int now = UserControl::Instance ? UserControl::Instance->m_CurrentTimer : 0;
    // With a timer of 5, a call at tick 100 answers true and sets 105; ticks 101 to 104 answer
    // false.
    if (now < UpdataTimer) return false;
    UpdataTimer = now + timer;
    return true;
}

void SmallGame::CheckCalcBuildingsProduce() {
    if (!IsCalcBuildingsProduce) return;
    // Cleared before the recalculation, so a request raised while it runs is kept for the next
    // call.
    IsCalcBuildingsProduce = false;
    if (UserControl::Instance) UserControl::Instance->CalcBuildingsProduce();
}

bool SmallGame::CheckNodeBought(int id) {
    return UserControl::Instance && UserControl::Instance->m_SData && UserControl::Instance->CheckInheritBuy(id);
}

void SmallGame::ShowHostedView(FunType type) {
    Views().ShowHostedView(type);
}

void SmallGame::AddActivity(CallbackFun call) const {
    Views().AddActivityEntry(GameID, std::move(call));
}

UpgradeList SmallGame::BuffList(RecipeRanges ranges) {
    UpgradeList list;
    for (const auto& [first, last] : ranges) {
        for (int id = first; id <= last; ++id) list.Insert(id, UpgradeType::Buff);
    }
    return list;
}
