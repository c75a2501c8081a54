// The festival family 10012-10032: each holds its recipe list. Eleven of them
// (four recipes each) drop at most one recipe per rebirth round. Each is listed
// in the activity panel once its node is bought. Their drops and panels come
// with the festivals' own work.
#pragma once

#include "minigames/ActivityGame.h"

class GameFestival10012 : public ActivityGame<RecipeListGame, FunType::GameFestival10012> {
public:
    GameFestival10012(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70733, 70740}}) {}
};

class GameFestival10013 : public ActivityGame<RecipeListGame, FunType::GameFestival10013> {
public:
    GameFestival10013(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70757, 70764}}) {}
};

class GameFestival10016 : public ActivityGame<RoundDropFestival, FunType::GameFestival10016> {
public:
    GameFestival10016(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70781, 70784}}) {}
};

class GameFestival10017 : public ActivityGame<RoundDropFestival, FunType::GameFestival10017> {
public:
    GameFestival10017(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70793, 70796}}) {}
};

class GameFestival10018 : public ActivityGame<RoundDropFestival, FunType::GameFestival10018> {
public:
    GameFestival10018(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70805, 70808}}) {}
};

class GameFestival10019 : public ActivityGame<RecipeListGame, FunType::GameFestival10019> {
public:
    GameFestival10019(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70817, 70824}}) {}
};

class GameFestival10020 : public ActivityGame<RoundDropFestival, FunType::GameFestival10020> {
public:
    GameFestival10020(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70833, 70836}}) {}
};

class GameFestival10021 : public ActivityGame<RoundDropFestival, FunType::GameFestival10021> {
public:
    GameFestival10021(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70845, 70848}}) {}
};

class GameFestival10022 : public ActivityGame<RecipeListGame, FunType::GameFestival10022> {
public:
    GameFestival10022(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70857, 70864}}) {}
};

class GameFestival10023 : public ActivityGame<RecipeListGame, FunType::GameFestival10023> {
public:
    GameFestival10023(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70873, 70880}}) {}
};

class GameFestival10024 : public ActivityGame<RoundDropFestival, FunType::GameFestival10024> {
public:
    GameFestival10024(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70881, 70884}}) {}
};

class GameFestival10025 : public ActivityGame<RecipeListGame, FunType::GameFestival10025> {
public:
    GameFestival10025(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70885, 70892}}) {}
};

class GameFestival10026 : public ActivityGame<RoundDropFestival, FunType::GameFestival10026> {
public:
    GameFestival10026(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70893, 70896}}) {}
};

class GameFestival10027 : public ActivityGame<RecipeListGame, FunType::GameFestival10027> {
public:
    GameFestival10027(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70905, 70912}}) {}
};

class GameFestival10028 : public ActivityGame<RoundDropFestival, FunType::GameFestival10028> {
public:
    GameFestival10028(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70921, 70924}}) {}
};

class GameFestival10029 : public ActivityGame<RecipeListGame, FunType::GameFestival10029> {
public:
    GameFestival10029(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70933, 70940}}) {}
};

class GameFestival10030 : public ActivityGame<RoundDropFestival, FunType::GameFestival10030> {
public:
    GameFestival10030(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70947, 70950}}) {}
};

class GameFestival10031 : public ActivityGame<RoundDropFestival, FunType::GameFestival10031> {
public:
    GameFestival10031(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70969, 70972}}) {}
};

class GameFestival10032 : public ActivityGame<RoundDropFestival, FunType::GameFestival10032> {
public:
    GameFestival10032(int ID, int tagetID) : ActivityGame(ID, tagetID, {{70980, 70983}}) {}
};
