/*
 * Computes equipment bonuses, level hit points, gold and damage from the arguments alone, with no
 * state kept between calls. A hit is built in stages: GetAttackPower gives the base attack,
 * GetSkillPro the skill factor, and GetAttSum joins them with the bonuses of slots 0 and 1 from
 * GetAtt.
 */
#include "tables/monsters/MonsterFormulas.h"

#include <cmath>

double MonsterFormulas::GetAtt(int idx, int lv) {
    switch (idx) {
        case 0:
        case 1:
            return lv == 0 ? 0.0 : 0.1 * std::pow(1.2, lv - 1);
        case 2:
        case 3:
            return lv * 0.01;
        // The slope grows after every ten levels: level 10 gives 0.2, level 11 gives 0.22 + 1 x
        // 0.02 = 0.24, and level 21 gives 0.42 + 11 x 0.04 = 0.86.
        case 4:
            // Level 0 is 0, not the 0.2 the expression would give.
            return lv == 0 ? 0.0 : lv * 0.02 + (lv - 10) * (std::floor((lv - 1) / 10.0) * 0.02);
        case 5:
            return lv * 0.005;
        default:
            return 0.0;
    }
}

// The second test keeps level 0 out, which also divides by ten.
bool MonsterFormulas::CheckBoss(int level) { return level % 10 == 0 && level > 9; }

double MonsterFormulas::GetBossHp(int level) {
    double b;
    if (level <= 100) {
        const double x = level * 0.5 - 1;
        b = x + std::pow(1.55, x);
    } else {
        // Equals the other branch at level 100, so the curve has no jump there; beyond it the
        // growth is slower, with base 1.145 instead of 1.55.
        b = std::pow(1.55, 49) * std::pow(1.145, (level - 100) * 0.5) + 49;
    }
    const double hp = b * 10;
    // A boss is multiplied before flooring, which keeps the extra digit: level 10 has b = 9.772,
    // so hp is 97.72 and the boss gets 977, not 970.
    return CheckBoss(level) ? std::floor(hp * 10) : std::floor(hp);
}

double MonsterFormulas::GetEqCoinPro(std::span<const EqCoinLevels> attackers) {
    double s = 0;
    for (const EqCoinLevels& a : attackers) s = (s + a.L2 * 0.01) + a.L3 * 0.01;
    return s + 1;
}

double MonsterFormulas::GetBossCoins(double hp, double e, double candyBar, double shiningVeil, double doubleSpeed,
                                     double n, bool boss) {
    const double p = e * ((((hp * candyBar) * shiningVeil) * doubleSpeed) * n);
    // The boss divisor is ten times larger, which offsets the tenfold hit points.
    double q = boss ? p / 30 : p / 3;
    if (!(q > 0)) q = 1;
    return std::floor(q);
}

ChallengeLevels MonsterFormulas::SetL(ChallengeLevels levels, GameStateType type, bool autoBossNode) {
    if (type == GameStateType::GameVictory) {
        if (!autoBossNode) {
            levels.L += 1;
        } else if (levels.L < 10) {
            levels.L = 10;
        } else if (levels.L % 10 == 0) {
            // With the node, 4 goes to 10 and 20 to 30, but 19 goes to 20 by the single step
            // below.
            levels.L += 10;
        } else {
            levels.L += 1;
        }
    } else {
        // Every type other than GameVictory lands here. Losing at 20 gives 19 with Auto off, while
        // HL stays at 20.
        levels.Auto = false;
        levels.L -= 1;
    }
    if (levels.L > levels.HL) levels.HL = levels.L;
    return levels;
}

double MonsterFormulas::GetAttackPower(int id, int formIdx, float attackPower, double produceSum, double e27,
                                       double e14, double e15) {
    if (id == 2000) return produceSum * e27;
    const double f = formIdx == 1 ? 1.1 : 1.0;
    return f * (e14 * (e15 * (produceSum * static_cast<double>(attackPower))));
}

double MonsterFormulas::GetAttSum(double attSum, int l0, int l1, double skillPro, SkillAttType type, bool isDouble,
                                  bool colourNodeBought) {
    const double a = GetAtt(0, l0);
    const double b = GetAtt(1, l1);
    const double s = type != SkillAttType::NormalAttack ? skillPro : 1.0;
    const double k = isDouble ? 2.0 : 1.0;
    const double c = colourNodeBought ? 1.2 : 1.0;
    return c * (((a + 1) + b) * (s * (k * attSum)));
}

double MonsterFormulas::GetSkillPro(int l4, double formSkillPro) { return (GetAtt(4, l4) + 1) * formSkillPro; }

double MonsterFormulas::GetCriticalPro(int l5, double formCriticalPro) {
    return (l5 * 0.005 + 1) * formCriticalPro;
}

int MonsterFormulas::AttRange(double attack) {
    struct Step {
        double limit;
        int size;
    };
    static constexpr Step kSteps[] = {
        {1e5, 30},  {7e9, 33},  {2e11, 36}, {6e12, 39}, {5e15, 42}, {5e18, 45},
        {4e21, 48}, {4e24, 50}, {3e27, 52}, {3e30, 54}, {2e33, 56}, {2e36, 58},
    };
    for (const Step& step : kSteps) {
        // The limits must stay ascending, as the first match wins. A limit belongs to its own
        // step: 1e5 gives 30, anything just above it 33.
        if (attack <= step.limit) return step.size;
    }
    return 60;
}

int MonsterFormulas::ColourNode(int id) { return id >= 2001 && id <= 2006 ? 7579 + (id - 2001) : 0; }
