// The bars and the full-screen frame on their templates: the bottom bar's
// buttons, labels and red dots, the currency bar's amounts and news ticker, the
// full-screen frame with the tutorial-end letter, and the self-destroying object.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FrameFixture.h"
#include "core/tools/ToolsManager.h"
#include "engine/ui/Button.h"
#include "panels/ButtonBarView.h"
#include "panels/DestroyObject.h"
#include "panels/FullView.h"
#include "panels/SystemView.h"

namespace {

// Adds the mini-game host to the base frame and gives short names to the long scene paths. The
// derived switching fixture reuses these path helpers but builds its own panels, so the host
// exists only in the tests that run on this class directly.
class BarsTest : public FrameFixture {
protected:
    // The frame with the mini-game host, which the magic book opens and the full-screen frame closes.
    std::string FramePanels() const override {
        // The text begins with a comma because it continues the base frame's list of sibling
        // objects. The backdrop starts inactive, so a test that finds it hidden after a close must
        // first have opened something.
        return FrameFixture::FramePanels() +
               R"(,{"name":"SmallGameView","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
               "components":[{"type":"SmallGameView"}],"children":[{"name":"ButtonBG","active":false,
               "components":[{"type":"Image"},{"type":"Button"}]}]})";
    }
    static std::string Host(const std::string& path) { return "Canvas/UIControl/SmallGameView/" + path; }
    static std::string Bar(const std::string& path) { return "Canvas/UIControl/ButtonBarView/View/" + path; }
    static std::string Coins(const std::string& path) {
        return "Canvas/UIControl/BaseBarView/View/Coin/GameObject/" + path;
    }
    static std::string Full(const std::string& path) { return "Canvas/UIControl/FullView/" + path; }
};

TEST_F(BarsTest, TheBottomBarRegistersItsButtonsWithLabelsAndNoDots) {
    // The rows are in bar order, and that order is itself checked below, so moving a button on the
    // bar means moving its row here.
    struct Row {
        const char* button;
        FunType fun;
        const char* label;
    };
    const Row rows[] = {
        {"ButtonBuildings", FunType::ButtonBuildings, "黑魔法"},
        {"ButtonSettings", FunType::ButtonSettings, "设置"},
        {"ButtonBuffs", FunType::ButtonBuffs, "配方"},
        {"ButtonAchievements", FunType::ButtonAchievements, "成就"},
        {"ButtonActivity", FunType::ButtonActivity, "活动"},
        {"ButtonChest", FunType::ButtonChest, "宝箱"},
        {"ButtonStatistics", FunType::ButtonStatistics, "统计"},
        {"ButtonTroublemaker", FunType::ButtonTroublemaker, "捣蛋鬼"},
    };
    auto* bar = UIControl::Find<ButtonBarView>(ViewType::ButtonBarView);
    ASSERT_NE(bar, nullptr);
    // Stops the test on a wrong count, because the loop steps through the bar's entries by
    // position and would run past the end if there were fewer than the rows.
    ASSERT_EQ(bar->m_Buttons.size(), 8u);
    size_t i = 0;
    for (const Row& r : rows) {
        const std::string path = std::string("Buttons/") + r.button;
        EXPECT_EQ(TextOf(Bar(path + "/Text")), r.label);
        EXPECT_FALSE(Shown(Bar(path + "/AmountCircle"))) << r.button;
        FunInfo* info = control_->GetFunDic(r.fun);
        ASSERT_NE(info, nullptr) << r.button;
        // Compares object identity, not names: the entry must hold the very object found at the
        // button's path.
        EXPECT_EQ(info->Go.Get(), Find(Bar(path)));
        EXPECT_TRUE(info->Active);
        EXPECT_EQ(bar->m_Buttons.begin()[i++].first, path) << "bar order";
    }
    // These two sit on the currency bar but are found through the same lookup. The magic book's
    // entry is the whole Coin object, while the taps in the frame test land on its child.
    EXPECT_EQ(control_->GetFunDic(FunType::ButtonNews)->Go.Get(), Find("Canvas/UIControl/BaseBarView/View/News"));
    EXPECT_EQ(control_->GetFunDic(FunType::ButtonMagicBook)->Go.Get(), Find("Canvas/UIControl/BaseBarView/View/Coin"));
}

TEST_F(BarsTest, RedDotsFollowTheUnlockPassesAndTheirPanels) {
    auto* bar = UIControl::Find<ButtonBarView>(ViewType::ButtonBarView);
    // Far past every gold and level threshold: both passes find something new.
    player_->Coins[CoinType::GoldenCoinSum] = 1e300;
    // Every building gets the level, so no single building's threshold decides the outcome. The
    // gold sum above is huge but still finite in a double.
    for (auto& [id, building] : player_->BuildingDatas) building.L = 100000;
    // The timer is set by hand because the second decides which pass runs: at 1 the achievements
    // dot comes on while the recipes dot stays off, and at 2 the recipes dot follows. Running both
    // at once would hide a mix-up between them.
    control_->m_CurrentTimer = 1;
    control_->UpdateActivity();
    EXPECT_TRUE(Shown(Bar("Buttons/ButtonAchievements/AmountCircle")));
    EXPECT_FALSE(Shown(Bar("Buttons/ButtonBuffs/AmountCircle")));
    control_->m_CurrentTimer = 2;
    control_->UpdateActivity();
    EXPECT_TRUE(Shown(Bar("Buttons/ButtonBuffs/AmountCircle")));

    // Clearing one dot must leave the other lit, so both are read again after the call.
    bar->ShowRedDot(FunType::ButtonAchievements, false);
    EXPECT_FALSE(Shown(Bar("Buttons/ButtonAchievements/AmountCircle")));
    EXPECT_TRUE(Shown(Bar("Buttons/ButtonBuffs/AmountCircle")));
    wf::LogCapture log;
    // This type is none of the eight bar buttons, so the call has no dot to switch, and the log
    // line naming the type is what shows it was noticed.
    bar->ShowRedDot(FunType::GameDailyRewards, true);
    EXPECT_TRUE(log.Has("type:GameDailyRewards"));
}

TEST_F(BarsTest, TheCurrencyBarShowsEachAmountAtStart) {
    EXPECT_EQ(TextOf(Coins("MagicBook/Text")), "1") << "no rebirth yet";
    // Amounts written at start carry no bold tags. The tags come with a pop and stay after it,
    // which is why the expected texts in the next test differ between its cases.
    EXPECT_EQ(TextOf(Coins("Coins1/Text")), "0");
    EXPECT_EQ(TextOf(Coins("Coins2/Text")), "0");
    EXPECT_EQ(TextOf(Coins("Coins3/Text")), "0");
    EXPECT_EQ(TextOf(Coins("Coins4/Text")), "0");
    BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView);
    EXPECT_EQ(bar->GetCoinIcon1(), Find(Coins("Coins1/LifeIcon")));
}

// A change pops the number (old amount and the signed change, scaled 0 -> 1.2
// in 0.5 s and back to 1 in 1 s) and ends on the new amount; 0 writes it plainly.
TEST_F(BarsTest, AmountsRedrawThroughTheirChangesOnTheClock) {
    BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView);
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* slot;
        std::string during;  // "" for no pop
        std::string after;
    };
    // The cases share one player and run in order. The second gold case starts from what the first
    // left: 123456789 less 23456789 gives 100000000. Reordering them or dropping the first breaks
    // the expected texts.
    const Case cases[] = {
        {"gold earned", [&] { control_->SetCoins(CoinType::GoldenCoin, 123456789, false); }, "Coins1",
         "<b>0<color=#45FF00> +" + ToolsManager::NumFormat(123456789) + "</color></b>",
         "<b>" + ToolsManager::NumFormat(123456789) + "</b>"},
        {"gold spent", [&] { control_->ReduceCoins(CoinType::GoldenCoin, 23456789); }, "Coins1",
         "<b>" + ToolsManager::NumFormat(123456789) + "<color=#FF000D> " + ToolsManager::NumFormat(-23456789) +
             "</color></b>",
         "<b>" + ToolsManager::NumFormat(100000000) + "</b>"},
        {"bottles spent",
         [&] {
             // The balance is set to its new value before the bar is told of the change, so the
             // bar works the old amount back: 250 - (-10) = 260. It shows 260 with -10 beside it
             // and ends on 250.
             control_->m_UData.MagicBottle = 250;
             bar->ChangeMagicBottle(-10);
         },
         "Coins2", "<b>260<color=#FF000D> -10</color></b>", "<b>250</b>"},
        {"candy redrawn",
         [&] {
             player_->HalloweenCandy = 1500;
             bar->ChangeHalloweenCandy(0);
         },
         "Coins4", "", ToolsManager::NumFormat(1500)},
        {"round magic coins",
         [&] {
             // This redraw takes no change amount, so it can only write the current count, without
             // a pop.
             player_->Coins[CoinType::MagicCoinRound] = 12;
             bar->ChangeMagicCoinRound();
         },
         "Coins3", "", "12"},
    };
    for (const Case& c : cases) {
        const std::string slot = Coins(std::string(c.slot) + "/Text");
        wf::GameObject* text = Find(slot);
        c.change();
        // An empty text marks a plain write: the final amount must be there at once, with the
        // scale untouched and no time passed.
        if (c.during.empty()) {
            EXPECT_EQ(TextOf(slot), c.after) << c.name;
            EXPECT_FLOAT_EQ(text->Transform().localScale.x, 1) << c.name;
            continue;
        }
        EXPECT_EQ(TextOf(slot), c.during) << c.name;
        Seconds(0.5);
        EXPECT_NEAR(text->Transform().localScale.x, 1.2f, 0.01f) << c.name;
        // Together with the half second before, this makes 1.55 s, just past the 1.5 s pop, so the
        // next case on the same slot starts from a settled text.
        Seconds(1.05);
        EXPECT_FLOAT_EQ(text->Transform().localScale.x, 1) << c.name;
        EXPECT_EQ(TextOf(slot), c.after) << c.name;
    }
}

TEST_F(BarsTest, TheNewsTickerTypesItsLineAndTakesNoTapWhileTyping) {
    BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView);
    const std::string news = "Canvas/UIControl/BaseBarView/View/News";
    auto* button = Find(news)->GetComponent<wf::Button>();
    auto* text = Find(news + "/Text")->GetComponent<wf::Text>();
    ASSERT_TRUE(bar->ShowNews("女巫的糖果屋今天<color=#FFD45C>大丰收</color>", 0));
    EXPECT_FALSE(button->IsInteractable());
    Seconds(2.5);
    // Typing takes 5 s, so about half the line is out by now. Only visible characters count: the
    // line has 11, which puts the middle near 5 or 6. Counting the colour tags too would make 34,
    // and half of that, 17, would fail the upper bound.
    const int half = text->maxVisibleCharacters;
    EXPECT_GT(half, 4);
    EXPECT_LT(half, 11);
    // A new line cuts the old one off and starts from empty.
    ASSERT_TRUE(bar->ShowNews("第二条新闻", 0));
    EXPECT_EQ(text->GetText(), "第二条新闻");
    EXPECT_EQ(text->maxVisibleCharacters, 0);
    EXPECT_FALSE(button->IsInteractable());
    // The first line was cut at 2.5 s and would have ended 2.5 s into this one. A leftover end
    // would have switched the button on well before this check, while the new line's own end is
    // still 0.1 s away.
    Seconds(4.9);
    EXPECT_FALSE(button->IsInteractable()) << "the first line's end no longer counts";
    Seconds(0.2);
    EXPECT_TRUE(button->IsInteractable());
    // A finished line has its limit lifted to -1 instead of left at its length of 5.
    EXPECT_EQ(text->maxVisibleCharacters, -1);
    ASSERT_TRUE(Click(news));
    EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
}

TEST_F(BarsTest, TheFullScreenFrameShowsOnePanelOverItsBackground) {
    FullView* frame = UIControl::Find<FullView>(ViewType::FullView);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_FullViewDic.size(), 5u) << "only the panels the frame holds";
    EXPECT_EQ(TextOf(Full("WindowBg/Text")), "《Wrenfell》");
    frame->ShowView(FullViewType::Empty, true);
    EXPECT_FALSE(Shown(Full("WindowBg"))) << "a type not registered does nothing";

    // The magic book opens the host on the magic-coin panel; the frame closes the host.
    ASSERT_TRUE(Click("Canvas/UIControl/BaseBarView/View/Coin/GameObject"));
    EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
    // The panel has to be open here, or finding it hidden after the frame opens would prove
    // nothing.
    ASSERT_TRUE(Shown(Host(NameOf(FunType::GameMagicCoin))));
    frame->ShowView(FullViewType::NoviceGuideEndView, true);
    EXPECT_FALSE(Shown(Host(NameOf(FunType::GameMagicCoin))));
    EXPECT_FALSE(Shown(Host("ButtonBG")));
    EXPECT_TRUE(Shown(Full("WindowBg")));
    EXPECT_TRUE(Shown(Full("NoviceGuideEndView")));
    EXPECT_FALSE(Shown(Full("NoviceGuideEndView/View/Button")));
    EXPECT_EQ(TextOf(Full("NoviceGuideEndView/View/Button/Text")), "完成试炼");
    // The two waits bracket the letter's end at about 4 s: at 3.9 s the signature is empty and the
    // button hidden, at 4.1 s both are there. The button's label is already set while it is
    // hidden.
    Seconds(3.9);
    EXPECT_FALSE(Shown(Full("NoviceGuideEndView/View/Button")));
    EXPECT_EQ(TextOf(Full("NoviceGuideEndView/View/Name")), "");
    Seconds(0.2);
    EXPECT_TRUE(Shown(Full("NoviceGuideEndView/View/Button")));
    EXPECT_EQ(TextOf(Full("NoviceGuideEndView/View/Name")), "你亲爱的爸爸妈妈");
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // letter begins and leaves the rest of its wording free.
    EXPECT_EQ(TextOf(Full("NoviceGuideEndView/View/Desc")).rfind("我亲爱的孩子：", 0), 0u);

    ASSERT_TRUE(Click(Full("NoviceGuideEndView/View/Button")));
    EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
    EXPECT_FALSE(Shown(Full("NoviceGuideEndView")));
    EXPECT_FALSE(Shown(Full("WindowBg")));
}

TEST_F(BarsTest, ASelfDestroyingObjectGoesAfterItsTime) {
    auto prototype = wf::Template::Parse(
        R"({"name":"Spark","components":[{"type":"DestroyObject","fields":{"time":1.5}}]})", "spark");
    ASSERT_TRUE(prototype);
    // A handle is kept because it reads as null once the object is gone, where a plain pointer
    // would dangle and could not be compared.
    wf::Handle<wf::GameObject> spark = runner_->GetEngine().Instantiate(prototype)->GetHandle();
    Seconds(1.4);
    EXPECT_NE(spark.Get(), nullptr);
    Seconds(0.2);
    EXPECT_EQ(spark.Get(), nullptr);
}

}  // namespace

namespace {

// The frame with the eight exclusive panels the bottom bar switches.
class BottomBarSwitching : public BarsTest {
protected:
    // Extends the plain frame, not the parent fixture's version, so there is no mini-game host
    // here. Each panel is a bare object whose name and component type are both the view's name,
    // with a hidden View child to show.
    std::string FramePanels() const override {
        std::string panels = FrameFixture::FramePanels();
        for (ViewType vt : kExclusive) {
            panels += R"(,{"name":")" + NameOf(vt) + R"(","components":[{"type":")" + NameOf(vt) +
                      R"("}],"children":[{"name":"View","active":false}]})";
        }
        return panels;
    }
    // Returns the shown panels in the order of the list below. Comparing the whole result with a
    // single entry catches a missing panel as well as a second one left open.
    std::vector<ViewType> ShownPanels() const {
        std::vector<ViewType> shown;
        for (ViewType vt : kExclusive) {
            if (UIControl::Instance->GetView<SystemView>(vt)->IsShown()) shown.push_back(vt);
        }
        return shown;
    }
    // Both the scene and the shown-panel check are built from this list, so a panel left out of it
    // could stay open unnoticed.
    static constexpr ViewType kExclusive[] = {
        ViewType::BuildingsView, ViewType::BuffsView,      ViewType::SettingsView,     ViewType::AchievementsView,
        ViewType::ActivityView,  ViewType::StatisticsView, ViewType::TroublemakerView, ViewType::ChestView};
};

TEST_F(BottomBarSwitching, EachButtonShowsItsPanelAloneAndAgainKeepsIt) {
    const std::pair<const char*, ViewType> buttons[] = {
        {"ButtonSettings", ViewType::SettingsView},
        {"ButtonBuffs", ViewType::BuffsView},
        {"ButtonAchievements", ViewType::AchievementsView},
        {"ButtonActivity", ViewType::ActivityView},
        {"ButtonChest", ViewType::ChestView},
        {"ButtonStatistics", ViewType::StatisticsView},
        {"ButtonTroublemaker", ViewType::TroublemakerView},
        {"ButtonBuildings", ViewType::BuildingsView},
    };
    for (const auto& [button, view] : buttons) {
        // The first press switches from the previous row's panel. The second finds the panel
        // already open and must not toggle it shut.
        for (int press = 0; press < 2; ++press) {
            ASSERT_TRUE(Click(Bar(std::string("Buttons/") + button))) << button;
            EXPECT_EQ(ShownPanels(), std::vector<ViewType>{view}) << button << " press " << press;
            EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
        }
    }
}

TEST_F(BottomBarSwitching, ASwitchClosesAnOpenDialogWithoutAnAnswer) {
    int answers = 0;
    tips_->ShowConfirm(
        "t", "x", [&](CallbackType, double) { ++answers; }, 1);
    tips_->ShowInformation(TextType::InformationTitle, "kept", 2);
    EXPECT_FALSE(Click(Bar("Buttons/ButtonChest"))) << "the backdrop covers the bar";
    // With the bar covered, the switch is made directly, the way code rather than a tap would
    // reach it.
    UIControl::Instance->ViewShow(ViewType::ChestView);
    EXPECT_EQ(ShownPanels(), std::vector<ViewType>{ViewType::ChestView});
    EXPECT_FALSE(Shown(Tips("Confirm")));
    EXPECT_FALSE(Shown(Tips("ButtonBG")));
    // Closing by a switch counts as neither yes nor no, so the dialog's callback must not run. The
    // toast raised beside it survives.
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(tips_->Toasts().size(), 1u);
}

}  // namespace
