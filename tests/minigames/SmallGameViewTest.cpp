// The mini-game host on the Main scene: panels copied from their templates once
// and reused, one panel at a time over the backdrop (none for the offline
// panel), closing by backdrop and close button, a name without a panel, and the
// activity list opening panels by clicks.
#include <gtest/gtest.h>

#include <string>

#include "MainSceneFixture.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace {

// Counts the show and hide handlers of the panel it sits on.
class ShowCounter : public wf::Component {
public:
    int shown = 0;
    int hidden = 0;

protected:
    void OnEnable() override { ++shown; }
    void OnDisable() override { ++hidden; }
};

class SmallGameViewTest : public MainSceneFixture {
protected:
    std::string Panel(const char* name) { return std::string(kHost) + "/" + name; }
    std::string Backdrop() { return Panel("ButtonBG"); }
    size_t HostChildren() { return At(kHost)->ChildCount(); }
    // A tap on the screen's edge, beside any panel and button (the currency
    // bar's margin, left of its amounts, which open the magic-coin panel).
    void TapBeside() {
        events_.PointerDown({8, 1256});
        events_.PointerUp({8, 1256});
    }
};

TEST_F(SmallGameViewTest, AFirstShowCopiesTheTemplateAndLaterShowsReuseIt) {
    ASSERT_EQ(At(Panel("GameDevilsEye")), nullptr);
    Host().ShowView(FunType::GameDevilsEye);
    wf::GameObject* panel = At(Panel("GameDevilsEye"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Host().GetSmallGameViewDic(FunType::GameDevilsEye), panel);
    EXPECT_TRUE(Shown(Panel("GameDevilsEye")));
    EXPECT_TRUE(Shown(Backdrop()));
    EXPECT_EQ(runner_.Find(Panel("GameDevilsEye") + "/Popup/Headline/Text")->GetComponent<wf::Text>()->GetText(),
              "万圣南瓜");

    const size_t children = HostChildren();
    Host().Close();
    Host().ShowView(FunType::GameDevilsEye);
    EXPECT_EQ(At(Panel("GameDevilsEye")), panel);
    EXPECT_EQ(HostChildren(), children);
    EXPECT_TRUE(Shown(Panel("GameDevilsEye")));
}

TEST_F(SmallGameViewTest, TheOfflinePanelShowsWithoutTheBackdrop) {
    // The offline panel is another issue's template; a hidden child stands in for it.
    runner_.GetEngine().CreateObject("GameOffLineView", At(kHost))->SetActive(false);
    Host().ShowView(FunType::GameOffLineView);
    EXPECT_TRUE(Shown(Panel("GameOffLineView")));
    EXPECT_FALSE(Shown(Backdrop()));
    TapBeside();
    EXPECT_TRUE(Shown(Panel("GameOffLineView"))) << "a tap outside closes nothing";
}

TEST_F(SmallGameViewTest, TheBackdropAndTheCloseButtonHideEverything) {
    Host().ShowView(FunType::GameEaster);
    TapBeside();
    EXPECT_FALSE(Shown(Backdrop()));
    EXPECT_FALSE(Shown(Panel("GameEaster")));
    EXPECT_EQ(ClickSound(), "ButtonSoft");

    Host().ShowView(FunType::GameDoubleSpeed);
    EXPECT_EQ(runner_.Find(Panel("GameDoubleSpeed") + "/Popup/Headline/Text")->GetComponent<wf::Text>()->GetText(),
              "金币魔法提速");
    ASSERT_TRUE(events_.Click(Panel("GameDoubleSpeed") + "/Popup/Close Button"));
    EXPECT_FALSE(Shown(Backdrop()));
    EXPECT_FALSE(Shown(Panel("GameDoubleSpeed")));
    EXPECT_EQ(ClickSound(), "ButtonClick");
}

TEST_F(SmallGameViewTest, ANameWithoutAPanelLogsAndChangesNothing) {
    Host().ShowView(FunType::GameEaster);
    const size_t children = HostChildren();
    wf::LogCapture log;
    Host().ShowView(FunType::GameDragon);
    EXPECT_TRUE(log.Has("ResourcesLoadPrefabs url:UIPrefabs/SmallGameView/GameDragon"));
    EXPECT_EQ(HostChildren(), children);
    EXPECT_EQ(Host().m_SmallGameViewDic.size(), 1u);
    EXPECT_TRUE(Shown(Panel("GameEaster"))) << "the panel on display stays";
    EXPECT_TRUE(Shown(Backdrop()));
}

TEST_F(SmallGameViewTest, ShowingBHidesAAndKeepsTheBackdrop) {
    Host().ShowView(FunType::GameEaster);
    Host().ShowView(FunType::GameFestival10012);
    EXPECT_FALSE(Shown(Panel("GameEaster")));
    EXPECT_TRUE(Shown(Panel("GameFestival10012")));
    EXPECT_TRUE(Shown(Backdrop()));
    EXPECT_EQ(Host().m_SmallGameViewDic.size(), 2u);
}

TEST_F(SmallGameViewTest, ShowingThePanelOnDisplayRunsItsHideAndShowHandlers) {
    Host().ShowView(FunType::GameNews);
    ShowCounter* counter = At(Panel("GameNews"))->AddComponent<ShowCounter>();
    ASSERT_EQ(counter->shown, 1);
    Host().ShowView(FunType::GameNews);
    EXPECT_EQ(counter->hidden, 1);
    EXPECT_EQ(counter->shown, 2);
    EXPECT_TRUE(Shown(Panel("GameNews")));
}

TEST_F(SmallGameViewTest, ActivityEntriesOpenTheirPanelsByClicks) {
    for (auto& [id, node] : Player().InheritDatas) node.S = InfoState::B;
    StartGames();
    UIControl::Instance->ViewShow(ViewType::ActivityView);
    ASSERT_TRUE(Shown("Canvas/UIControl/ActivityView/View"));

    ASSERT_TRUE(events_.Click(std::string(kList) + "/9003"));
    EXPECT_TRUE(Shown(Panel("GameChristmas")));
    EXPECT_TRUE(Shown(Backdrop()));
    EXPECT_EQ(ClickSound(), "ButtonClick");
    ASSERT_TRUE(events_.Click(Panel("GameChristmas") + "/Popup/Close Button"));
    EXPECT_FALSE(Shown(Panel("GameChristmas")));

    // Entries below the fold: drag the list up to the end, then tap them.
    EXPECT_FALSE(events_.Click(std::string(kList) + "/9501")) << "hidden by the list's mask";
    events_.Drag({360, 300}, {360, 1000});
    events_.Drag({360, 300}, {360, 1000});
    EXPECT_GT(Activity().ScrollOffset(), 0);
    ASSERT_TRUE(events_.Click(std::string(kList) + "/9501"));
    EXPECT_TRUE(Shown(Panel("GameDevilsEye")));
    TapBeside();
    EXPECT_EQ(ClickSound(), "ButtonSoft");
    ASSERT_TRUE(events_.Click(std::string(kList) + "/10005"));
    EXPECT_TRUE(Shown(Panel("GamePositiveEnergy")));
}

}  // namespace
