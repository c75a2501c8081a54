// The full recipe catalogue: opening the list of all 1,244 recipes in the
// full-screen frame and scrolling it from top to bottom, one frame per step,
// with the engine's whole frame (updates, routines, layout, the tree walk and
// draw calls into the null renderer). Rows are recycled, so a frame binds at
// most the rows that scroll in. Target: under 1 ms a frame.
//
// Figures on the shared build machine (RelWithDebInfo):
//   BM_OpenRecipeCatalogue              37 us  (show the list and run its first frame)
//   BM_ScrollRecipeCatalogue/step:56    43 us  (half a row a frame; 9 rows made in all)
//   BM_ScrollRecipeCatalogue/step:240   39 us  (two rows a frame; 8 rows made in all)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/RegisterGameComponents.h"
#include "core/loop/UserControl.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/http/FakeHttpClient.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/ScrollList.h"
#include "minigames/SmallGameManager.h"
#include "panels/FullView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

// A new player on the main screen's frame, the full-screen frame from its template.
struct CatalogueScreen {
    GameConfig hub;
    wf::HeadlessRunner runner{1.0 / 60.0};
    wf::NullRenderer renderer;
    std::unique_ptr<wf::Presenter> presenter;
    UserControl* control = nullptr;

    CatalogueScreen() {
        wf::Log::SetEnabled(false);
        wf::HttpClient::SetShared(std::make_shared<wf::FakeHttpClient>());
        GameConfig::Instance = &hub;
        hub.Init();
        RegisterGameComponents();
        wf::Engine& engine = runner.GetEngine();
        control = engine.CreateObject("UserControl")->AddComponent<UserControl>();
        auto data = std::make_shared<SavedData>();
        control->InstallPlayerData(data);
        data->Init();
        data->CheckData();
        control->InitEffectDataValue();
        control->m_SmallGameManager = std::make_unique<SmallGameManager>();
        control->Calc();
        auto frame = wf::Template::Parse(R"({"name":"Canvas","components":[{"type":"Canvas"}],"children":[
            {"name":"UIControl","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
             "components":[{"type":"UIControl"}],"children":[
              {"name":"FullView","components":[{"type":"FullView","fields":{"m_Prefab":"UIPrefabs/FullView"}}]}]}]})",
                                         "frame");
        engine.Instantiate(frame);
        presenter = std::make_unique<wf::Presenter>(engine, renderer);
        runner.Step(2);
    }
    ~CatalogueScreen() {
        presenter.reset();
        GameConfig::Instance = nullptr;
    }
    FullView* Full() { return UIControl::Find<FullView>(ViewType::FullView); }
    wf::ScrollList* List() {
        wf::GameObject* list = runner.Find("Canvas/UIControl/FullView/ShowBuffsView/Popup/Vertical Scroll View");
        return list ? list->GetComponent<wf::ScrollList>() : nullptr;
    }
};

void BM_OpenRecipeCatalogue(benchmark::State& state) {
    CatalogueScreen screen;
    for (auto _ : state) {
        screen.Full()->ShowView(FullViewType::ShowBuffsView, false);
        screen.runner.Step();
        state.PauseTiming();
        screen.Full()->Close();
        screen.runner.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenRecipeCatalogue)->Unit(benchmark::kMicrosecond);

// range(0): canvas units scrolled per frame. Back at the top after the bottom.
void BM_ScrollRecipeCatalogue(benchmark::State& state) {
    CatalogueScreen screen;
    screen.Full()->ShowView(FullViewType::ShowBuffsView, false);
    screen.runner.Step();
    wf::ScrollList* list = screen.List();
    if (!list || list->TotalCount() != 1244) {
        state.SkipWithError("no recipe list");
        return;
    }
    const float step = static_cast<float>(state.range(0));
    int64_t frames = 0;
    for (auto _ : state) {
        const float next = list->ScrollOffset() + step;
        list->SetScrollOffset(next > list->MaxScrollOffset() ? 0 : next);
        screen.runner.Step();
        ++frames;
    }
    state.counters["rows_made"] = static_cast<double>(list->RowCount());
    state.counters["frames_per_pass"] = list->MaxScrollOffset() / step;
}
BENCHMARK(BM_ScrollRecipeCatalogue)->Arg(56)->Arg(240)->ArgNames({"step"})->Unit(benchmark::kMicrosecond);

}  // namespace
