// Classifying one drawn stroke must fit easily in a frame: target below 1 ms
// for a 64-point stroke against 16 templates.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/gesture/PointCloudRecognizer.h"

static void BM_Classify64PointsAgainst16Templates(benchmark::State& state) {
    wf::PointCloudRecognizer recognizer(3.0f, 0.0f);
    for (int t = 0; t < 16; ++t) {
        std::vector<wf::GesturePoint> stroke;
        for (int i = 0; i < 40; ++i) {
            float a = static_cast<float>(i) * 0.15f * static_cast<float>(t + 1);
            stroke.push_back({static_cast<float>(i) + std::cos(a) * 5.0f, std::sin(a) * 10.0f});
        }
        recognizer.AddTemplate("T" + std::to_string(t), stroke);
    }
    std::vector<wf::GesturePoint> drawn;
    for (int i = 0; i < 64; ++i) drawn.push_back({static_cast<float>(i) * 3.0f, std::sin(static_cast<float>(i) * 0.2f) * 40.0f});
    for (auto _ : state) benchmark::DoNotOptimize(recognizer.Classify(drawn));
}
BENCHMARK(BM_Classify64PointsAgainst16Templates)->Unit(benchmark::kMicrosecond);
