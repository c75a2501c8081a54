// The timed and ad-rewarded boosts. A boost runs while the server second is
// below its end stamp in the player state; its factor is 1 otherwise. The gold
// switch's and the double attack's factors are not built yet and give 1. At
// each start of the main scene a boost's Start flags whether it runs, so that
// its end recalculates production once (CheckCalcBuildingsProduce).
#pragma once

#include <cstdint>

#include "minigames/SmallGame.h"

// The candy bar's state between two rebirths.
enum class ActivityStatus : int32_t {
    NotSatisfied = 0,  // not started since the last rebirth
    Satisfy = 1,       // used up
    Open = 2,          // running
};

class GameCandyBar : public SmallGame {
public:
    GameCandyBar(int ID, int tagetID, int num) : SmallGame(ID, tagetID), m_Num(num) {}
    // The candy bar's price, in magic bottles (negative: a spend).
    int m_Num = 0;
    // From CandyBarStartTimer, which holds the candy bar's end, not its start.
    ActivityStatus IsOpen() const;
    // The troublemaker-gold factor: 3 while open.
    int GetPro() const { return IsOpen() == ActivityStatus::Open ? 3 : 1; }
};

class GameGoldSwitch : public SmallGame {
public:
    using SmallGame::SmallGame;
    void Start() { IsCalcBuildingsProduce = IsOpen(); }
    bool IsOpen() const;
    // The production factor of the gold switch; 1 while it does not run.
    double GetPro() const { return 1; }
};

class GameShiningVeil : public SmallGame {
public:
    using SmallGame::SmallGame;
    void Start() { IsCalcBuildingsProduce = IsOpen(); }
    bool IsOpen() const;
    // The troublemaker-gold factor: m_Pro while running.
    double GetPro() const { return IsOpen() ? m_Pro : 1.0; }

    // Raised by the bought upgrades once the veil's start step computes it.
    double m_Pro = 1.5;
};

class MinGameDoubleSpeed : public SmallGame {
public:
    using SmallGame::SmallGame;
    void Start() { IsCalcBuildingsProduce = IsOpen(); }
    bool IsOpen() const;
    // The troublemaker-gold factor: 2 while running.
    double GetPro() const { return IsOpen() ? 2.0 : 1.0; }
};

class MinGameDoubleAtt : public SmallGame {
public:
    using SmallGame::SmallGame;
    void Start() { IsCalcBuildingsProduce = IsOpen(); }
    bool IsOpen() const;
    // The attack factor of the double-attack boost; 1 while it does not run.
    double GetPro() const { return 1; }
};

class MinGameAD : public SmallGame {
public:
    using SmallGame::SmallGame;
    void Start() {}
    // One more rewarded video watched, counted up to 10000.
    void AddShowADCount();
    // One more start or doubling granted without an ad or payment.
    void AddFreeADCount();
};
