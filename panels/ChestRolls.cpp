#include "panels/ChestRolls.h"

#include "core/tools/ToolsManager.h"
#include "tables/chests/ChestsConfig.h"

namespace {

// How a grade's paid chest is priced: below `goldChance` on a roll of
// [0, 100) (or always, for -1) in gold times a factor of [goldMin, goldMax),
// else in magic bottles from [bottleMin, bottleMax).
struct GradePrice {
    int goldChance;
    int goldMin, goldMax;
    int bottleMin, bottleMax;
};
constexpr GradePrice kPrices[] = {
    {-1, 10, 21, 0, 0}, {15, 30, 51, 3, 6}, {10, 50, 71, 5, 7}, {6, 70, 101, 7, 10}, {3, 100, 121, 10, 15},
};

// The opening roll [lo, hi) of each grade.
struct Roll {
    int lo, hi;
};
constexpr Roll kRolls[] = {{10, 16}, {20, 31}, {35, 51}, {55, 71}, {75, 121}};

}  // namespace

namespace ChestRolls {

RandomDraw GameRandom() {
    return [](int min, int max) { return ToolsManager::GetRandom(min, max); };
}

ChestData RollChest(double bossCoins, const RandomDraw& draw) {
    ChestData chest;
    chest.F = draw(1, 6);
    const GradePrice& price = kPrices[(chest.F >= 1 && chest.F <= 5 ? chest.F : 1) - 1];
    if (price.goldChance < 0 || draw(0, 100) < price.goldChance) {
        chest.CT = ChestType::GoldCoin;
        chest.V = bossCoins * draw(price.goldMin, price.goldMax);
    } else {
        chest.CT = ChestType::Candy;
        chest.V = draw(price.bottleMin, price.bottleMax);
    }
    return chest;
}

RewardData RollReward(int grade, const ChestInfo& tier, double bossCoins, const RandomDraw& draw) {
    RewardData reward;
    reward.id1 = draw(2000, 2007);
    reward.idx1 = draw(0, 6);
    reward.id2 = draw(2000, 2007);
    reward.idx2 = draw(0, 6);
    const Roll roll = grade >= 1 && grade <= 5 ? kRolls[grade - 1] : Roll{0, 0};
    // An empty range draws its lower end, as the generator does, without asking it.
    auto r = [&] { return roll.hi > roll.lo ? draw(roll.lo, roll.hi) : roll.lo; };
    const int a = r();
    reward.dicValue.Insert(0, a * tier.v1 / 100);
    const int b = r();
    reward.dicValue.Insert(1, b * tier.v2 / 100);
    const int c = r();
    reward.dicValue.Insert(2, c * tier.v3 / 100);
    const int d = r();
    const int g = draw(tier.v41, tier.v42);
    reward.dicValue.Insert(3, bossCoins * g * d / 100);
    return reward;
}

int FreeCooldown(int slot) {
    switch (slot) {
        case 0: return 3600;
        case 1: return 14400;
        case 2: return 28800;
        default: return 0;
    }
}

}  // namespace ChestRolls
