// The gold of one troublemaker is the unit of every price and reward, and an
// attacker's hit is computed for every particle of its stream: both must stay
// cheap. These time their arithmetic on late-game inputs.
#include <benchmark/benchmark.h>

#include "LatePlayer.h"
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

// A late-game player behind the controller: a high level, levelled
// equipment, well-worn pictures, every ball in its last form. Made once and
// kept for the run.
MonstersConfig& LateFight() {
    static MonstersConfig* monsters = [] {
        auto* player = new LatePlayer();
        SavedData& data = player->Data();
        data.ChallengeDatas.L = 3217;
        data.BuildingsProduceSum = 8.72e30;
        for (auto& [id, eq] : data.CharacterDatas) eq = CharacterData{35, 0, 28, 0, 40, 0, 40, 0, 30, 0, 12, 0};
        for (auto& [idx, boss] : data.ChallengeBossDatas) boss.Num = 400000 + idx;
        for (auto& [id, monster] : data.MonsterDatas) {
            monster.S = InfoState::U;
            monster.Idx = 5;
            player->hub.m_MonstersConfig.GetAttackPower(monster);
        }
        data.InheritDatas.Find(7584)->S = InfoState::B;
        return &player->hub.m_MonstersConfig;
    }();
    return *monsters;
}

// What every price and reward asks: the controller, the player's level,
// equipment and kill counter, the three boosts.
void BM_BossCoinsOnPlayer(benchmark::State& state) {
    const MonstersConfig& monsters = LateFight();
    for (auto _ : state) benchmark::DoNotOptimize(monsters.BossCoins(0));
}
BENCHMARK(BM_BossCoinsOnPlayer);

// One hit of the white ball with its equipment record and colour node.
void BM_AttSumOnPlayer(benchmark::State& state) {
    const MonstersConfig& monsters = LateFight();
    const MonsterData& white = *UserControl::Instance->m_SData->MonsterDatas.Find(2006);
    for (auto _ : state) benchmark::DoNotOptimize(monsters.GetAttSum(white, SkillAttType::SkillAttack, true));
}
BENCHMARK(BM_AttSumOnPlayer);

}  // namespace
