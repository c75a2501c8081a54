// Tween benchmarks: one frame's update of 10,000 active tweens (target: below 1 ms),
// as transform tweens on live objects and as a mix that includes sequences.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/HeadlessRunner.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 10000;

// 10,000 looping scale and move tweens, two per object on 5,000 objects.
void BM_Update10000TransformTweens(benchmark::State& state) {
    wf::HeadlessRunner runner(1.0 / 60.0);
    for (int i = 0; i < kTweens / 2; ++i) {
        wf::GameObject* o = runner.GetEngine().CreateObject("O" + std::to_string(i));
        wf::Tweens::Scale(*o, 2, 1 + (i % 7) * 0.1f).SetLoops(wf::Tween::kForever, wf::LoopType::Yoyo);
        wf::Tweens::LocalMove(*o, {100, 200, 0}, 2).SetEase(wf::Ease::OutBounce).SetLoops(wf::Tween::kForever);
    }
    wf::TweenManager& manager = wf::TweenManager::For(runner.GetEngine());
    for (auto _ : state) manager.Update(1.0f / 60, 1.0f / 60);
    state.counters["tweens"] = static_cast<double>(manager.ActiveCount());
}
BENCHMARK(BM_Update10000TransformTweens)->Unit(benchmark::kMicrosecond);

// 10,000 value tweens in all: 2,500 loose ones and 2,500 looping sequences of three.
void BM_Update10000TweensWithSequences(benchmark::State& state) {
    wf::HeadlessRunner runner(1.0 / 60.0);
    std::vector<float> values(kTweens);
    auto tweenOf = [&](int i, float to) -> wf::Tween& {
        float* v = &values[i];
        return wf::Tweens::Value<float>({}, [v] { return *v; }, [v](const float& x) { *v = x; }, to, 0.5f)
            .SetEase(wf::Ease::InOutCubic);
    };
    int i = 0;
    for (; i < kTweens / 4; ++i) tweenOf(i, 1).SetLoops(wf::Tween::kForever);
    while (i + 2 < kTweens) {
        wf::Sequence& s = wf::Tweens::NewSequence();
        s.Append(tweenOf(i, 1)).Append(tweenOf(i + 1, 2)).Join(tweenOf(i + 2, 3)).SetLoops(wf::Tween::kForever);
        i += 3;
    }
    wf::TweenManager& manager = wf::TweenManager::For(runner.GetEngine());
    for (auto _ : state) manager.Update(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Update10000TweensWithSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
