// Purchases: what the player buys: building levels, rebirth nodes, recipes,
// building quality (paid in magic bottles through the server) and seasons,
// and the unlock of a recipe. Gold moves only through the wallet; a purchase
// that changes production starts a new production run.
#pragma once

#include <memory>
#include <string>

#include "core/state/GameEnums.h"

struct BuildingData;
class CloudSaveChain;
class GameConfig;
class PlayerRecords;
class ProductionRun;
class SavedData;
class SmallGameManager;
class Wallet;

class Purchases {
public:
    // `buyQualityID` is where the building of the quality request on its way is kept.
    Purchases(const std::shared_ptr<SavedData>& data, PlayerRecords& records, Wallet& wallet,
              ProductionRun& production, CloudSaveChain& cloud, const std::unique_ptr<SmallGameManager>& smallGames,
              GameConfig* const& hub, int& buyQualityID)
        : data_(data), records_(records), wallet_(wallet), production_(production), cloud_(cloud),
          smallGames_(smallGames), hub_(hub), buyQualityID_(buyQualityID) {}

    // Buys `level` more levels of a building at the catalogue's price.
    bool BuyBuildingLevel(int id, int level);
    // Takes `level` levels off without refund; false when it has fewer.
    bool SellBuildingLevel(int id, int level);
    // Buys an unlocked rebirth node with magic coins.
    bool BuyInherit(int inheritID);
    // Buys a recipe (in state U only, with `flag`) and pays its gold grant.
    bool BuyBuff(int buffID, bool flag);
    // Asks the server for the bottles of the next quality level; true when
    // the cap allowed the request.
    bool BuyQuality(int id);
    // The reply of the quality request that paid for building `id`.
    void CallbackBuyQuality(bool ret, const std::string& str, int magicBottle, int id);
    // Pays a season's opening price and makes it the current season.
    bool BuySeason(int gameID, double openCoin);
    // Moves a locked recipe to U; the state after the call (N without a record).
    InfoState FunctionUnlockedBuff(int buffID);

private:
    // The record a level purchase or sale changes; nullptr (logged) without one.
    BuildingData* BuildingRecord(int id, int level);

    const std::shared_ptr<SavedData>& data_;
    PlayerRecords& records_;
    Wallet& wallet_;
    ProductionRun& production_;
    CloudSaveChain& cloud_;
    const std::unique_ptr<SmallGameManager>& smallGames_;
    GameConfig* const& hub_;
    int& buyQualityID_;
};
