// SmallGame: the base of every mini-game, season, festival and boost object.
// It has no virtual operations: each object declares its own Start, Update,
// CheckBuff ... and callers name the concrete object.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/state/Callbacks.h"
#include "core/state/EnumNames.h"
#include "core/state/FunType.h"
#include "core/state/UpgradeList.h"
#include "engine/OrderedMap.h"

class SmallGameInfo;

// Inclusive ranges of recipe ids, in insertion order.
using RecipeRanges = std::initializer_list<std::pair<int, int>>;

class SmallGame {
public:
    // Looks up the catalogue row of a positive ID; a missing row is logged.
    SmallGame(int ID, int tagetID);

    int GameID = 0;
    int TagetID = 0;
    const SmallGameInfo* Info = nullptr;
    int UpdataTimer = 0;
    bool IsCalcBuildingsProduce = false;

    // The opening price of a festival: 20 troublemakers' gold at the current
    // level, with the boosts running now.
    double GetOpenCoin() const;
    // True (and the next turn set `timer` game seconds on) once the tick
    // counter has reached UpdataTimer; the first call answers true.
    bool IsUpdate(int timer);
    // Recalculates production once when a boost has asked for it.
    void CheckCalcBuildingsProduce();

    // Whether the player has bought rebirth node `id`.
    static bool CheckNodeBought(int id);
    // Opens the hosted panel of `type` in the main scene's mini-game host.
    static void ShowHostedView(FunType type);

protected:
    static UpgradeList BuffList(RecipeRanges ranges);
    // Adds this object's entry to the main scene's activity panel; a tap runs `call`.
    void AddActivity(CallbackFun call) const;
};

// An object with one recipe list (m_Upgrade).
class RecipeListGame : public SmallGame {
public:
    RecipeListGame(int ID, int tagetID, RecipeRanges ranges) : SmallGame(ID, tagetID), m_Upgrade(BuffList(ranges)) {}

    const UpgradeList& GetUpgrade() const { return m_Upgrade; }

    UpgradeList m_Upgrade;
};
