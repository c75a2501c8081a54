// Recipe catalogue: the start-up fill and the unlock pass that runs every
// other game second (target: under 20 us per pass).
#include <benchmark/benchmark.h>

#include <vector>

#include "LatePlayer.h"
#include "SideBySide.h"
#include "engine/Log.h"

namespace {

// A condition rule as cheap as the hub's: reads a few player numbers.
bool Holds(int, UnlockType type, double, double primaryVal) {
    switch (type) {
        case UnlockType::BuildingTotalGetCoin: return 1e40 >= primaryVal;
        case UnlockType::BuyInheritID: return true;
        default: return 300 >= primaryVal;
    }
}

struct Catalogue {
    Catalogue() {
        GameConfig::Instance = &config;
        config.m_BuffsConfig.Init();
    }
    GameConfig config;
};

Catalogue& Shared() {
    static Catalogue catalogue;
    return catalogue;
}

wf::OrderedMap<int, BuffData> NewRecords() {
    wf::OrderedMap<int, BuffData> records;
    for (const auto& [key, group] : Shared().config.m_BuffsConfig.GetBuffInfos()) {
        for (const auto& [id, info] : group) records.Insert(id, BuffData{});
    }
    return records;
}

void BM_BuffsConfigInit(benchmark::State& state) {
    wf::Log::SetEnabled(false);
    for (auto _ : state) {
        BuffsConfig config;
        config.Init();
        benchmark::DoNotOptimize(config.GetCount());
    }
}
BENCHMARK(BM_BuffsConfigInit)->Unit(benchmark::kMillisecond);

// The fill against copying the filed catalogue (target: ratio <= 2).
void BM_BuffsConfigInitVsCopy(benchmark::State& state) {
    wf::Log::SetEnabled(false);
    const BuffsConfig& filed = Shared().config.m_BuffsConfig;
    const auto fill = [] {
        BuffsConfig config;
        config.Init();
        benchmark::DoNotOptimize(config.GetCount());
    };
    const auto copy = [&] {
        BuffsConfig config = filed;
        benchmark::DoNotOptimize(config.GetCount());
    };
    for (auto _ : state) fill();
    bench::SideBySide(state, fill, copy, 20);
}
BENCHMARK(BM_BuffsConfigInitVsCopy)->Unit(benchmark::kMillisecond)->Iterations(1);

// A new player: every group stops at its first locked row (after the first pass).
void BM_CheckBuffUnlockNew(benchmark::State& state) {
    const BuffsConfig& buffs = Shared().config.m_BuffsConfig;
    auto records = NewRecords();
    const auto never = [](int, UnlockType, double, double) { return false; };
    for (auto _ : state) benchmark::DoNotOptimize(buffs.CheckBuffUnlock(records, never));
}
BENCHMARK(BM_CheckBuffUnlockNew)->Unit(benchmark::kMicrosecond);

// A late-game player: almost every row bought, the pass walks nearly all of them.
void BM_CheckBuffUnlockLate(benchmark::State& state) {
    const BuffsConfig& buffs = Shared().config.m_BuffsConfig;
    auto records = NewRecords();
    for (auto& [id, record] : records) record.S = InfoState::B;
    for (const auto& [key, group] : buffs.GetBuffInfos()) {
        records.Find(group.KeyAt(group.size() - 1))->S = InfoState::N;
    }
    const auto holds = [](int id, UnlockType type, double p1, double p2) {
        return id % 7 != 0 && Holds(id, type, p1, p2);
    };
    // Rows that would pass become U once; from then on each pass finds no more.
    buffs.CheckBuffUnlock(records, holds);
    for (auto _ : state) benchmark::DoNotOptimize(buffs.CheckBuffUnlock(records, holds));
}
BENCHMARK(BM_CheckBuffUnlockLate)->Unit(benchmark::kMicrosecond);

// The late-game pass against one loop over a flat array of the same rows, each
// with its state beside it, testing the same rows (target: ratio <= 3).
void BM_CheckBuffUnlockVsFlatLoop(benchmark::State& state) {
    const BuffsConfig& buffs = Shared().config.m_BuffsConfig;
    auto records = NewRecords();
    for (auto& [id, record] : records) record.S = InfoState::B;
    for (const auto& [key, group] : buffs.GetBuffInfos()) records.Find(group.KeyAt(group.size() - 1))->S = InfoState::N;
    const BuffUnlockTest holds = [](int id, UnlockType type, double p1, double p2) { return id % 7 != 0 && Holds(id, type, p1, p2); };
    buffs.CheckBuffUnlock(records, holds);
    struct Row {
        int id;
        UnlockType type1, type2, type3;
        double id1, val1, id2, val2, id3, val3;
        InfoState state;
    };
    std::vector<Row> rows;
    for (const auto& [key, group] : buffs.GetBuffInfos()) {
        for (const auto& [id, info] : group) {
            rows.push_back({id, info.buffUnlockType, info.buffUnlockType2, info.buffUnlockType3, info.primaryID, info.primaryVal,
                            info.primaryID2, info.primaryVal2, info.primaryID3, info.primaryVal3, records.Find(id)->S});
        }
    }
    const auto holdsOrEmpty = [&](int id, UnlockType type, double p1, double p2) { return type == UnlockType::Empty || holds(id, type, p1, p2); };
    const auto pass = [&] { benchmark::DoNotOptimize(buffs.CheckBuffUnlock(records, holds)); };
    const auto flat = [&] {
        int passed = 0;
        for (const Row& r : rows) {
            if (r.state != InfoState::N) continue;
            passed += holdsOrEmpty(r.id, r.type1, r.id1, r.val1) && holdsOrEmpty(r.id, r.type2, r.id2, r.val2) &&
                      holdsOrEmpty(r.id, r.type3, r.id3, r.val3);
        }
        benchmark::DoNotOptimize(passed);
    };
    for (auto _ : state) pass();
    bench::SideBySide(state, pass, flat, 2000);
}
BENCHMARK(BM_CheckBuffUnlockVsFlatLoop)->Unit(benchmark::kMicrosecond)->Iterations(1);

// The pass of the tick: the hub's unlock rule on a player behind the
// controller. A late-game player has bought every recipe but the last row of
// each group, with levels, gold and nodes that the rule must read.
struct Controlled : LatePlayer {
    explicit Controlled(bool lateGame) {
        SavedData& data = Data();
        if (lateGame) {
            for (auto& [id, building] : data.BuildingDatas) building.L = 640;
            data.Coins[CoinType::GoldenCoinSum] = 1e62;
            for (auto& [id, node] : data.InheritDatas) node.S = id % 5 == 0 ? InfoState::N : InfoState::B;
            for (auto& [id, record] : data.BuffDatas) record.S = InfoState::B;
            for (const auto& [key, group] : hub.m_BuffsConfig.GetBuffInfos()) {
                data.BuffDatas.Find(group.KeyAt(group.size() - 1))->S = InfoState::N;
            }
        }
        // What would unlock does so once; later passes find nothing new.
        hub.m_BuffsConfig.CheckBuffUnlock();
    }
};

void BM_CheckBuffUnlockOnPlayer(benchmark::State& state, bool lateGame) {
    static Controlled* players[2] = {};
    Controlled*& player = players[lateGame ? 1 : 0];
    if (player == nullptr) player = new Controlled(lateGame);
    player->Install();
    for (auto _ : state) benchmark::DoNotOptimize(player->hub.m_BuffsConfig.CheckBuffUnlock());
}
BENCHMARK_CAPTURE(BM_CheckBuffUnlockOnPlayer, NewPlayer, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CheckBuffUnlockOnPlayer, LateGame, true)->Unit(benchmark::kMicrosecond);

}  // namespace
