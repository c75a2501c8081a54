// Presentation benchmarks: a full offscreen frame of 500 widgets (100 of them
// texts), the same tree walked into the null renderer, and a text drawn with its
// layout cached against one laid out again every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "SideBySide.h"
#include "engine/HeadlessRunner.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/Text.h"

namespace {

// A canvas of 100 cells (5 across, 20 down, 144 x 64 each), every cell a panel with an
// icon placeholder, a bar track and fill, and a label: 500 widgets, 100 texts,
// covering the screen once over like a dense panel does.
void BuildScreen(wf::Engine& engine) {
    wf::GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<wf::Canvas>();
    for (int i = 0; i < 100; ++i) {
        wf::GameObject* cell = engine.CreateObject("Cell " + std::to_string(i), canvas);
        wf::RectTransform& t = cell->Transform();
        t.anchorMin = t.anchorMax = {0, 1};
        t.pivot = {0, 1};
        t.sizeDelta = {140, 60};
        t.anchoredPosition = {static_cast<float>(i % 5) * 144 + 2, -static_cast<float>(i / 5) * 64 - 2};
        auto* panel = cell->AddComponent<wf::Image>();
        panel->color = {0x2A / 255.0f, 0x1A / 255.0f, 0x4A / 255.0f, 0.9f};
        panel->cornerRadius = 12;
        auto add = [&](const char* name, wf::Vec2 at, wf::Vec2 size) {
            wf::GameObject* o = engine.CreateObject(name, cell);
            o->Transform().anchorMin = o->Transform().anchorMax = {0, 0.5f};
            o->Transform().pivot = {0, 0.5f};
            o->Transform().anchoredPosition = at;
            o->Transform().sizeDelta = size;
            return o;
        };
        add("Icon", {4, 0}, {52, 52})->AddComponent<wf::Image>()->sprite = "Art/Bench/Icon " + std::to_string(i % 8);
        add("Bar", {60, -18}, {76, 12})->AddComponent<wf::Image>()->color = {0x1B / 255.0f, 0x10 / 255.0f, 0x30 / 255.0f, 1};
        auto* fill = add("Fill", {60, -18}, {static_cast<float>(i % 76), 12})->AddComponent<wf::Image>();
        fill->color = {0x7F / 255.0f, 0xE0 / 255.0f, 0xD6 / 255.0f, 1};
        auto* label = add("Label", {60, 8}, {78, 30})->AddComponent<wf::Text>();
        label->text = "<b>" + std::to_string(i * 25) + "</b> 糖";
        label->fontSize = 20;
        label->wrap = false;
    }
}

// range(0): 0 times the frame alone; 1 also times it against an empty frame on
// the same renderer, clear and fill only (targets: ratio <= 15 and under 8 ms).
void BM_OffscreenFrame500Widgets100Texts(benchmark::State& state) {
    wf::RegisterUi();
    wf::HeadlessRunner runner;
    BuildScreen(runner.GetEngine());
    auto renderer = wf::SdlRenderer::CreateOffscreen(720, 1280);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    wf::Presenter presenter(runner.GetEngine(), *renderer);
    runner.Step(2);  // glyphs rendered and textures uploaded
    for (auto _ : state) runner.Step();
    if (state.range(0) == 0) return;
    bench::SideBySide(
        state, [&] { runner.Step(); },
        [&] {
            renderer->BeginFrame({0.1f, 0.05f, 0.15f, 1});
            renderer->EndFrame();
        },
        10);
}
BENCHMARK(BM_OffscreenFrame500Widgets100Texts)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffscreenFrame500Widgets100Texts)->Arg(1)->Name("BM_OffscreenFrameVsEmptyFrame")->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TreeWalkAndDrawCalls500Widgets(benchmark::State& state) {
    wf::RegisterUi();
    wf::HeadlessRunner runner;
    BuildScreen(runner.GetEngine());
    wf::NullRenderer renderer;
    wf::Presenter presenter(runner.GetEngine(), renderer);
    runner.Step(2);
    for (auto _ : state) runner.Step();
    state.counters["draw_calls"] = renderer.drawCalls;
}
BENCHMARK(BM_TreeWalkAndDrawCalls500Widgets)->Unit(benchmark::kMicrosecond);

// range(0): 1 keeps the layout, 0 changes the text every frame.
void BM_TextDraw(benchmark::State& state) {
    wf::RegisterUi();
    wf::HeadlessRunner runner;
    wf::GameObject* canvas = runner.GetEngine().CreateObject("Canvas");
    canvas->AddComponent<wf::Canvas>();
    wf::GameObject* o = runner.GetEngine().CreateObject("Label", canvas);
    o->Transform().sizeDelta = {600, 200};
    auto* text = o->AddComponent<wf::Text>();
    const std::string base = "Production <b>1.23万</b> per second · <color=#FFD45C>gold</color> 糖果工坊今晚营业 ";
    text->text = base + "0";
    wf::NullRenderer renderer;
    wf::Presenter presenter(runner.GetEngine(), renderer);
    runner.Step();
    bool cached = state.range(0) == 1;
    int i = 0;
    for (auto _ : state) {
        if (!cached) text->SetText(base + std::to_string(++i % 10));
        presenter.DrawFrame();
    }
    state.counters["layouts"] = text->LayoutCount();
}
BENCHMARK(BM_TextDraw)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
