// A frame of the Main scene with the fight running: all seven attackers
// streaming at a troublemaker that does not fall, and the kill's coin burst
// playing. Target: engine update + scene walk into the null renderer below
// 1 ms; the offscreen software frame of the same scene is reported beside it.
//
// Figures on the shared build machine (RelWithDebInfo):
//   BM_FightFrameNullRenderer    87 us   (155 draw calls, about 46 particles)
//   BM_FightFrameOffscreen       13 ms   (720 x 1280 software surface)
#include <benchmark/benchmark.h>

#include <memory>

#include "game/RegisterGameComponents.h"
#include "core/loop/UserControl.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/http/FakeHttpClient.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"
#include "minigames/SmallGameManager.h"
#include "panels/ChallengeView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

// A player with every ball unlocked and some buildings, in a running fight on Main.
class FightScene {
public:
    FightScene() {
        wf::Log::SetEnabled(false);
        previousHttp_ = wf::HttpClient::SetShared(std::make_shared<wf::FakeHttpClient>());
        GameConfig::Instance = &hub_;
        hub_.Init();
        RegisterGameComponents();
        wf::Engine& engine = runner_.GetEngine();
        control_ = engine.CreateObject("UserControl")->AddComponent<UserControl>();
        auto data = std::make_shared<SavedData>();
        data->Init();
        for (auto& [id, attacker] : data->MonsterDatas) attacker.S = InfoState::U;
        data->BuildingDatas[1001].L = 25;
        control_->InstallPlayerData(data);
        control_->InitEffectDataValue();
        control_->m_SmallGameManager = std::make_unique<SmallGameManager>();
        control_->Calc();
        for (int i = 0; i < 10 && engine.RoutineCount() > 0; ++i) runner_.Step();
        engine.LoadScene("Main");  // a new player goes straight into play
        runner_.Step(90);
        fight_ = UIControl::Find<ChallengeView>(ViewType::ChallengeView);
        // A troublemaker that outlives the benchmark, and the coin burst looping.
        fight_->m_MaxHP = fight_->m_CurrentHP = 1e300;
        if (wf::GameObject* coin = runner_.Find("Canvas/UIControl/ChallengeView/Coin")) {
            coin->SetActive(true);
            auto* burst = coin->GetComponent<wf::ParticleEmitter>();
            burst->loop = true;
            burst->Play();
        }
        runner_.Step(120);  // streams in their steady state
    }
    ~FightScene() { wf::HttpClient::SetShared(previousHttp_); }

    bool Running() const { return fight_ && fight_->m_GameStateType == GameStateType::GameProgress; }
    wf::HeadlessRunner& Runner() { return runner_; }

private:
    std::shared_ptr<wf::HttpClient> previousHttp_;
    GameConfig hub_;
    wf::HeadlessRunner runner_;
    UserControl* control_ = nullptr;
    ChallengeView* fight_ = nullptr;
};

size_t Particles(wf::Engine& engine) {
    std::vector<wf::ParticleEmitter*> emitters;
    for (size_t i = 0; i < engine.RootCount(); ++i) engine.Root(i)->GetComponentsInChildren(emitters);
    size_t count = 0;
    for (auto* emitter : emitters) count += emitter->ParticleCount();
    return count;
}

void BM_FightFrameNullRenderer(benchmark::State& state) {
    FightScene scene;
    wf::NullRenderer renderer;
    wf::Presenter presenter(scene.Runner().GetEngine(), renderer);
    scene.Runner().Step(2);
    if (!scene.Running()) state.SkipWithError("the fight is not running");
    for (auto _ : state) scene.Runner().Step();
    state.counters["draw_calls"] = renderer.drawCalls;
    state.counters["particles"] = static_cast<double>(Particles(scene.Runner().GetEngine()));
}
BENCHMARK(BM_FightFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_FightFrameOffscreen(benchmark::State& state) {
    FightScene scene;
    auto renderer = wf::SdlRenderer::CreateOffscreen(720, 1280);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    wf::Presenter presenter(scene.Runner().GetEngine(), *renderer);
    scene.Runner().Step(2);
    if (!scene.Running()) state.SkipWithError("the fight is not running");
    for (auto _ : state) scene.Runner().Step();
}
BENCHMARK(BM_FightFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
