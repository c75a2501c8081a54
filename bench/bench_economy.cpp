// The production run is restarted by every purchase and boost; its work per
// run (all twenty buildings, waits excluded) should stay far below a frame.
// Calc rebuilds the effect table at every start of the main scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "minigames/SmallGameManager.h"
#include "tables/GameConfig.h"

namespace {

struct LateGame {
    LateGame() {
        wf::Log::SetEnabled(false);
        GameConfig::Instance = &config;
        config.Init();
        UserControl::Instance = &control;
        auto data = std::make_shared<SavedData>();
        data->Init();
        int level = 400;
        for (auto& [id, record] : data->BuildingDatas) record.L = level -= 15;
        for (auto& [id, record] : data->BuildingStatisticsDatas) record.Q = 20;
        // Every recipe bought, and the rebirth nodes the production reads.
        for (auto& [id, record] : data->BuffDatas) record.S = InfoState::B;
        for (int node : {7016, 7018, 7019, 7118, 7261, 7262, 7263, 7291, 7314}) {
            data->InheritDatas.Insert(node, InheritData{InfoState::B});
        }
        for (auto& [id, record] : data->MonsterDatas) record.S = InfoState::U;
        control.InstallPlayerData(data);
        control.InitEffectDataValue();
        control.m_SmallGameManager = std::make_unique<SmallGameManager>();
        control.Calc();
    }
    ~LateGame() {
        UserControl::Instance = nullptr;
        GameConfig::Instance = nullptr;
    }
    GameConfig config;
    UserControl control;
};

void BM_ProductionRun(benchmark::State& state) {
    LateGame game;
    UserControl& u = game.control;
    for (auto _ : state) {
        const ProduceRunFactors run = u.StartCalcBuildings();
        double sum = 0;
        BuildingProduce produce;
        for (size_t i = 0; i < u.m_SData->BuildingDatas.size(); ++i) u.CalcBuildingsStep(i, run, sum, produce);
        u.EndCalcBuildings(sum);
        benchmark::DoNotOptimize(u.m_SData->BuildingsProduceSum2);
    }
}
BENCHMARK(BM_ProductionRun)->Unit(benchmark::kMicrosecond);

void BM_CalcLateGame(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) {
        game.control.Calc();
        benchmark::DoNotOptimize(game.control.GetEffectDataValue(EffectType::TotalPricePro));
    }
}
BENCHMARK(BM_CalcLateGame)->Unit(benchmark::kMicrosecond);

}  // namespace
