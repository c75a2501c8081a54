/*
 * Decides by chance when a festival gives out a recipe. PartyDrop makes one roll and leaves the
 * pick to SeasonRules, while BallGrant picks for itself and allows one grant a round. The round is
 * the player's MagicArrayNum, which BallGrant writes as a stamp on the chosen recipe; BallRecipes
 * sets those stamps to -1 when built.
 */
#include "minigames/GameFestivals.h"

#include <vector>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/EventBus.h"
#include "engine/Settings.h"

namespace {

UserControl* Control() {
    UserControl* control = UserControl::Instance;
    return control && control->m_SData ? control : nullptr;
}

}  // namespace

bool FestivalRules::PartyDrop(bool open, float chance, const UpgradeList& list) {
    if (!open || !Control()) return false;
    // With a chance of 25, a draw of 24.9 passes and 25 fails.
    if (!(ToolsManager::GetRandom(0.0f, 100.0f) < chance)) return false;
    return SeasonRules::DropOne(list);
}

bool FestivalRules::BallGrant(bool open, int chance, const UpgradeList& list) {
    UserControl* control = Control();
    if (!open || !control) return false;
    SavedData& data = *control->m_SData;
    // One grant a round: any recipe of the ball stamped with this round ends it.
    for (const auto& [id, type] : list) {
        if (!data.CheckBuffNum(id)) return false;
    }
    if (!SeasonRules::RollBelow(chance)) return false;
    std::vector<int> locked;
    for (const auto& [id, type] : list) {
        if (control->CheckBuffNotUnlocked(id)) locked.push_back(id);
    }
    if (locked.empty()) return false;
    // The upper bound is left out of the draw, so the index stays below the size; the empty list
    // was turned away above.
    const int id = locked[static_cast<size_t>(ToolsManager::GetRandom(0, static_cast<int>(locked.size())))];
    int* stamp = data.BuffNum.Find(id);
    if (!stamp) return true;
    // Stamped before the payment: a failed payment still spends the round.
    *stamp = data.MagicArrayNum;
    if (control->BuyBuff(id, false)) wf::EventBus::Shared().Publish("BuffsStateBuy");
    return true;
}

bool FestivalRules::DebugListed() { return wf::Settings::Shared().GetInt(kDebugFestivalsKey, 0) == 1; }

BallRecipes::BallRecipes(int ID, int tagetID, RecipeRanges ranges) : RecipeListGame(ID, tagetID, ranges) {
    UserControl* control = Control();
    if (!control) return;
    for (const auto& [id, type] : m_Upgrade) control->m_SData->SetBuffNum(id, -1);
}
