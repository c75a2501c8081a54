/*
 * Answers small purchase questions from the arguments and one constant table, without reading or
 * changing the player's state itself.
 */
#include "core/loop/PurchaseRules.h"

#include <cmath>

namespace {

constexpr BuffGrant kBuffGrants[] = {
    {6225, BuffGrant::Base::Gold, 0.5},         {6518, BuffGrant::Base::Gold, 0.05},
    {6226, BuffGrant::Base::BossCoins, 1000},   {70401, BuffGrant::Base::BossCoins, 200},
    {70402, BuffGrant::Base::BossCoins, 300},   {70403, BuffGrant::Base::BossCoins, 400},
    {70404, BuffGrant::Base::BossCoins, 600},   {70405, BuffGrant::Base::BossCoins, 1200},
};

}  // namespace

double MagicCoinRoundOf(double sumMagicCoin, double magicCoinHistory) {
    // A worth of 12.7 with 5 already credited gives floor(7.7) = 7; a history above the sum gives
    // 0.
    const double d = sumMagicCoin - magicCoinHistory;
    return d > 0 ? std::floor(d) : 0;
}

bool IsCoinAmount(double val) { return std::isfinite(val) && val > 0; }

const BuffGrant* FindBuffGrant(int buffID) {
    for (const BuffGrant& grant : kBuffGrants) {
        if (grant.buffID == buffID) return &grant;
    }
    return nullptr;
}

int QualityCap(int id, const std::function<bool(int)>& checkInheritBuy) {
    int cap = 10;
    if (id >= 1002 && id <= 1020) {
        // Building 1002 asks for nodes 7190 and 7221: one bought makes the cap 20, both make it
        // 30.
        if (checkInheritBuy(id + 6188)) cap += 10;
        if (checkInheritBuy(id + 6219)) cap += 10;
    }
    return cap;
}
