// PurchaseRules: the small rules of the currencies and purchases that do not
// depend on where the player's state lives: the round's magic coins, the gold
// grants of recipes, and the quality cap of a building.
#pragma once

#include <functional>

// Whole magic coins the round has earned: what the lifetime gold is worth
// (sumMagicCoin) beyond what rebirths have credited already; never negative.
double MagicCoinRoundOf(double sumMagicCoin, double magicCoinHistory);

// True for an amount a balance may change by: finite and above 0.
bool IsCoinAmount(double val);

// A recipe that pays gold when bought: a share of the balance left after the
// price, or a multiple of one boss's gold.
struct BuffGrant {
    enum class Base { Gold, BossCoins };
    int buffID;
    Base base;
    double factor;
};

// The recipe's grant, or nullptr for a recipe that grants nothing.
const BuffGrant* FindBuffGrant(int buffID);

// The highest quality level of a building: 10, raised by 10 for each of its two
// rebirth nodes (building id + 6188 and + 6219; not for 1001).
int QualityCap(int id, const std::function<bool(int)>& checkInheritBuy);
