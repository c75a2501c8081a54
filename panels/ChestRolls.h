// ChestRolls: the dice of the chest panel, apart from its widgets: the roll of
// a new chest for a paid slot and the reward of one opening. Every draw goes
// through a RandomDraw (an integer in [min, max)), the game's shared generator
// in play and a scripted one in tests, in the order the rules name them.
#pragma once

#include <functional>

#include "core/state/ChestData.h"
#include "engine/OrderedMap.h"

class ChestInfo;

using RandomDraw = std::function<int(int min, int max)>;

// The reward of one opening: fragments for slot idx1 of attacker id1 (key 0)
// and for slot idx2 of attacker id2 (key 1), Halloween candy (2) and gold (3).
struct RewardData {
    int id1 = 0;
    int idx1 = 0;
    int id2 = 0;
    int idx2 = 0;
    wf::OrderedMap<int, double> dicValue;
};

namespace ChestRolls {

// The shared generator (ToolsManager::GetRandom).
RandomDraw GameRandom();

// A new chest for a paid slot: grade 1-5, then its currency and price. Grade 1
// always costs gold; higher grades cost gold only on a low roll, else magic
// bottles. `bossCoins` is the gold of one troublemaker now.
ChestData RollChest(double bossCoins, const RandomDraw& draw);

// The reward of a chest of `grade` from its tier. Fragments and candy drop the
// remainder; the gold is not rounded. A grade outside 1-5 rolls 0 everywhere
// but the gold factor.
RewardData RollReward(int grade, const ChestInfo& tier, double bossCoins, const RandomDraw& draw);

// Seconds until a free slot (0-2) opens again after an opening; 0 for others.
int FreeCooldown(int slot);

}  // namespace ChestRolls
