// Engine core benchmarks: a frame of a large tree, and instantiating a panel-sized template.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace {

// A component with almost no work of its own, so the frame benchmark mostly times the engine
// around it. Its fields give the template benchmark a number, a string and an object reference to
// fill in.
class Spin : public wf::Component {
public:
    float speed = 1;
    float angle = 0;
    std::string label;
    wf::Ref<wf::GameObject> target;
    // The names here must match the keys under "fields" in PanelJson. angle is running state and
    // is not listed.
    static void Fields(wf::FieldList<Spin>& f) {
        f.Add("speed", &Spin::speed).Add("label", &Spin::label).Add("target", &Spin::target);
    }

protected:
    void Update() override { angle += speed * wf::Time::DeltaTime(); }
};

// 5,000 objects (50 roots of 99 children each, plus 50 roots' own), 1,000 of them with an updating component.
void BM_FrameOf5000ObjectsWith1000Components(benchmark::State& state) {
    wf::HeadlessRunner runner(1.0 / 60.0);
    wf::Engine& engine = runner.GetEngine();
    int made = 0;
    for (int r = 0; r < 50; ++r) {
        wf::GameObject* root = engine.CreateObject("Root " + std::to_string(r));
        ++made;
        for (int c = 0; c < 99; ++c) {
            wf::GameObject* child = engine.CreateObject("Child (" + std::to_string(c) + ")", root);
            // Roots are counted too, so the children of each root see made from 1 to 99 past a
            // multiple of 100. Nineteen of them, at 5, 10 and on to 95, get a Spin.
            if (made % 5 == 0) child->AddComponent<Spin>();
            ++made;
        }
    }
    runner.Step();  // starts
    for (auto _ : state) runner.Step();
    state.counters["objects"] = made;
}
BENCHMARK(BM_FrameOf5000ObjectsWith1000Components)->Unit(benchmark::kMicrosecond);

// A template of 200 nodes: 20 rows of 9 nodes plus a header; every third node has a component.
std::string PanelJson() {
    // Starts at 1 for the panel itself, which is written without the lambda. The rows bring it to
    // 181, and the header loop adds 19 nodes to reach 200.
    int nodes = 1;
    auto node = [&](const std::string& name, const std::string& children) {
        ++nodes;
        std::string comp = nodes % 3 == 0
                               ? R"(, "components": [ { "type": "Spin", "fields": { "speed": 2, "label": "x", "target": "Row 0" } } ])"
                               : "";
        // Name and children are spliced in unescaped: the name must need no JSON escaping, and the
        // children must already be joined by commas.
        return R"({ "name": ")" + name + R"(", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 120] })" +
               comp + R"(, "children": [)" + children + "] }";
    };
    std::string rows;
    for (int r = 0; r < 20; ++r) {
        std::string cells;
        // Cells are built before their row, so they take the lower numbers: the first row's cells
        // are nodes 2 to 9 and the row is 10. Nodes 3, 6 and 9 carry a Spin.
        for (int c = 0; c < 8; ++c) cells += (c ? "," : "") + node("Cell " + std::to_string(c), "");
        rows += (r ? "," : "") + node("Row " + std::to_string(r), cells);
    }
    std::string header;
    for (int h = 0; nodes < 200; ++h) header += (h ? "," : "") + node("Header " + std::to_string(h), "");
    return R"({ "name": "Panel", "children": [)" + rows + "," + header + "] }";
}

void BM_Instantiate200NodeTemplate(benchmark::State& state) {
    // Must come before the template is used, since its JSON refers to the component by this name.
    wf::ComponentRegistry::Register<Spin>("Spin");
    auto tpl = wf::Template::Parse(PanelJson(), "bench panel");
    if (!tpl) {
        state.SkipWithError("template did not parse");
        return;
    }
    int count = 0;
    // Walks the parsed tree with an explicit stack to report its real size as a counter. Visiting
    // order does not matter for a count.
    std::vector<const wf::GameObject*> stack{&tpl->Root()};
    while (!stack.empty()) {
        const wf::GameObject* o = stack.back();
        stack.pop_back();
        ++count;
        for (size_t i = 0; i < o->ChildCount(); ++i) stack.push_back(o->Child(i));
    }
    wf::HeadlessRunner runner;
    wf::Engine& engine = runner.GetEngine();
    for (auto _ : state) {
        wf::GameObject* panel = engine.Instantiate(*tpl);
        benchmark::DoNotOptimize(panel);
        // Each panel is destroyed with the clock stopped, so panels do not pile up in the engine
        // and only Instantiate is timed. No frame is stepped here, so updates are not part of the
        // figure.
        state.PauseTiming();
        engine.DestroyImmediate(panel);
        state.ResumeTiming();
    }
    state.counters["nodes"] = count;
}
BENCHMARK(BM_Instantiate200NodeTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
