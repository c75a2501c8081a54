// The whole game, played headless by a script against the real server on
// loopback: a new player taps the hero every second, buys building levels and
// recipes whenever the shops' buttons say they are affordable, while the fight,
// the per-second unlock passes and the autosaves run on their own. The frames
// are as long as the engine allows, drawn into the null renderer.
//   BM_PlayOneHour: one hour of game time; "speedup" is game time over real
//     time (target >= 1000), "uploads" the saves the server received.
//   BM_BusiestMainFrame: the main scene in the busiest state the play reaches
//     (fight, gold streams, floating damage numbers, a toast, the buildings
//     shop open), one frame of it: engine update and scene walk into the null
//     renderer (target < 1 ms), the offscreen software frame beside it, and
//     the accelerated window renderer's frame where the machine has one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "game/RegisterGameComponents.h"
#include "core/loop/UserControl.h"
#include "core/state/RecordMembers.h"
#include "e2e/E2eSteps.h"
#include "engine/Application.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Window.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/input/EventSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/ScrollList.h"
#include "panels/ChallengeView.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

using wf::server::test::ServerHarness;
using Clock = std::chrono::steady_clock;

const std::string kUI = "Canvas/UIControl/";
const std::string kHero = kUI + "MonstersView/GameObject/MonsterInfo0";
const std::string kBuildings = kUI + "BuildingsView/View/Vertical Scroll View";
const std::string kRecipes = kUI + "BuffsView/View/Vertical Scroll View";
const std::string kBuildingsButton = kUI + "ButtonBarView/View/Buttons/ButtonBuildings";
const std::string kRecipesButton = kUI + "ButtonBarView/View/Buttons/ButtonBuffs";

// The longest frame the engine takes whole: longer ones are cut to it.
double LongestFrame() { return static_cast<double>(wf::SecondsToMicros(wf::Time::MaximumDeltaTime())) / 1e6; }

// A new player's game on a headless engine, its settings and its HTTP client
// pointed at a server of its own.
class PlaySession {
public:
    PlaySession() {
        wf::Log::SetEnabled(false);
        wf::Application::ClearQuit();
        UseServer(settings_, server_);
        settings_.Store().SetString("TQGUID", ServerHarness::kPlayer);
        previousHttp_ = wf::HttpClient::SetShared(std::make_shared<wf::CurlHttpClient>());
        GameConfig::Instance = &config_;
        config_.Init();
        RegisterGameComponents();
        runner_ = std::make_unique<wf::HeadlessRunner>(LongestFrame());
        input_ = std::make_unique<wf::EventSystem>(runner_->GetEngine());
        DrawInto(nullRenderer_);
    }
    ~PlaySession() {
        presenter_.reset();
        input_.reset();
        runner_.reset();
        wf::HttpClient::SetShared(previousHttp_);
        GameConfig::Instance = nullptr;
        wf::Application::ClearQuit();
    }
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // The first start: the game's controller makes the new player and goes into
    // the main scene. False when play has not begun after 20 s of real time.
    bool Start() {
        runner_->GetEngine().CreateObject("UserControl")->AddComponent<UserControl>();
        return StepUntil(*runner_, [] {
            return UserControl::Instance && UserControl::Instance->IsStartGame() &&
                   UIControl::Find<ChallengeView>(ViewType::ChallengeView) != nullptr;
        });
    }

    // One frame of the script's play, then the frame itself: a tap on the hero
    // every third frame (once a game second), an affordable buy button of the
    // open shop pressed once a game second, and every 30 frames the other shop
    // opened.
    void PlayFrame() {
        if (frame_ % 3 == 0) taps_ += input_->Click(kHero) ? 1 : 0;
        if (frame_ % 30 == 0) {
            recipes_ = !recipes_;
            input_->Click(recipes_ ? kRecipesButton : kBuildingsButton);
        } else if (frame_ % 3 == 1) {
            purchases_ += PressAffordable(recipes_ ? kRecipes : kBuildings);
        }
        runner_->Step();
        ++frame_;
    }

    // Presses the first affordable buy button in the rows the list shows (the
    // list redraws after a purchase); 1 when one was pressed.
    int PressAffordable(const std::string& list) {
        wf::GameObject* object = runner_->Find(list);
        wf::ScrollList* scroll = object && object->ActiveInHierarchy() ? object->GetComponent<wf::ScrollList>() : nullptr;
        if (!scroll) return 0;
        for (const auto& [index, row] : scroll->ShownRows()) {
            wf::GameObject* buy = row->Find("ButtonTr");
            wf::Button* button = buy ? buy->GetComponent<wf::Button>() : nullptr;
            if (!button || !button->IsInteractable() || !buy->ActiveInHierarchy()) continue;
            const wf::Vec2 at = wf::EventSystem::CentreOf(*buy);
            if (input_->Raycast(at) != buy) continue;
            input_->PointerDown(at);
            input_->PointerUp(at);
            return 1;
        }
        return 0;
    }

    // The saves the server has stored for the player: its newest version number.
    std::int64_t UploadsArrived() {
        auto history = server_.storage->History(ServerHarness::kPlayer, server_.clock.now);
        return history.saves.empty() ? 0 : history.saves.front().version;
    }

    // Every frame from now on is drawn into `renderer` (the null renderer at first).
    void DrawInto(wf::Renderer& renderer) {
        presenter_.reset();
        presenter_ = std::make_unique<wf::Presenter>(runner_->GetEngine(), renderer);
    }

    wf::HeadlessRunner& Runner() { return *runner_; }
    wf::EventSystem& Input() { return *input_; }
    int Frames() const { return frame_; }
    int Purchases() const { return purchases_; }
    int Taps() const { return taps_; }

private:
    ServerHarness server_;
    NetSettings settings_;
    GameConfig config_;
    std::shared_ptr<wf::HttpClient> previousHttp_;
    std::unique_ptr<wf::HeadlessRunner> runner_;
    std::unique_ptr<wf::EventSystem> input_;
    wf::NullRenderer nullRenderer_;
    std::unique_ptr<wf::Presenter> presenter_;
    int frame_ = 0;
    int purchases_ = 0;
    int taps_ = 0;
    bool recipes_ = true;  // the first switch opens the buildings
};

void BM_PlayOneHour(benchmark::State& state) {
    constexpr double kHour = 3600;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<PlaySession>();
        if (!session->Start()) {
            state.SkipWithError("the game did not start against the server");
            return;
        }
        const std::int64_t uploadsBefore = session->UploadsArrived();
        const double gameStart = wf::Time::ScaledTime();
        state.ResumeTiming();

        const auto start = Clock::now();
        while (wf::Time::ScaledTime() - gameStart < kHour) session->PlayFrame();
        const double real = std::chrono::duration<double>(Clock::now() - start).count();

        state.PauseTiming();
        const double game = wf::Time::ScaledTime() - gameStart;
        // The last autosave may still be on its way.
        const std::int64_t expected = static_cast<std::int64_t>(game) / GameConfig::Instance->SavedInterval;
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (session->UploadsArrived() - uploadsBefore < expected && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        state.counters["game_s"] = game;
        state.counters["real_s"] = real;
        state.counters["speedup"] = game / real;
        state.counters["frames"] = session->Frames();
        state.counters["purchases"] = session->Purchases();
        state.counters["uploads"] = static_cast<double>(session->UploadsArrived() - uploadsBefore);
        state.counters["taps"] = session->Taps();
        const SavedData& player = *UserControl::Instance->m_SData;
        int levels = 0, recipes = 0;
        for (const auto& [id, building] : player.BuildingDatas) levels += building.L;
        for (const auto& [id, recipe] : player.BuffDatas) recipes += recipe.S == InfoState::B ? 1 : 0;
        state.counters["building_levels"] = levels;
        state.counters["recipes"] = recipes;
        state.counters["fight_level"] = player.ChallengeDatas.L;
        state.counters["gold"] = UserControl::Instance->GetCoins(CoinType::GoldenCoin);
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayOneHour)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The main scene kept in its busiest state, one frame of a sixtieth of a
// second at a time: the hero tapped every sixth frame (the bursts and the
// attackers' floating numbers), the victory's gold stream played again
// whenever it has run out, a toast up at all times, the buildings shop open.
class BusyMain {
public:
    explicit BusyMain(PlaySession& session) : session_(session) {
        wf::GameObject* coin = session.Runner().Find(kUI + "ChallengeView/Coin");
        coin_ = coin ? coin->GetComponent<wf::ParticleEmitter>() : nullptr;
        tips_ = UIControl::Find<TipsView>(ViewType::TipsView);
        session.Runner().SetFrameSeconds(1.0 / 60);
        wf::GameObject* shop = session.Runner().Find(kBuildings);
        if (!shop || !shop->ActiveInHierarchy()) session.Input().Click(kBuildingsButton);
    }
    bool Ready() const { return coin_ && tips_; }

    // The state kept busy, then one frame.
    void Frame() {
        if (frame_ % 6 == 0) session_.Input().Click(kHero);
        if (coin_->ParticleCount() == 0) {
            coin_->Owner().SetActive(true);
            coin_->Play();
        }
        if (tips_->Toasts().empty()) {
            const TextConfig& texts = GameConfig::Instance->m_TextConfig;
            tips_->ShowInformation(TextType::ConfigText1, texts.GetText(TextType::ConfigText2), 2);
        }
        session_.Runner().Step();
        ++frame_;
    }
    // What the frame shows, to tell that it was busy.
    void Report(benchmark::State& state) const {
        state.counters["particles"] = static_cast<double>(coin_->ParticleCount());
        state.counters["toasts"] = static_cast<double>(tips_->Toasts().size());
        wf::GameObject* numbers = session_.Runner().Find(kUI + "FloatingView/FloatingText");
        state.counters["floating_numbers"] = numbers ? static_cast<double>(numbers->ChildCount()) : 0;
    }

private:
    PlaySession& session_;
    wf::ParticleEmitter* coin_ = nullptr;
    TipsView* tips_ = nullptr;
    int frame_ = 0;
};

enum class Output { Null, Offscreen, Window };

// A player ten game minutes into the script's play (buildings and recipes
// bought), then the busy frame timed on the output range(0) names.
void BM_BusiestMainFrame(benchmark::State& state) {
    const auto output = static_cast<Output>(state.range(0));
    wf::Window window;
    std::unique_ptr<wf::Renderer> renderer;
    if (output == Output::Null) renderer = std::make_unique<wf::NullRenderer>();
    if (output == Output::Offscreen) renderer = wf::SdlRenderer::CreateOffscreen(720, 1280);
    if (output == Output::Window) {
        SDL_RendererInfo info{};
        if (!window.Open("Wrenfell bench", 720, 1280) || SDL_GetRendererInfo(window.Renderer(), &info) != 0 ||
            !(info.flags & SDL_RENDERER_ACCELERATED) || std::string(info.name) == "software") {
            state.SkipWithError("not available: no accelerated window renderer on this machine");
            return;
        }
        renderer = std::make_unique<wf::SdlRenderer>(window.Renderer());
        state.SetLabel(info.name);
    }
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }

    PlaySession session;
    if (!session.Start()) {
        state.SkipWithError("the game did not start against the server");
        return;
    }
    while (session.Frames() < 600 * 3) session.PlayFrame();
    session.DrawInto(*renderer);
    BusyMain busy(session);
    if (!busy.Ready()) {
        state.SkipWithError("the main scene has no gold stream or no toast layer");
        return;
    }
    for (int i = 0; i < 120; ++i) busy.Frame();  // textures uploaded, the state built up
    for (auto _ : state) busy.Frame();
    busy.Report(state);
}
BENCHMARK(BM_BusiestMainFrame)->Arg(0)->Name("BM_BusiestMainFrame/NullRenderer")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusiestMainFrame)->Arg(1)->Name("BM_BusiestMainFrame/OffscreenSoftware")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusiestMainFrame)->Arg(2)->Name("BM_BusiestMainFrame/AcceleratedWindow")->Unit(benchmark::kMicrosecond);

}  // namespace
