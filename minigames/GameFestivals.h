// The festival family 10012-10032: each holds its recipe list. Eleven of them
// (four recipes each) drop at most one recipe per rebirth round. Their drops
// and panels come with the festivals' own work.
#pragma once

#include "minigames/SmallGame.h"

class GameFestival10012 : public RecipeListGame {
public:
    GameFestival10012(int ID, int tagetID) : RecipeListGame(ID, tagetID, {{70733, 70740}}) {}
};

class GameFestival10013 : public RecipeListGame {
public:
    GameFestival10013(int ID, int tagetID) : RecipeListGame(ID, tagetID, {{70757, 70764}}) {}
};

class GameFestival10016 : public RoundDropFestival {
public:
    GameFestival10016(int ID, int tagetID) : RoundDropFestival(ID, tagetID, {{70781, 70784}}) {}
};

class GameFestival10017 : public RoundDropFestival {
public:
    GameFestival10017(int ID, int tagetID) : RoundDropFestival(ID, tagetID, {{70793, 70796}}) {}
};

class GameFestival10018 : public RoundDropFestival {
public:
    GameFestival10018(int ID, int tagetID) : RoundDropFestival(ID, tagetID, {{70805, 70808}}) {}
};

class GameFestival10019 : public RecipeListGame {
public:
    GameFestival10019(int ID, int tagetID) : RecipeListGame(ID, tagetID, {{70817, 70824}}) {}
};

class GameFestival10020 : public RoundDropFestival {
public:
    GameFestival10020(int ID, int tagetID) : RoundDropFestival(ID, tagetID, {{70833, 70836}}) {}
};

class GameFestival10021 : public RoundDropFestival {
public:
    GameFestival10021(int ID, int tagetID) : RoundDropFestival(ID, tagetID, {{70845, 70848}}) {}
};

class GameFestival10022 : public RecipeListGame {
public:
    GameFestival10022(int ID, int tagetID) : RecipeListGame(ID, tagetID, {{70857, 70864}}) {}
};

class GameFestival10023 : public RecipeListGame {
public:
    GameFestival10023(int ID, int tagetID) : RecipeListGame(ID, tagetID, {{70873, 70880}}) {}
};

class GameFestival10024 : public RoundDropFestival {
public:
    GameFestival10024(int ID, int tagetID) : RoundDropFestival(ID, tagetID, {{70881, 70884}}) {}
};

class GameFestival10025 : public RecipeListGame {
public:
    GameFestival10025(int ID, int tagetID) : RecipeListGame(ID, tagetID, {{70885, 70892}}) {}
};

class GameFestival10026 : public RoundDropFestival {
public:
    GameFestival10026(int ID, int tagetID) : RoundDropFestival(ID, tagetID, {{70893, 70896}}) {}
};

class GameFestival10027 : public RecipeListGame {
public:
    GameFestival10027(int ID, int tagetID) : RecipeListGame(ID, tagetID, {{70905, 70912}}) {}
};

class GameFestival10028 : public RoundDropFestival {
public:
    GameFestival10028(int ID, int tagetID) : RoundDropFestival(ID, tagetID, {{70921, 70924}}) {}
};

class GameFestival10029 : public RecipeListGame {
public:
    GameFestival10029(int ID, int tagetID) : RecipeListGame(ID, tagetID, {{70933, 70940}}) {}
};

class GameFestival10030 : public RoundDropFestival {
public:
    GameFestival10030(int ID, int tagetID) : RoundDropFestival(ID, tagetID, {{70947, 70950}}) {}
};

class GameFestival10031 : public RoundDropFestival {
public:
    GameFestival10031(int ID, int tagetID) : RoundDropFestival(ID, tagetID, {{70969, 70972}}) {}
};

class GameFestival10032 : public RoundDropFestival {
public:
    GameFestival10032(int ID, int tagetID) : RoundDropFestival(ID, tagetID, {{70980, 70983}}) {}
};
