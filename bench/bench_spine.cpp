// The spine's start-up and per-second costs: the hub's construction and the
// fill of every catalogue, and one tick of the per-second activity (odd ticks
// scan the achievements, even ticks the recipes).
//
// Figures on the shared build machine (RelWithDebInfo), with the buildings,
// recipes, achievements, rebirth tree and small catalogues filled:
//   BM_GameConfigConstruct        0.23 us
//   BM_GameConfigFill             2.6 ms
//   BM_UpdateActivity/tick:1      1.5 us   (achievement pass, new player)
//   BM_UpdateActivity/tick:2       30 us   (recipe pass, new player)
#include <benchmark/benchmark.h>

#include <memory>

#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "minigames/SmallGameManager.h"
#include "tables/GameConfig.h"

namespace {

void BM_GameConfigConstruct(benchmark::State& state) {
    for (auto _ : state) {
        auto hub = std::make_unique<GameConfig>();
        benchmark::DoNotOptimize(hub.get());
    }
}
BENCHMARK(BM_GameConfigConstruct)->Unit(benchmark::kMicrosecond);

void BM_GameConfigFill(benchmark::State& state) {
    wf::Log::SetEnabled(false);
    for (auto _ : state) {
        auto hub = std::make_unique<GameConfig>();
        GameConfig::Instance = hub.get();
        hub->Init();
        benchmark::DoNotOptimize(hub.get());
        GameConfig::Instance = nullptr;
    }
}
BENCHMARK(BM_GameConfigFill)->Unit(benchmark::kMillisecond);

// A new player in a running game, as the tick sees it.
struct RunningGame {
    GameConfig hub;
    UserControl control;
    RunningGame() {
        wf::Log::SetEnabled(false);
        GameConfig::Instance = &hub;
        hub.Init();
        UserControl::Instance = &control;
        auto data = std::make_shared<SavedData>();
        control.InstallPlayerData(data);
        data->Init();
        data->CheckData();
        control.m_SmallGameManager = std::make_unique<SmallGameManager>();
        data->IsGameState = GameState::StartGame;
    }
    ~RunningGame() {
        UserControl::Instance = nullptr;
        GameConfig::Instance = nullptr;
    }
};

void BM_UpdateActivity(benchmark::State& state) {
    RunningGame game;
    game.control.m_CurrentTimer = static_cast<int>(state.range(0));
    for (auto _ : state) game.control.UpdateActivity();
}
BENCHMARK(BM_UpdateActivity)->Arg(1)->Arg(2)->ArgNames({"tick"})->Unit(benchmark::kMicrosecond);

}  // namespace
