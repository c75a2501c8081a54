// The achievement catalogue: start-up fill, and the unlock pass that runs
// every other second (target: under 20 us) on a new and a late-game record.
// The pass is measured with a table-lookup unlock test, so the numbers are
// those of the walk itself; the unlock rule's own measures come on top.
#include <benchmark/benchmark.h>

#include <vector>

#include "LatePlayer.h"
#include "SideBySide.h"
#include "tables/achievements/AchievementsConfig.h"

namespace {

const AchievementsConfig& Catalogue() {
    static const AchievementsConfig config = [] {
        AchievementsConfig c;
        c.Init(304);
        return c;
    }();
    return config;
}

// One record per row; the first `claimedShare` of every ladder already claimed.
SavedData Player(double claimedShare) {
    SavedData data;
    for (const auto& [type, group] : Catalogue().GetAch()) {
        auto& records = data.AchievementDatas[type];
        const size_t claimed = static_cast<size_t>(claimedShare * static_cast<double>(group.size()));
        size_t i = 0;
        for (const auto& [id, info] : group) {
            AchievementData record;
            if (i++ < claimed) record.S = InfoState::B;
            records.Insert(id, record);
        }
    }
    return data;
}

// Nothing new is ever reached, so every pass does the same work.
bool NothingNew(int32_t, UnlockType, double, double threshold) { return threshold < 0; }

void BM_AchievementsFill(benchmark::State& state) {
    for (auto _ : state) {
        AchievementsConfig c;
        c.Init(304);
        benchmark::DoNotOptimize(c.GetCount());
    }
}
BENCHMARK(BM_AchievementsFill)->Unit(benchmark::kMicrosecond);

void BM_CheckAchievementUnlock(benchmark::State& state, double claimedShare) {
    SavedData data = Player(claimedShare);
    const AchievementsConfig::UnlockTest test = NothingNew;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Catalogue().CheckAchievementUnlock(data, test));
    }
}
BENCHMARK_CAPTURE(BM_CheckAchievementUnlock, NewPlayer, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CheckAchievementUnlock, LateGame, 0.9)->Unit(benchmark::kMicrosecond);

// The late-game pass against one loop over a flat array of the same rungs, each
// with its state beside it, testing the same rungs (target: ratio <= 2).
void BM_CheckAchievementUnlockVsFlatLoop(benchmark::State& state) {
    SavedData data = Player(0.9);
    const AchievementsConfig::UnlockTest test = NothingNew;
    struct Row {
        int32_t id;
        UnlockType type;
        double primary1, primary2;
        InfoState state;
    };
    std::vector<Row> rows;
    for (const auto& [type, group] : Catalogue().GetAch()) {
        for (const auto& [id, info] : group) {
            rows.push_back({id, info.unlockType, info.Primary1, info.Primary2, data.AchievementDatas.Find(type)->Find(id)->S});
        }
    }
    const auto pass = [&] { benchmark::DoNotOptimize(Catalogue().CheckAchievementUnlock(data, test)); };
    const auto flat = [&] {
        int passed = 0;
        for (const Row& r : rows) {
            if (r.state != InfoState::N) continue;
            passed += test(r.id, r.type, r.primary1, r.primary2);
        }
        benchmark::DoNotOptimize(passed);
    };
    for (auto _ : state) pass();
    bench::SideBySide(state, pass, flat, 5000);
}
BENCHMARK(BM_CheckAchievementUnlockVsFlatLoop)->Unit(benchmark::kMicrosecond)->Iterations(1);

// The pass of the tick through the hub's unlock rule, on a player behind the
// controller: new, or late in the game with nine tenths of every ladder
// claimed and the measures of a long round (the rule reads them all).
struct RuledPlayer : LatePlayer {
    explicit RuledPlayer(double claimedShare) {
        SavedData& state = Data();
        if (claimedShare > 0) {
            control.m_UData.AccumulatedDays = 40;
            state.Coins[CoinType::GoldenCoinSum] = 1e40;
            state.DevilsEyeClickGoldenCookiesNum = 2000;
            state.ChallengeDatas.KN = 20000;
            for (auto& [id, building] : state.BuildingDatas) building.L = 450;
            for (auto& [id, record] : state.BuffDatas) record.S = InfoState::B;
            for (auto& [type, records] : state.AchievementDatas) {
                const size_t claimed = static_cast<size_t>(claimedShare * static_cast<double>(records.size()));
                for (size_t i = 0; i < claimed; ++i) records.ValueAt(i).S = InfoState::B;
            }
        }
        // What would unlock does so once; later passes find nothing new.
        hub.m_AchievementsConfig.CheckAchievementUnlock();
    }
};

void BM_CheckAchievementUnlockOnPlayer(benchmark::State& state, double claimedShare) {
    static RuledPlayer* players[2] = {};
    RuledPlayer*& player = players[claimedShare > 0 ? 1 : 0];
    if (player == nullptr) player = new RuledPlayer(claimedShare);
    player->Install();
    for (auto _ : state) benchmark::DoNotOptimize(player->hub.m_AchievementsConfig.CheckAchievementUnlock());
}
BENCHMARK_CAPTURE(BM_CheckAchievementUnlockOnPlayer, NewPlayer, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CheckAchievementUnlockOnPlayer, LateGame, 0.9)->Unit(benchmark::kMicrosecond);

}  // namespace
