// The panel registry on the game's own Main scene: the registration order,
// lookups that miss, the exclusive system panels, the fitting of the system
// panels between the pin point and the bottom bar after every start, a scene
// missing panels, the one-copy singleton base, and the frame as drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "TestOutput.h"
#include "core/scenes/GameControl.h"
#include "core/scenes/Singleton.h"
#include "engine/ComponentRegistry.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"
#include "panels/BuildingsView.h"
#include "panels/ChestView.h"
#include "panels/SystemView.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"

namespace {

// The expected registration order, compared index by index with the registry. It is the registry's
// own order and does not follow the order of children in a scene.
constexpr ViewType kOrder[] = {
    ViewType::TopButtonBarView, ViewType::ButtonBarView, ViewType::BaseBarView,      ViewType::ActivityView,
    ViewType::SmallGameView,    ViewType::FloatingView,  ViewType::TipsView,         ViewType::FullView,
    ViewType::AchievementsView, ViewType::MonstersView,  ViewType::ChallengeView,    ViewType::BuildingsView,
    ViewType::BuffsView,        ViewType::SettingsView,  ViewType::StatisticsView,   ViewType::TroublemakerView,
    ViewType::ChestView,
};
// The panels that exclude one another and are fitted to the pin point. Shown() reports open panels
// in this order.
constexpr ViewType kSystem[] = {ViewType::BuildingsView,   ViewType::BuffsView,        ViewType::SettingsView,
                                ViewType::AchievementsView, ViewType::ActivityView,    ViewType::StatisticsView,
                                ViewType::TroublemakerView, ViewType::ChestView};

// Stands for the main scene's controller, which computes the pin point when it starts.
class PinAtStart : public wf::Component {
protected:
    // Runs in the first step after LoadMain() creates its object. The 40 set here is the top edge
    // that the fitting test expects.
    void Start() override { GameControl::Instance->m_PintPos = {0, 40}; }
};

class PanelRegistry : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        wf::ComponentRegistry::Register<PinAtStart>("PinAtStart");
    }
    // The game's Main scene, with the pin point set by a start of the scene.
    void LoadMain() {
        // The order matters: the pin object is added after the load and before the step, so its
        // start runs in the same step after which the panels are fitted. The log is cleared last,
        // so a test sees only the lines it causes itself.
        runner_->GetEngine().LoadScene("Main");
        ASSERT_EQ(runner_->GetEngine().SceneName(), "Main");
        runner_->GetEngine().CreateObject("Pin")->AddComponent<PinAtStart>();
        ASSERT_NE(UIControl::Instance, nullptr);
        EXPECT_FALSE(UIControl::Instance->IsFitted()) << "not before the scene's starts";
        runner_->Step();
        log_.Clear();
    }
    std::vector<ViewType> Shown() {
        std::vector<ViewType> shown;
        for (ViewType vt : kSystem) {
            // The view is used without a null check, so Shown() needs all the system panels
            // registered. The test with missing panels therefore asks for its one view directly.
            if (UIControl::Instance->GetView<SystemView>(vt)->IsShown()) shown.push_back(vt);
        }
        return shown;
    }
};

TEST_F(PanelRegistry, TheMainSceneRegistersItsSeventeenPanelsInOrder) {
    LoadMain();
    const auto& dic = UIControl::Instance->m_ViewDic;
    // Guards the loop below, which would read past the end of kOrder if the registry held more
    // panels.
    ASSERT_EQ(dic.size(), std::size(kOrder));
    for (size_t i = 0; i < dic.size(); ++i) {
        SCOPED_TRACE(NameOf(kOrder[i]));
        EXPECT_EQ(dic.KeyAt(i), kOrder[i]);
        wf::GameObject* panel = UIControl::Instance->GetViewObject(kOrder[i]);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Parent(), &UIControl::Instance->Owner());
        // One name serves three purposes: the view type, the panel's object and the component on
        // it.
        EXPECT_NE(panel->GetComponent(NameOf(kOrder[i])), nullptr) << "carries the panel of its name";
    }
    EXPECT_EQ(Shown(), std::vector<ViewType>{ViewType::BuildingsView}) << "the buildings list opens at start";
    EXPECT_FALSE(log_.Contains("ViewType:"));
}

TEST_F(PanelRegistry, LookupsOfValuesWithoutAPanelLogTheirName) {
    LoadMain();
    for (ViewType vt : {ViewType::CurrencyView, ViewType::SystemViewStart, ViewType::SystemViewEnd}) {
        EXPECT_EQ(UIControl::Instance->GetView<SystemView>(vt), nullptr);
        EXPECT_TRUE(log_.Has("ViewType:" + NameOf(vt)));
    }
    log_.Clear();
    // BuildingsView is registered but is not a TipsView, so the type asked for does not match and
    // the result is null. Unlike the misses above, this leaves no log line.
    EXPECT_EQ(UIControl::Instance->GetView<TipsView>(ViewType::BuildingsView), nullptr);
    EXPECT_TRUE(log_.Lines().empty()) << "a registered panel of another kind answers none, silently";
    EXPECT_NE(UIControl::Find<ChestView>(ViewType::ChestView), nullptr);
}

TEST_F(PanelRegistry, AtMostOneSystemPanelIsOpen) {
    LoadMain();
    UIControl& ui = *UIControl::Instance;
    ui.ViewShow(ViewType::ChestView);
    EXPECT_EQ(Shown(), std::vector<ViewType>{ViewType::ChestView});
    ui.ViewShow(ViewType::BuildingsView);
    // Showing the open panel a second time must leave it open; the call does not toggle.
    ui.ViewShow(ViewType::BuildingsView);
    EXPECT_EQ(Shown(), std::vector<ViewType>{ViewType::BuildingsView});
    // Despite its name, ViewClose is expected to leave the given panel as the one open: the
    // buildings list goes and the statistics panel appears.
    ui.ViewClose(ViewType::StatisticsView);
    EXPECT_EQ(Shown(), std::vector<ViewType>{ViewType::StatisticsView});
    EXPECT_FALSE(log_.Contains("ViewType:")) << "the panelless 15 is never asked for";
    for (ViewType outside : {ViewType::CurrencyView, ViewType::FullView, ViewType::SystemViewEnd}) {
        // Opens a panel on each pass, since otherwise the second and third values would have
        // nothing to close and would pass without proving anything.
        ui.ViewShow(ViewType::AchievementsView);
        ui.ViewShow(outside);
        EXPECT_TRUE(Shown().empty()) << NameOf(outside) << " closes them all";
    }
    ui.ShowNoviceGame();
    EXPECT_TRUE(ui.GetViewObject(ViewType::SettingsView)->ActiveSelf());
}

TEST_F(PanelRegistry, SystemPanelsReachFromThePinPointToAboveTheBottomBar) {
    LoadMain();
    ASSERT_TRUE(UIControl::Instance->IsFitted());
    // The bar's pivot is the bottom of the 1280-high canvas, 640 below the centre;
    // the panels end on its top edge, 120 above.
    for (ViewType vt : kSystem) {
        SCOPED_TRACE(NameOf(vt));
        const wf::RectTransform& t = UIControl::Instance->GetViewObject(vt)->Transform();
        EXPECT_FLOAT_EQ(t.anchoredPosition.y, 40);
        EXPECT_FLOAT_EQ(t.sizeDelta.x, 0);
        // That is 560: 40 from the pin point down to the centre, 640 on to the canvas bottom, less
        // the 120 of the bar. The lower edge is then at 40 - 560 = -520, which is the bar's top,
        // -640 + 120.
        EXPECT_FLOAT_EQ(t.sizeDelta.y, 40 + 640 - 120);
    }
    const wf::RectTransform& fight = UIControl::Instance->GetViewObject(ViewType::ChallengeView)->Transform();
    EXPECT_FLOAT_EQ(fight.sizeDelta.y, 312) << "only the system panels are fitted";
}

TEST_F(PanelRegistry, MissingPanelsAreNotRegisteredAndSkipped) {
    // Three children try the rule for registering: BuffsView is complete, ChestView sits one level
    // too deep, and ButtonBarView has no component but counts, because the object's name is
    // enough.
    LoadScene(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "UIControl", "components": [{"type": "UIControl"}], "children": [
          {"name": "BuffsView", "components": [{"type": "BuffsView"}], "children": [{"name": "View", "active": false}]},
          {"name": "Other", "children": [{"name": "ChestView", "components": [{"type": "ChestView"}]}]},
          {"name": "ButtonBarView"}]}]})");
    UIControl& ui = *UIControl::Instance;
    ASSERT_EQ(ui.m_ViewDic.size(), 2u);
    // ButtonBarView comes last in the scene but first here, since the registry keeps its own
    // order.
    EXPECT_EQ(ui.m_ViewDic.KeyAt(0), ViewType::ButtonBarView);
    EXPECT_EQ(ui.m_ViewDic.KeyAt(1), ViewType::BuffsView);
    EXPECT_TRUE(log_.Has("SetPost: GameControl is null")) << "no pin point: the panel stays as it is";
    ui.ViewShow(ViewType::BuffsView);
    EXPECT_TRUE(ui.GetView<SystemView>(ViewType::BuffsView)->IsShown());
    // The test never asks for ChestView by name; the line comes from the registry looking up the
    // other panels itself.
    EXPECT_TRUE(log_.Has("ViewType:ChestView")) << "only direct children count";
    EXPECT_TRUE(log_.Has("ViewType:TipsView")) << "no dialog layer: the panels switch all the same";
}

// Gives the singleton base a type of its own, so its instance is separate from those of the game's
// singletons.
class Keeper : public TQ::Singleton<Keeper> {};

TEST_F(PanelRegistry, ASecondSingletonDestroysItselfAndTheFirstStays) {
    // The scene text names the component by this string, so it must be registered before the first
    // load.
    wf::ComponentRegistry::Register<Keeper>("Keeper");
    LoadScene(R"({"name": "First", "components": [{"type": "Keeper"}]})");
    Keeper* first = Keeper::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->Owner(), runner_->Find("First"));
    // The second load puts two things to the test: First has to outlive the change of scene, and
    // the new copy has to give way to it.
    LoadScene(R"({"name": "Second", "components": [{"type": "Keeper"}]})");
    EXPECT_EQ(Keeper::GetInstance(), first) << "the first survived the scene load";
    EXPECT_EQ(runner_->Find("Second"), nullptr) << "the copy is destroyed";
    EXPECT_NE(runner_->Find("First"), nullptr);
}

// The result is dereferenced unchecked, so the text must be a valid colour.
wf::Color Hex(const char* text) { return *wf::Color::FromHex(text); }

bool Near(wf::Color a, wf::Color b) {
    // The tolerance of 0.03 is about 7 steps of 255 per channel, and alpha is ignored. Panel
    // #2A1A4A and border #4B3378 differ by 33 steps in red alone, so they cannot be confused.
    return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f && std::fabs(a.b - b.b) < 0.03f;
}

TEST_F(PanelRegistry, TheFrameDrawsItsBarsAndTheOpenPanel) {
    LoadMain();
    for (ViewType vt : kOrder) EXPECT_NE(runner_->Find("Canvas/UIControl/" + NameOf(vt)), nullptr) << NameOf(vt);
    // The picture is half the canvas height, 640 pixels for 1280 units, so positions are given in
    // canvas units and converted before a pixel is read.
    auto renderer = wf::SdlRenderer::CreateOffscreen(360, 640);
    ASSERT_TRUE(renderer);
    wf::Presenter(runner_->GetEngine(), *renderer).DrawFrame();
    const std::string file = wf::test::OutputFile("main_frame.png");
    // The picture is kept for looking at; the checks read single pixels from the renderer and
    // compare no file.
    EXPECT_TRUE(renderer->SavePng(file)) << file;
    // Canvas units, origin at the lower left.
    auto at = [&](float x, float y) {
        wf::Vec2 p = renderer->CanvasToPixels({x, y});
        return renderer->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(Near(at(12, 1240), Hex("#2A1A4A"))) << "currency bar, beside its amounts";
    // The pin line lies at 640 + 40 = 680 from the bottom. A point at 900 is above it and shows
    // the background, while 500 falls inside the fitted panel, which spans 120 to 680.
    EXPECT_TRUE(Near(at(360, 900), wf::Presenter::kBackground)) << "the fight area is open";
    EXPECT_TRUE(Near(at(360, 500), Hex("#2A1A4A"))) << "the buildings list below the pin line";
    EXPECT_TRUE(Near(at(18, 500), Hex("#4B3378"))) << "its border";
    // Half way up the bottom bar, which is 120 high.
    EXPECT_TRUE(Near(at(360, 60), Hex("#2A1A4A"))) << "bottom bar";
}

}  // namespace
