// The always-listed events (news ticker, golden coin) and the information and
// music pickers. For now they hold their ids (and the news recipe list); their
// turns and panels come with their own work.
#pragma once

#include "minigames/SmallGame.h"

class GameNews : public RecipeListGame {
public:
    GameNews(int ID, int tagetID) : RecipeListGame(ID, tagetID, {{6201, 6226}}) {}
    void Update() {}
};

class GameDevilsEye : public SmallGame {
public:
    using SmallGame::SmallGame;
    void Update() {}
};

class GameMusic : public SmallGame {
public:
    using SmallGame::SmallGame;
};

class GameGoldMusic : public SmallGame {
public:
    using SmallGame::SmallGame;
};

class GamePositiveEnergy : public SmallGame {
public:
    using SmallGame::SmallGame;
};
