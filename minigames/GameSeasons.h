// The eleven named seasons. A season is switched on in its own panel for gold
// and hands out its recipes while it is the current season (GameSeason of the
// player state): by chance when its moment of play comes (CheckBuff, see
// SeasonDrops), or as a counter passes fixed amounts (the threshold seasons).
// Three seasons also sell a chain of special recipes one after the other in
// their panel, whether or not they are current (LevelUp).
//
// GameChristmas holds the season registry: one Festival record per season and
// festival id, which gives the golden coin's picture and the factor on its
// waiting times while that season is current.
#pragma once

#include <string>

#include "minigames/ActivityGame.h"

// One record of the season registry.
class Festival {
public:
    std::string Icon;
    int FestivalID = 0;
    int InheritID = 0;  // stored with the record; nothing reads it
    double Data = 0;    // factor on the golden coin's waiting times while the season runs
};

// The rules every season shares, reached by its game id.
class SeasonRules {
public:
    // The registry record of the current season; nullptr while none runs or
    // GameSeason holds an id outside the registry.
    static const Festival* CurrentFestival();
    static bool IsCurrent(int gameID);
    // Pays `price` in gold and makes gameID current (a season already current
    // is replaced without refund); production is recomputed either way.
    static void Open(int gameID, double price);
    // No season is current any more; production is recomputed.
    static void Close();
    // Unlocks one still locked recipe of `list`, picked uniformly; false when
    // none is locked. `log` writes "CheckBuff" once there is a pick.
    static bool DropOne(const UpgradeList& list, bool log = false);
    // Rolls an integer 0-99 and answers whether it is below `chance`.
    static bool RollBelow(int chance);

    // The settings key that forces a season for trying it out: a season id
    // there is made current (free) and listed at each start of the main scene.
    static constexpr const char* kDebugSeasonKey = "DebugSeason";
    static int DebugSeason();
    // Makes gameID current without payment (the debug setting).
    static void Force(int gameID);
};

// A season: listed in the activity panel once its node is bought (or when it
// is the forced debug season), opened and closed from its panel.
template <class Base, FunType F>
class Season : public ActivityGame<Base, F> {
public:
    using ActivityGame<Base, F>::ActivityGame;

    void Start() {
        const bool forced = SeasonRules::DebugSeason() == this->GameID;
        if (forced) SeasonRules::Force(this->GameID);
        if (forced || SmallGame::CheckNodeBought(this->TagetID)) this->AddActivity([this] { this->OnClick(); });
    }
    bool IsOpen() const { return SeasonRules::IsCurrent(this->GameID); }
    void Opened() { SeasonRules::Open(this->GameID, this->GetOpenCoin()); }
    void Closed() { SeasonRules::Close(); }
};

// A season with a level chain (m_Upgrade1, bought one after the other in its
// panel) and a drop list (m_Upgrade2).
class TwoListSeason : public SmallGame {
public:
    TwoListSeason(int ID, int tagetID, RecipeRanges level, RecipeRanges drop)
        : SmallGame(ID, tagetID), m_Upgrade1(BuffList(level)), m_Upgrade2(BuffList(drop)) {}

    const UpgradeList& GetUpgrade1() const { return m_Upgrade1; }
    const UpgradeList& GetUpgrade2() const { return m_Upgrade2; }
    // The first level recipe, in list order, that is not bought; 0 when all are.
    int GetUpgrade1NotBuy() const;
    // How many recipes of the level chain are bought.
    int GetUpgrade1Buy() const;

    UpgradeList m_Upgrade1;
    UpgradeList m_Upgrade2;

protected:
    // Buys the next level recipe: it is unlocked and bought in one step and
    // "BuffsStateBuy" is raised; a failed purchase puts the recipe back in the
    // state it had. `produce` recomputes production after a purchase.
    bool LevelUpChain(bool produce);
};

class GameChristmas : public Season<TwoListSeason, FunType::GameChristmas> {
public:
    GameChristmas(int ID, int tagetID);

    wf::OrderedMap<int, Festival> m_Festivals;
    // Files one record; idx is not read.
    void InitFestival(int festivalID, int inheritID, int idx, double data);
    // The record of the current season (GameSeason); nullptr when none runs.
    const Festival* GetFestivalByID() const;

    // Golden-coin tap: 20 % (25 % with node 7107) for one drop recipe.
    bool CheckBuff();
    int GetInheritPro() const;
    bool LevelUp() { return LevelUpChain(true); }
};

class GameEaster : public Season<RecipeListGame, FunType::GameEaster> {
public:
    GameEaster(int ID, int tagetID) : Season(ID, tagetID, {{6501, 6514}, {6516, 6520}}) {}
    // Golden-coin tap: GetInheritPro percent.
    bool CheckBuff();
    // The drop chance in percent: EasterPro plus 10 for each of node 7106 and
    // recipes 6410 and 6517 that is bought.
    int GetInheritPro() const;
};

class GameValentinesDay : public Season<RecipeListGame, FunType::GameValentinesDay> {
public:
    GameValentinesDay(int ID, int tagetID) : Season(ID, tagetID, {{6801, 6807}}) {}
    // Each game second: unlocks every locked recipe whose threshold the gold
    // earned during this season has reached.
    void Update();
    // Unlocks the recipe at position idx once the counter reaches its threshold; always true.
    bool CheckBuff(int idx);
    // 1.5 for a recipe of the list with node 7109, else 0 (nothing asks yet).
    double GetInheritPro(int buffID) const;
};

class GameHalloween : public Season<RecipeListGame, FunType::GameHalloween> {
public:
    GameHalloween(int ID, int tagetID) : Season(ID, tagetID, {{6701, 6707}}) {}
    // Victory: a floating roll 0-100 below GetInheritPro.
    bool CheckBuff();
    float GetInheritPro() const;
};

class GameBusinessFestival : public Season<RecipeListGame, FunType::GameBusinessFestival> {
public:
    GameBusinessFestival(int ID, int tagetID) : Season(ID, tagetID, {{6901, 6907}}) {}
    // Each game second: the same thresholds on the gold spent during this season.
    void Update();
};

class GameLaborDay : public Season<RecipeListGame, FunType::GameLaborDay> {
public:
    GameLaborDay(int ID, int tagetID) : Season(ID, tagetID, {{70001, 70007}}) {}
    // After a building-level purchase: unlocks the recipes whose level sum
    // (4000, 5000 ... 10000) is reached; false while the season does not run.
    bool CheckBuff();
};

class GameChildrenDay : public Season<RecipeListGame, FunType::GameChildrenDay> {
public:
    GameChildrenDay(int ID, int tagetID) : Season(ID, tagetID, {{70101, 70118}}) {}
    // Gesture attack: 10 %.
    bool CheckBuff();
    int GetInheritPro() const { return 10; }
};

class GameDuanFestival : public Season<RecipeListGame, FunType::GameDuanFestival> {
public:
    GameDuanFestival(int ID, int tagetID) : Season(ID, tagetID, {{70201, 70207}}) {}
    // Victory while the fight advances by itself: 5 %.
    bool CheckBuff();
    int GetInheritPro() const { return 5; }
};

class GameWorldHealthDay : public Season<TwoListSeason, FunType::GameWorldHealthDay> {
public:
    GameWorldHealthDay(int ID, int tagetID) : Season(ID, tagetID, {{70208, 70212}}, {{70213, 70219}}) {}
    // Attack tap: 1 %.
    bool CheckBuff();
    float GetInheritPro() const { return 1.0f; }
    bool LevelUp() { return LevelUpChain(true); }
};

class GameNationalDay : public Season<TwoListSeason, FunType::GameNationalDay> {
public:
    GameNationalDay(int ID, int tagetID) : Season(ID, tagetID, {{70401, 70405}}, {{70406, 70414}}) {}
    // Chest reward: 20 %.
    bool CheckBuff();
    // Its level recipes pay out gold and carry no effect: production stays.
    bool LevelUp() { return LevelUpChain(false); }
};

class GamePumpkinCake : public Season<RecipeListGame, FunType::GamePumpkinCake> {
public:
    GamePumpkinCake(int ID, int tagetID) : Season(ID, tagetID, {{70710, 70717}}) {}
    // Shining veil started: 10 %.
    bool CheckBuff();
    int GetInheritPro() const { return 10; }
};
