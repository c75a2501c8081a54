// Auxiliary objects without an activity entry: attacker gems, the round's
// magic coins, the match game.
#pragma once

#include "minigames/MinGameMonsters.h"
#include "minigames/SmallGame.h"

class MinGameMagicCoin : public SmallGame {
public:
    using SmallGame::SmallGame;
    void Start() {}
};

class MinGameMatch : public SmallGame {
public:
    using SmallGame::SmallGame;
    void Start() {}
    void Update() {}
};
