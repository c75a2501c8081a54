// Auxiliary objects without an activity entry: attacker gems, the round's
// magic coins, the match game.
#pragma once

#include "minigames/SmallGame.h"

class MinGameMonsters : public SmallGame {
public:
    using SmallGame::SmallGame;
};

class MinGameMagicCoin : public SmallGame {
public:
    using SmallGame::SmallGame;
};

class MinGameMatch : public SmallGame {
public:
    using SmallGame::SmallGame;
    void Update() {}
};
