// The gold of one troublemaker is the unit of every price and reward, and an
// attacker's hit is computed for every particle of its stream: both must stay
// cheap. These time their arithmetic on late-game inputs.
#include <benchmark/benchmark.h>

#include "tables/monsters/MonsterFormulas.h"
#include "tables/monsters/MonstersConfig.h"

namespace {

void BM_BossCoinsCore(benchmark::State& state) {
    int level = 3217;
    for (auto _ : state) {
        benchmark::DoNotOptimize(level);
        const double hp = MonsterFormulas::GetBossHp(level);
        benchmark::DoNotOptimize(
            MonsterFormulas::GetBossCoins(hp, 1.84, 3, 1.5, 2, 1.7008, MonsterFormulas::CheckBoss(level)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BossCoinsCore);

void BM_EqCoinPro(benchmark::State& state) {
    const EqCoinLevels levels[7] = {{40, 40}, {12, 3}, {0, 0}, {25, 25}, {7, 9}, {40, 1}, {2, 2}};
    for (auto _ : state) benchmark::DoNotOptimize(MonsterFormulas::GetEqCoinPro(levels));
}
BENCHMARK(BM_EqCoinPro);

void BM_AttSumCore(benchmark::State& state) {
    double attSum = 8.72e30;
    for (auto _ : state) {
        benchmark::DoNotOptimize(attSum);
        benchmark::DoNotOptimize(
            MonsterFormulas::GetAttSum(attSum, 35, 28, 2.2, SkillAttType::SkillAttack, true, true));
    }
}
BENCHMARK(BM_AttSumCore);

// With the catalogue lookup of the attacker's current form.
void BM_AttSumWithCatalogue(benchmark::State& state) {
    MonstersConfig config;
    config.Init();
    MonsterData ball;
    ball.ID = 2006;
    ball.Idx = 5;
    ball.AttSum = 8.72e30;
    CharacterData eq;
    eq.L0 = 35;
    eq.L1 = 28;
    eq.L4 = 30;
    for (auto _ : state) {
        benchmark::DoNotOptimize(config.GetAttSum(ball, eq, SkillAttType::SkillAttack, true, true));
    }
}
BENCHMARK(BM_AttSumWithCatalogue);

}  // namespace
