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

// A placeholder: its turn only keeps its own next-second stamp.
class MinGameMatch : public SmallGame {
public:
    using SmallGame::SmallGame;
    float UpdateTimer = 0;
    void Start() {}
    void OnClick() {}
    void ButtonReward() {}
    void Opened() {}
    void Closed() {}
    void Update();
};
