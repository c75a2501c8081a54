// The bars and the full-screen frame on their templates: the bottom bar's
// buttons, labels and red dots, the currency bar's amounts and news ticker, the
// full-screen frame with the tutorial-end letter, and the self-destroying object.
#include <gtest/gtest.h>

#include <string>

#include "FrameFixture.h"
#include "core/tools/ToolsManager.h"
#include "engine/ui/Button.h"
#include "panels/ButtonBarView.h"
#include "panels/DestroyObject.h"
#include "panels/FullView.h"

namespace {

class BarsTest : public FrameFixture {
protected:
    static std::string Bar(const std::string& path) { return "Canvas/UIControl/ButtonBarView/View/" + path; }
    static std::string Coins(const std::string& path) {
        return "Canvas/UIControl/BaseBarView/View/Coin/GameObject/" + path;
    }
    static std::string Full(const std::string& path) { return "Canvas/UIControl/FullView/" + path; }
};

TEST_F(BarsTest, TheBottomBarRegistersItsButtonsWithLabelsAndNoDots) {
    struct Row {
        const char* button;
        FunType fun;
        const char* label;
    };
    const Row rows[] = {
        {"ButtonBuildings", FunType::ButtonBuildings, "黑魔法"},   {"ButtonSettings", FunType::ButtonSettings, "设置"},
        {"ButtonBuffs", FunType::ButtonBuffs, "配方"},             {"ButtonAchievements", FunType::ButtonAchievements, "成就"},
        {"ButtonActivity", FunType::ButtonActivity, "活动"},       {"ButtonChest", FunType::ButtonChest, "宝箱"},
        {"ButtonStatistics", FunType::ButtonStatistics, "统计"},   {"ButtonTroublemaker", FunType::ButtonTroublemaker, "捣蛋鬼"},
    };
    auto* bar = UIControl::Find<ButtonBarView>(ViewType::ButtonBarView);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->m_Buttons.size(), 8u);
    size_t i = 0;
    for (const Row& r : rows) {
        const std::string path = std::string("Buttons/") + r.button;
        EXPECT_EQ(TextOf(Bar(path + "/Text")), r.label);
        EXPECT_FALSE(Shown(Bar(path + "/AmountCircle"))) << r.button;
        FunInfo* info = control_->GetFunDic(r.fun);
        ASSERT_NE(info, nullptr) << r.button;
        EXPECT_EQ(info->Go.Get(), Find(Bar(path)));
        EXPECT_TRUE(info->Active);
        EXPECT_EQ(bar->m_Buttons.begin()[i++].first, path) << "bar order";
    }
    EXPECT_EQ(control_->GetFunDic(FunType::ButtonNews)->Go.Get(), Find("Canvas/UIControl/BaseBarView/View/News"));
    EXPECT_EQ(control_->GetFunDic(FunType::ButtonMagicBook)->Go.Get(), Find("Canvas/UIControl/BaseBarView/View/Coin"));
}

TEST_F(BarsTest, RedDotsFollowTheUnlockPassesAndTheirPanels) {
    auto* bar = UIControl::Find<ButtonBarView>(ViewType::ButtonBarView);
    // Far past every gold and level threshold: both passes find something new.
    player_->Coins[CoinType::GoldenCoinSum] = 1e300;
    for (auto& [id, building] : player_->BuildingDatas) building.L = 100000;
    control_->m_CurrentTimer = 1;
    control_->UpdateActivity();
    EXPECT_TRUE(Shown(Bar("Buttons/ButtonAchievements/AmountCircle")));
    EXPECT_FALSE(Shown(Bar("Buttons/ButtonBuffs/AmountCircle")));
    control_->m_CurrentTimer = 2;
    control_->UpdateActivity();
    EXPECT_TRUE(Shown(Bar("Buttons/ButtonBuffs/AmountCircle")));

    bar->ShowRedDot(FunType::ButtonAchievements, false);
    EXPECT_FALSE(Shown(Bar("Buttons/ButtonAchievements/AmountCircle")));
    EXPECT_TRUE(Shown(Bar("Buttons/ButtonBuffs/AmountCircle")));
    wf::LogCapture log;
    bar->ShowRedDot(FunType::GameDailyRewards, true);
    EXPECT_TRUE(log.Has("type:GameDailyRewards"));
}

TEST_F(BarsTest, TheCurrencyBarShowsEachAmountAtStart) {
    EXPECT_EQ(TextOf(Coins("MagicBook/Text")), "1") << "no rebirth yet";
    EXPECT_EQ(TextOf(Coins("Coins1/Text")), "0");
    EXPECT_EQ(TextOf(Coins("Coins2/Text")), "0");
    EXPECT_EQ(TextOf(Coins("Coins3/Text")), "0");
    EXPECT_EQ(TextOf(Coins("Coins4/Text")), "0");
    BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView);
    EXPECT_EQ(bar->GetCoinIcon1(), Find(Coins("Coins1/LifeIcon")));
}

TEST_F(BarsTest, GoldAndBottlesRedrawThroughTheirChanges) {
    BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView);
    control_->SetCoins(CoinType::GoldenCoin, 123456789, false);
    EXPECT_EQ(TextOf(Coins("Coins1/Text")), ToolsManager::NumFormat(123456789));
    control_->m_UData.MagicBottle = 250;
    bar->ChangeMagicBottle(-10);
    EXPECT_EQ(TextOf(Coins("Coins2/Text")), "250");
    player_->HalloweenCandy = 1500;
    bar->ChangeHalloweenCandy(0);
    EXPECT_EQ(TextOf(Coins("Coins4/Text")), ToolsManager::NumFormat(1500));
    player_->Coins[CoinType::MagicCoinRound] = 12;
    bar->ChangeMagicCoinRound();
    EXPECT_EQ(TextOf(Coins("Coins3/Text")), "12");
}

TEST_F(BarsTest, TheNewsTickerTypesItsLineAndTakesNoTapWhileTyping) {
    BaseBarView* bar = UIControl::Find<BaseBarView>(ViewType::BaseBarView);
    const std::string news = "Canvas/UIControl/BaseBarView/View/News";
    auto* button = Find(news)->GetComponent<wf::Button>();
    auto* text = Find(news + "/Text")->GetComponent<wf::Text>();
    ASSERT_TRUE(bar->ShowNews("女巫的糖果屋今天<color=#FFD45C>大丰收</color>", 0));
    EXPECT_FALSE(button->IsInteractable());
    Seconds(2.5);
    const int half = text->maxVisibleCharacters;
    EXPECT_GT(half, 4);
    EXPECT_LT(half, 11);
    // A new line cuts the old one off and starts from empty.
    ASSERT_TRUE(bar->ShowNews("第二条新闻", 0));
    EXPECT_EQ(text->GetText(), "第二条新闻");
    EXPECT_EQ(text->maxVisibleCharacters, 0);
    EXPECT_FALSE(button->IsInteractable());
    Seconds(4.9);
    EXPECT_FALSE(button->IsInteractable()) << "the first line's end no longer counts";
    Seconds(0.2);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(text->maxVisibleCharacters, -1);
    ASSERT_TRUE(Click(news));
    EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
}

TEST_F(BarsTest, TheFullScreenFrameShowsOnePanelOverItsBackground) {
    FullView* frame = UIControl::Find<FullView>(ViewType::FullView);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_FullViewDic.size(), 2u) << "only the panels the frame holds";
    EXPECT_EQ(TextOf(Full("WindowBg/Text")), "《Wrenfell》");
    frame->ShowView(FullViewType::InheritsView, true);
    EXPECT_FALSE(Shown(Full("WindowBg"))) << "a type not registered does nothing";

    wf::LogCapture log;
    frame->ShowView(FullViewType::NoviceGuideEndView, true);
    EXPECT_TRUE(log.Has("SmallGameView.Close"));
    EXPECT_TRUE(Shown(Full("WindowBg")));
    EXPECT_TRUE(Shown(Full("NoviceGuideEndView")));
    EXPECT_FALSE(Shown(Full("NoviceGuideEndView/View/Button")));
    EXPECT_EQ(TextOf(Full("NoviceGuideEndView/View/Button/Text")), "完成试炼");
    Seconds(3.9);
    EXPECT_FALSE(Shown(Full("NoviceGuideEndView/View/Button")));
    EXPECT_EQ(TextOf(Full("NoviceGuideEndView/View/Name")), "");
    Seconds(0.2);
    EXPECT_TRUE(Shown(Full("NoviceGuideEndView/View/Button")));
    EXPECT_EQ(TextOf(Full("NoviceGuideEndView/View/Name")), "你亲爱的爸爸妈妈");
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
    wf::Handle<wf::GameObject> spark = runner_->GetEngine().Instantiate(prototype)->GetHandle();
    Seconds(1.4);
    EXPECT_NE(spark.Get(), nullptr);
    Seconds(0.2);
    EXPECT_EQ(spark.Get(), nullptr);
}

}  // namespace
