// Amount and text forms are rebuilt for every visible row each game second.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "tables/GameConfig.h"

namespace {

// Makes a hub and a player current for one benchmark. The destructor clears both pointers before
// the members they point to are destroyed, so the next benchmark can install its own.
struct Game {
    Game() {
        config.Init();
        GameConfig::Instance = &config;
        control.m_SData = std::make_shared<SavedData>();
        control.m_SData->SettingsLanguage = 0;
        UserControl::Instance = &control;
    }
    ~Game() {
        UserControl::Instance = nullptr;
        GameConfig::Instance = nullptr;
    }
    GameConfig config;
    UserControl control;
};

void BM_NumFormat(benchmark::State& state) {
    Game game;
    game.control.m_SData->SettingsNumericalUnits = static_cast<int>(state.range(1));
    // Picked by the first argument, from an amount below a thousand up to 1.2e99, so that
    // different magnitudes are timed.
    const double amounts[] = {42.5, 999999, 1234567, 9.87654321e15, 3.3e42, 1.2e99};
    const double amount = amounts[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(ToolsManager::NumFormat(amount));
}
// Six amounts with both values of the units setting make twelve runs.
BENCHMARK(BM_NumFormat)
    ->ArgNames({"amount", "unitsOff"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}});

void BM_GetTextWithPlaceholder(benchmark::State& state) {
    Game game;
    const TextConfig& texts = game.config.m_TextConfig;
    for (auto _ : state) benchmark::DoNotOptimize(texts.GetText(TextType::Config142, "1234.56万"));
}
BENCHMARK(BM_GetTextWithPlaceholder);

void BM_GetTextTwoNumbers(benchmark::State& state) {
    Game game;
    const TextConfig& texts = game.config.m_TextConfig;
    for (auto _ : state) benchmark::DoNotOptimize(texts.GetText(TextType::WPText37, 12, 25));
}
BENCHMARK(BM_GetTextTwoNumbers);

// Needs no Game. 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, so no part is zero.
void BM_SecondToHour2(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ToolsManager::SecondToHour2(93784));
}
BENCHMARK(BM_SecondToHour2);

}  // namespace
