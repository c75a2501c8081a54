// The eleven named seasons. A season is switched on in its own panel and hands
// out its recipes while it is the current season (GameSeason of the player
// state). For now each holds its ids and recipe lists and is listed in the
// activity panel once its node is bought; opening, closing, the
// drops and the panels come with the seasons' own work.
#pragma once

#include <string>

#include "minigames/ActivityGame.h"

// One record of the season registry.
class Festival {
public:
    std::string Icon;
    int FestivalID = 0;
    int InheritID = 0;
    double Data = 0;  // factor on the golden coin's waiting times while the season runs
};

// A season with a level chain (m_Upgrade1, bought one after the other in its
// panel) and a drop list (m_Upgrade2).
class TwoListSeason : public SmallGame {
public:
    TwoListSeason(int ID, int tagetID, RecipeRanges level, RecipeRanges drop)
        : SmallGame(ID, tagetID), m_Upgrade1(BuffList(level)), m_Upgrade2(BuffList(drop)) {}

    const UpgradeList& GetUpgrade() const { return m_Upgrade1; }
    const UpgradeList& GetUpgrade2() const { return m_Upgrade2; }
    // How many recipes of the level chain are bought.
    int GetUpgrade1Buy() const;

    UpgradeList m_Upgrade1;
    UpgradeList m_Upgrade2;
};

class GameChristmas : public ActivityGame<TwoListSeason, FunType::GameChristmas> {
public:
    GameChristmas(int ID, int tagetID) : ActivityGame(ID, tagetID, {{6402, 6416}}, {{6417, 6423}}) {}
    // The record of the current season; none while no season runs.
    const Festival* GetFestivalByID() const { return nullptr; }
};

class GameEaster : public ActivityGame<RecipeListGame, FunType::GameEaster> {
public:
    GameEaster(int ID, int tagetID) : ActivityGame(ID, tagetID, {{6501, 6514}, {6516, 6520}}) {}
    // The drop chance in percent: EasterPro plus 10 for each of node 7106 and
    // recipes 6410 and 6517 that is bought.
    int GetInheritPro() const;
};

class GameValentinesDay : public ActivityGame<RecipeListGame, FunType::GameValentinesDay> {
public:
    GameValentinesDay(int ID, int tagetID) : ActivityGame(ID, tagetID, {{6801, 6807}}) {}
    void Update() {}
};

class GameHalloween : public ActivityGame<RecipeListGame, FunType::GameHalloween> {
public:
    GameHalloween(int ID, int tagetID) : ActivityGame(ID, tagetID, {{6701, 6707}}) {}
};

class GameBusinessFestival : public ActivityGame<RecipeListGame, FunType::GameBusinessFestival> {
public:
    GameBusinessFestival(int ID, int tagetID) : ActivityGame(ID, tagetID, {{6901, 6907}}) {}
    void Update() {}
};

class GameLaborDay : public ActivityGame<RecipeListGame, FunType::GameLaborDay> {
public:
    GameLaborDay(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70001, 70007}}) {}
    // The building-level thresholds; false while the season does not run.
    bool CheckBuff() { return false; }
};

class GameChildrenDay : public ActivityGame<RecipeListGame, FunType::GameChildrenDay> {
public:
    GameChildrenDay(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70101, 70118}}) {}
};

class GameDuanFestival : public ActivityGame<RecipeListGame, FunType::GameDuanFestival> {
public:
    GameDuanFestival(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70201, 70207}}) {}
};

class GameWorldHealthDay : public ActivityGame<TwoListSeason, FunType::GameWorldHealthDay> {
public:
    GameWorldHealthDay(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70208, 70212}}, {{70213, 70219}}) {}
};

class GameNationalDay : public ActivityGame<TwoListSeason, FunType::GameNationalDay> {
public:
    GameNationalDay(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70401, 70405}}, {{70406, 70414}}) {}
};

class GamePumpkinCake : public ActivityGame<RecipeListGame, FunType::GamePumpkinCake> {
public:
    GamePumpkinCake(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70710, 70717}}) {}
};
