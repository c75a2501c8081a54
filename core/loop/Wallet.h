// Wallet: the gold balance of the loaded player state. Every gold change goes
// through SetCoins (earning) and ReduceCoins (spending), which keep the
// balances, the round's magic coins, the festival counters, the currency bar
// and the "GoldenCoinChange" event in step.
#pragma once

#include <functional>
#include <memory>

#include "core/state/GameEnums.h"

class GameConfig;
class PlayerRecords;
class SavedData;

class Wallet {
public:
    // `festivalID` answers the festival id of the season being played (0 for none).
    Wallet(const std::shared_ptr<SavedData>& data, PlayerRecords& records, GameConfig* const& hub,
           std::function<int()> festivalID)
        : data_(data), records_(records), hub_(hub), festivalID_(std::move(festivalID)) {}

    // The balance of `type`; the lowest double (logged "GetCoins:") when absent.
    double GetCoins(CoinType type) const;
    // Earns gold: only GoldenCoin and a finite amount above 0 (anything else
    // is logged and ignored). Keeps the round and lifetime counters, the
    // round's magic coins and the season's counter; `flag` shows a toast.
    void SetCoins(CoinType type, double val, bool flag);
    // Spends gold: false, silently, when the balance is short; a bad type or
    // an amount that is not finite and above 0 is logged and refused.
    bool ReduceCoins(CoinType type, double val);

private:
    const std::shared_ptr<SavedData>& data_;
    PlayerRecords& records_;
    GameConfig* const& hub_;
    std::function<int()> festivalID_;
};
