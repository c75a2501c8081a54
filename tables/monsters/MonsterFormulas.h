// MonsterFormulas: the fight's arithmetic as functions of explicit inputs
// (level, equipment levels, effect values, boost factors). MonstersConfig
// feeds them from the catalogue and the player state; tests and benchmarks
// call them directly. All in double unless a form value is a float.
#pragma once

#include <span>

#include "tables/monsters/MonsterEnums.h"

// Equipment levels of the two gold slots (2 and 3) of one attacker.
struct EqCoinLevels {
    int L2 = 0;
    int L3 = 0;
};

// The level part of the player's challenge record.
struct ChallengeLevels {
    int L = 1;
    bool Auto = true;
    int HL = 1;
};

struct MonsterFormulas {
    // Equipment bonus of slot idx (0-5) at level lv; 0 for any other slot.
    static double GetAtt(int idx, int lv);

    // Every tenth level from 10 on holds a boss.
    static bool CheckBoss(int level);
    // Hit points of the troublemaker of a level.
    static double GetBossHp(int level);
    // 1 + one percent per level of slots 2 and 3 over all attackers, summed in order.
    static double GetEqCoinPro(std::span<const EqCoinLevels> attackers);
    // Gold of one troublemaker: hit points hp, equipment factor e, boost
    // factors candyBar, shiningVeil and doubleSpeed (1 while off) and the
    // picture's factor n; a result not above 0 (or NaN) pays 1 before flooring.
    static double GetBossCoins(double hp, double e, double candyBar, double shiningVeil, double doubleSpeed,
                               double n, bool boss);
    // The level after a fight; autoBossNode is whether rebirth node 7209 is bought.
    static ChallengeLevels SetL(ChallengeLevels levels, GameStateType type, bool autoBossNode);

    // Base attack of an attacker: produceSum x effect 27 for the hero 2000;
    // for the balls f x (e14 x (e15 x (produceSum x attackPower))), f = 1.1 in form 1.
    static double GetAttackPower(int id, int formIdx, float attackPower, double produceSum, double e27,
                                 double e14, double e15);
    // One hit: c x (((a + 1) + b) x (s x (k x attSum))) with a, b the slot 0/1
    // bonuses, s the skill factor for all but NormalAttack, k = 2 for a
    // critical hit and c = 1.2 when the attacker's colour node is bought.
    static double GetAttSum(double attSum, int l0, int l1, double skillPro, SkillAttType type, bool isDouble,
                            bool colourNodeBought);
    static double GetSkillPro(int l4, double formSkillPro);
    static double GetCriticalPro(int l5, double formCriticalPro);
    // Start size of the attack particles for an attack value.
    static int AttRange(double attack);
    // Rebirth node that raises a ball's attack by 20 % (7579-7584), or 0.
    static int ColourNode(int id);
};
