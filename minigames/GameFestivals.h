// The festival family: nineteen festivals on two templates. A party (eight
// recipes) unlocks one of its locked recipes by chance at its moment of play,
// to be bought in the recipe shop; a costume ball (four recipes) grants one
// outright, for its 1-gold price, at most once per rebirth round. Each is a
// season too: opened for gold in its panel, it stays the current season until
// it is ended, another season is opened or the player is reborn. The moments
// of play that call the checks are in SeasonDrops and the fight.
#pragma once

#include "minigames/GameSeasons.h"

// The rules of the two templates, shared by every member.
class FestivalRules {
public:
    // A party's check: a floating draw 0-100 (both ends possible) below
    // `chance` unlocks one locked recipe of `list`, picked uniformly.
    static bool PartyDrop(bool open, float chance, const UpgradeList& list);
    // A costume ball's check: when no recipe of `list` was granted in this
    // round, an integer draw 0-99 below `chance` picks one locked recipe,
    // stamps the round on it and buys it; "BuffsStateBuy" follows a purchase.
    // The round is spent by the stamp, also when the purchase fails.
    static bool BallGrant(bool open, int chance, const UpgradeList& list);

    // The settings key that lists every festival in the activity panel
    // whatever rebirth nodes are bought ("1"), for trying them out.
    static constexpr const char* kDebugFestivalsKey = "DebugFestivals";
    static bool DebugListed();
};

// A member: a season listed by its node, or by the debug setting.
template <class Base, FunType F>
class FamilyFestival : public Season<Base, F> {
public:
    using Season<Base, F>::Season;

    void Start() {
        Season<Base, F>::Start();
        if (FestivalRules::DebugListed()) this->AddActivity([this] { this->OnClick(); });
    }
};

// A party with chance P percent.
template <FunType F, int P>
class PartyFestival : public FamilyFestival<RecipeListGame, F> {
public:
    using FamilyFestival<RecipeListGame, F>::FamilyFestival;

    bool CheckBuff() { return FestivalRules::PartyDrop(this->IsOpen(), GetInheritPro(), this->m_Upgrade); }
    float GetInheritPro() const { return static_cast<float>(P); }
};

// A costume ball's recipe list; its recipes carry the round stamp -1 until a
// ball first grants them (stamps already saved are kept).
class BallRecipes : public RecipeListGame {
public:
    BallRecipes(int ID, int tagetID, RecipeRanges ranges);
};

// A costume ball with chance P percent. Opening costs ten parties.
template <FunType F, int P>
class BallFestival : public FamilyFestival<BallRecipes, F> {
public:
    using FamilyFestival<BallRecipes, F>::FamilyFestival;

    void Opened() { SeasonRules::Open(this->GameID, 10 * this->GetOpenCoin()); }
    bool CheckBuff() { return FestivalRules::BallGrant(this->IsOpen(), P, this->m_Upgrade); }
    int GetInheritPro() const { return P; }
};

class GameFestival10012 : public PartyFestival<FunType::GameFestival10012, 30> {
public:
    GameFestival10012(int ID, int tagetID) : PartyFestival(ID, tagetID, {{70733, 70740}}) {}
};

class GameFestival10013 : public PartyFestival<FunType::GameFestival10013, 30> {
public:
    GameFestival10013(int ID, int tagetID) : PartyFestival(ID, tagetID, {{70757, 70764}}) {}
};

class GameFestival10016 : public BallFestival<FunType::GameFestival10016, 20> {
public:
    GameFestival10016(int ID, int tagetID) : BallFestival(ID, tagetID, {{70781, 70784}}) {}
};

class GameFestival10017 : public BallFestival<FunType::GameFestival10017, 5> {
public:
    GameFestival10017(int ID, int tagetID) : BallFestival(ID, tagetID, {{70793, 70796}}) {}
};

class GameFestival10018 : public BallFestival<FunType::GameFestival10018, 30> {
public:
    GameFestival10018(int ID, int tagetID) : BallFestival(ID, tagetID, {{70805, 70808}}) {}
};

class GameFestival10019 : public PartyFestival<FunType::GameFestival10019, 20> {
public:
    GameFestival10019(int ID, int tagetID) : PartyFestival(ID, tagetID, {{70817, 70824}}) {}
};

class GameFestival10020 : public BallFestival<FunType::GameFestival10020, 40> {
public:
    GameFestival10020(int ID, int tagetID) : BallFestival(ID, tagetID, {{70833, 70836}}) {}
};

class GameFestival10021 : public BallFestival<FunType::GameFestival10021, 1> {
public:
    GameFestival10021(int ID, int tagetID) : BallFestival(ID, tagetID, {{70845, 70848}}) {}
};

class GameFestival10022 : public PartyFestival<FunType::GameFestival10022, 20> {
public:
    GameFestival10022(int ID, int tagetID) : PartyFestival(ID, tagetID, {{70857, 70864}}) {}
};

class GameFestival10023 : public PartyFestival<FunType::GameFestival10023, 20> {
public:
    GameFestival10023(int ID, int tagetID) : PartyFestival(ID, tagetID, {{70873, 70880}}) {}
};

class GameFestival10024 : public BallFestival<FunType::GameFestival10024, 50> {
public:
    GameFestival10024(int ID, int tagetID) : BallFestival(ID, tagetID, {{70881, 70884}}) {}
};

class GameFestival10025 : public PartyFestival<FunType::GameFestival10025, 20> {
public:
    GameFestival10025(int ID, int tagetID) : PartyFestival(ID, tagetID, {{70885, 70892}}) {}
};

class GameFestival10026 : public BallFestival<FunType::GameFestival10026, 50> {
public:
    GameFestival10026(int ID, int tagetID) : BallFestival(ID, tagetID, {{70893, 70896}}) {}
};

class GameFestival10027 : public PartyFestival<FunType::GameFestival10027, 20> {
public:
    GameFestival10027(int ID, int tagetID) : PartyFestival(ID, tagetID, {{70905, 70912}}) {}
};

class GameFestival10028 : public BallFestival<FunType::GameFestival10028, 30> {
public:
    GameFestival10028(int ID, int tagetID) : BallFestival(ID, tagetID, {{70921, 70924}}) {}
};

class GameFestival10029 : public PartyFestival<FunType::GameFestival10029, 20> {
public:
    GameFestival10029(int ID, int tagetID) : PartyFestival(ID, tagetID, {{70933, 70940}}) {}
};

class GameFestival10030 : public BallFestival<FunType::GameFestival10030, 30> {
public:
    GameFestival10030(int ID, int tagetID) : BallFestival(ID, tagetID, {{70947, 70950}}) {}
};

class GameFestival10031 : public BallFestival<FunType::GameFestival10031, 30> {
public:
    GameFestival10031(int ID, int tagetID) : BallFestival(ID, tagetID, {{70969, 70972}}) {}
};

class GameFestival10032 : public BallFestival<FunType::GameFestival10032, 30> {
public:
    GameFestival10032(int ID, int tagetID) : BallFestival(ID, tagetID, {{70980, 70983}}) {}
};
