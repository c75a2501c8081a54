// The timed and ad-rewarded boosts. For now every boost is off: its factor is 1.
#pragma once

#include "minigames/SmallGame.h"

class GameCandyBar : public SmallGame {
public:
    using SmallGame::SmallGame;
};

class GameGoldSwitch : public SmallGame {
public:
    using SmallGame::SmallGame;
    // The production factor of the gold switch; 1 while it does not run.
    double GetPro() const { return 1; }
};

class GameShiningVeil : public SmallGame {
public:
    using SmallGame::SmallGame;
};

class MinGameDoubleSpeed : public SmallGame {
public:
    using SmallGame::SmallGame;
};

class MinGameDoubleAtt : public SmallGame {
public:
    using SmallGame::SmallGame;
    // The attack factor of the double-attack boost; 1 while it does not run.
    double GetPro() const { return 1; }
};

class MinGameAD : public SmallGame {
public:
    using SmallGame::SmallGame;
    // One more rewarded video watched, counted up to 10000.
    void AddShowADCount();
};
