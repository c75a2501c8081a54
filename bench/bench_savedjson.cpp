// Writing and reading the saved text of a late-game player.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include "SideBySide.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"

namespace {

// Every record kind at the counts of a player deep into the game.
SavedData LateGamePlayer() {
    // Every value is fixed, with no clock or random source, so runs write the same record and
    // their byte counts can be compared.
    SavedData s;
    s.Version = "1.4.2";
    s.OpenID = "2f7c9a61d0b84e3f";
    s.UserName = "魔女 Morgana";
    s.FirstStartTimer = 1690000000;
    s.LastStartTimer = 1712345678;
    s.AccumulatedGameTimer = 2345678;
    s.LastSavedTimer = 1712345600;
    s.MagicArrayNum = 57;
    s.MagicCoinCurrent = 123456.789;
    s.MagicCoinHistory = 9876543.21;
    s.GoldenCoinHistory = 3.14159265358979e42;
    s.HalloweenCandy = 55555;
    s.SettingsLanguage = 0;
    s.IsGameState = GameState::StartGame;
    s.BuildingsProduceSum = 7.7e33;
    s.BuildingsProduceSum2 = 1.23e35;
    s.ChallengeDatas = {1234, true, false, 456789, 2000};
    const double balances[] = {4.5e38, 1.2e39, 0, 2.5e30, 4242.5};
    // Coin types start at 1 and the array at 0, hence c - 1; type 3 gets the zero balance.
    for (int c = 1; c <= 5; ++c) s.Coins.Insert(static_cast<CoinType>(c), balances[c - 1]);
    for (int i = 0; i < 304; ++i) {
        s.InheritDatas.Insert(7001 + i, {i % 3 == 0 ? InfoState::B : InfoState::U});
    }
    for (int a = 0; a < 591; ++a) {
        // Spreads the records over the 19 kinds 2 to 20. As 591 = 19 * 31 + 2, kinds 2 and 3 hold
        // 32 records and the others 31; ids within a kind lie 19 apart.
        const auto kind = static_cast<UnlockType>(2 + a % 19);
        s.AchievementDatas[kind].Insert(10001 + a, {a % 2 ? InfoState::B : InfoState::N, RewardType::M});
    }
    for (int b = 0; b < 20; ++b) {
        s.BuildingStatisticsDatas.Insert(1001 + b, {b % 7});
        s.BuildingDatas.Insert(1001 + b, {400 + b, 1.234567e20 * (b + 1)});
    }
    for (int i = 0; i < 64; ++i) s.ChallengeBossDatas.Insert(i, {i * 37});
    for (int m = 0; m < 7; ++m) {
        s.CharacterDatas.Insert(2000 + m, {12, 34.5, 11, 3, 10, 0, 9, 1.5, 8, 2, 7, 0.25});
        // The last field wraps at 5, so m = 5 and 6 give 0 and 1 again.
        s.MonsterDatas.Insert(2000 + m, {InfoState::U, 1.5, 3000 + m, 9.87654321e34, 2000 + m, m % 5});
    }
    for (int slot = 0; slot < 7; ++slot) {
        s.ChestDatas.Insert(slot, {1 + slot % 5, 1712349999.0, static_cast<ChestType>(slot % 4)});
    }
    for (int g = 1; g <= 5; ++g) s.Chests.Insert(g, {g * 111});
    for (int r = 0; r < 1244; ++r) {
        // Every fourth record is N: 311 of the 1244, against 933 in B.
        s.BuffDatas.Insert(4001 + r, {r % 4 == 0 ? InfoState::N : InfoState::B});
    }
    // A non-zero remainder picks 56, so r = 0, 3, ... 42 store -1: 15 negative entries among 44.
    for (int r = 0; r < 44; ++r) s.BuffNum.Insert(70781 + r, r % 3 ? 56 : -1);
    return s;
}

void BM_WriteSavedText(benchmark::State& state) {
    // Built once outside the loop, so only the writing is timed, along with freeing each text.
    const SavedData player = LateGamePlayer();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = ToolsJson::SaveJsonFile2(player);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteSavedText)->Unit(benchmark::kMicrosecond);

void BM_ReadSavedText(benchmark::State& state) {
    const std::string text = ToolsJson::SaveJsonFile2(LateGamePlayer());
    for (auto _ : state) {
        auto player = ToolsJson::LoadJsonFile3<SavedData>(text);
        // A read that gives up early would look fast, so a failure is reported as an error instead
        // of passing for a good time.
        if (!player) state.SkipWithError("the saved text did not read");
        benchmark::DoNotOptimize(player);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadSavedText)->Unit(benchmark::kMicrosecond);

// The read against RapidJSON's own tree parse of the same text (target: ratio <= 1).
void BM_ReadSavedTextVsDomParse(benchmark::State& state) {
    // Both sides get this one text, so they work through identical bytes.
    const std::string text = ToolsJson::SaveJsonFile2(LateGamePlayer());
    const auto read = [&] {
        auto player = ToolsJson::LoadJsonFile3<SavedData>(text);
        benchmark::DoNotOptimize(player);
    };
    const auto parse = [&] {
        // The document is local to the call, so each parse pays for building and freeing its tree,
        // just as each read pays for its player.
        rapidjson::Document doc;
        doc.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(doc.HasParseError());
    };
    // Registered with one iteration, this loop times a single read; the comparison with the tree
    // parse runs after it, outside the loop.
    for (auto _ : state) read();
    bench::SideBySide(state, read, parse, 50);
}
BENCHMARK(BM_ReadSavedTextVsDomParse)->Unit(benchmark::kMicrosecond)->Iterations(1);

}  // namespace
