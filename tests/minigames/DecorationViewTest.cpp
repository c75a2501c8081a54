// The decoration panels on the Main scene, driven by clicks: the two lists and
// their counters, the buy bar with its price and its end text, opening and
// ending the season, the live price colour, and how the panel looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/render/Layout.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "minigames/GameDecorationView.h"

namespace {

class DecorationViewTest : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        Own(7105);
        Own(7210);
        Own(7212);
        StartGames();
    }
    SmallGameManager& Games() { return *control_->m_SmallGameManager; }
    std::string Panel(FunType type) { return std::string(kHost) + "/" + NameOf(type); }
    // Opens the panel by its activity entry, as the player does.
    void OpenByEntry(int gameID) {
        ASSERT_TRUE(events_.Click(std::string(kList) + "/" + std::to_string(gameID)));
        runner_.Step();
    }
};

TEST_F(DecorationViewTest, TheChristmasPanelShowsItsListsBarAndOpenPriceByClicks) {
    Activity().Show(true);
    OpenByEntry(9003);
    const std::string p = Panel(FunType::GameChristmas);
    ASSERT_TRUE(Shown(p));
    EXPECT_EQ(TextOf(p + "/Popup/Headline/Text"), "南瓜派对");
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade/Title"), Txt(TextType::ZhiZuoNianCai));
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade/Desc"), "");
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade/View/Num/Text"), Counter(TextType::UpgradeNumChristmas1, 0, 15));
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade2/Title"), Txt(TextType::EWaiJiaCheng));
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade2/Desc"), "点击万圣南瓜，发现隐藏的南瓜棒棒糖！");
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade2/View/Num/Text"), Counter(TextType::UpgradeNumChristmas2, 0, 7));
    // The first row of each list is selected: nothing is bought, so it says so.
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade/View/Text"), Txt(TextType::Config4));
    EXPECT_TRUE(At(p + "/Popup/Upgrade/View/List/6402")->GetComponent<wf::Toggle>()->IsOn());

    // The bar offers 6402 at its price; the season's own price sits on ButtonPlay, red while unaffordable.
    const BuffInfo& first = *config_.m_BuffsConfig.GetBuffInfosByID(6402);
    EXPECT_EQ(TextOf(p + "/Popup/BarThinBlue/GameObject/Name"), first.GetName());
    EXPECT_EQ(TextOf(p + "/Popup/BarThinBlue/GameObject/Desc"), first.GetDesc());
    const double levelPrice = config_.m_BuffsConfig.GetBuyCoin(6402);
    const double openPrice = Games().Christmas.GetOpenCoin();
    EXPECT_EQ(TextOf(p + "/Popup/BarThinBlue/GameObject/ButtonOpen/Reward/Text"), Price(levelPrice, 0));
    EXPECT_FALSE(Shown(p + "/Popup/BarThinBlue/End"));
    EXPECT_TRUE(Shown(p + "/Popup/Buttons/ButtonPlay"));
    EXPECT_FALSE(Shown(p + "/Popup/Buttons/ButtonQuit"));
    EXPECT_EQ(TextOf(p + "/Popup/Buttons/ButtonPlay/Reward/Text"), Price(openPrice, 0));
    EXPECT_TRUE(Shown(p + "/Popup/Upgrade/StateNot"));
    EXPECT_FALSE(Shown(p + "/Popup/Upgrade/StateStart"));
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade/StateNot/Text"), Txt(TextType::Text24));

    // A gold gain while shown turns both prices plain without a tap.
    control_->SetCoins(CoinType::GoldenCoin, openPrice + levelPrice, false);
    EXPECT_EQ(TextOf(p + "/Popup/Buttons/ButtonPlay/Reward/Text"), Price(openPrice, 1e300));
    EXPECT_EQ(TextOf(p + "/Popup/BarThinBlue/GameObject/ButtonOpen/Reward/Text"), Price(levelPrice, 1e300));

    // Open it: the quit button and the "on" state show instead.
    ASSERT_TRUE(Click(p + "/Popup/Buttons/ButtonPlay"));
    EXPECT_EQ(Player().GameSeason, 9003);
    EXPECT_FALSE(Shown(p + "/Popup/Buttons/ButtonPlay"));
    EXPECT_TRUE(Shown(p + "/Popup/Buttons/ButtonQuit"));
    EXPECT_EQ(TextOf(p + "/Popup/Buttons/ButtonQuit/Text"), Txt(TextType::JieshuJieRi));
    EXPECT_TRUE(Shown(p + "/Popup/Upgrade/StateStart"));
    EXPECT_FALSE(Shown(p + "/Popup/Upgrade/StateNot"));
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade/StateStart/Text"), Txt(TextType::Text25));

    // Level up by the bar: 6402 is bought, its row shows its picture, the bar moves on.
    ASSERT_TRUE(Click(p + "/Popup/BarThinBlue/GameObject/ButtonOpen"));
    EXPECT_EQ(Player().BuffDatas.at(6402).S, InfoState::B);
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade/View/Num/Text"), Counter(TextType::UpgradeNumChristmas1, 1, 15));
    EXPECT_EQ(At(p + "/Popup/Upgrade/View/List/6402/Background")->GetComponent<wf::Image>()->sprite, first.Icon);
    EXPECT_EQ(TextOf(p + "/Popup/BarThinBlue/GameObject/Name"),
              config_.m_BuffsConfig.GetBuffInfosByID(6403)->GetName());
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade/View/Text"), first.GetDesc()) << "the selected row, bought now";

    // The player's selection survives the redraws.
    ASSERT_TRUE(Click(p + "/Popup/Upgrade/View/List/6404"));
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade/View/Text"), Txt(TextType::Config4));
    control_->SetCoins(CoinType::GoldenCoin, 1, false);
    EXPECT_TRUE(At(p + "/Popup/Upgrade/View/List/6404")->GetComponent<wf::Toggle>()->IsOn());
    EXPECT_FALSE(At(p + "/Popup/Upgrade/View/List/6402")->GetComponent<wf::Toggle>()->IsOn());

    // End it.
    ASSERT_TRUE(Click(p + "/Popup/Buttons/ButtonQuit"));
    EXPECT_EQ(Player().GameSeason, 0);
    EXPECT_TRUE(Shown(p + "/Popup/Buttons/ButtonPlay"));
}

TEST_F(DecorationViewTest, ACompleteChainShowsTheEndTextAndCountsAll) {
    struct Case {
        FunType type;
        int first;
        int count;
        TextType counter;
        const char* end;
    };
    const Case cases[] = {
        {FunType::GameChristmas, 6402, 15, TextType::UpgradeNumChristmas1, "今天是万圣节！！！"},
        {FunType::GameNationalDay, 70401, 5, TextType::WPText114, "美味的糖果，我很满意！"},
        {FunType::GameWorldHealthDay, 70208, 5, TextType::UpgradeNumWorldhealth1, "幽灵聚结！！！"},
    };
    for (const Case& c : cases) {
        for (int id = c.first; id < c.first + c.count; ++id) Player().BuffDatas.at(id).S = InfoState::B;
        Host().ShowView(c.type);
        runner_.Step();
        const std::string p = Panel(c.type);
        EXPECT_FALSE(Shown(p + "/Popup/BarThinBlue/GameObject")) << c.end;
        EXPECT_TRUE(Shown(p + "/Popup/BarThinBlue/End")) << c.end;
        EXPECT_EQ(TextOf(p + "/Popup/BarThinBlue/End/Text"), c.end);
        EXPECT_EQ(TextOf(p + "/Popup/Upgrade/View/Num/Text"), Counter(c.counter, c.count, c.count));
    }
}

TEST_F(DecorationViewTest, ARecipeLeftUnlockedIsOfferedAndAnotherSeasonCanBeReplaced) {
    // The next level recipe in state U is drawn like a locked one, never the template's words.
    Player().BuffDatas.at(70208).S = InfoState::U;
    Player().GameSeason = 9003;
    Host().ShowView(FunType::GameWorldHealthDay);
    runner_.Step();
    const std::string p = Panel(FunType::GameWorldHealthDay);
    EXPECT_EQ(TextOf(p + "/Popup/Headline/Text"), "幽灵派对");
    EXPECT_EQ(TextOf(p + "/Popup/BarThinBlue/GameObject/Name"), config_.m_BuffsConfig.GetBuffInfosByID(70208)->GetName());
    EXPECT_EQ(TextOf(p + "/Popup/Upgrade2/Desc"), "点击助手之力，发现隐藏的幽灵糖！");

    // Another season runs: this one is offered and replaces it.
    EXPECT_TRUE(Shown(p + "/Popup/Buttons/ButtonPlay"));
    Coin(CoinType::GoldenCoin) = Games().WorldHealthDay.GetOpenCoin();
    ASSERT_TRUE(Click(p + "/Popup/Buttons/ButtonPlay"));
    EXPECT_EQ(Player().GameSeason, 10009);
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 0);

    // Too little gold for the bar: nothing changes, the recipe stays unlocked.
    ASSERT_TRUE(Click(p + "/Popup/BarThinBlue/GameObject/ButtonOpen"));
    EXPECT_EQ(Player().BuffDatas.at(70208).S, InfoState::U);
    EXPECT_TRUE(Shown(p + "/Popup/BarThinBlue/GameObject"));

    // The close button closes the host.
    ASSERT_TRUE(Click(p + "/Popup/Close Button"));
    EXPECT_FALSE(Shown(p));
}

class SeasonListing : public MainSceneFixture {};

TEST_F(SeasonListing, EachSeasonIsListedByItsOwnNodeOnly) {
    const std::pair<int, std::vector<int>> cases[] = {
        {7105, {9003, 9004, 9006, 9005, 9007}}, {7155, {10006}}, {7156, {10007}}, {7188, {10008}},
        {7210, {10009}},                        {7212, {10010}}, {7244, {10011}},
    };
    for (const auto& [node, seasons] : cases) {
        NewPlayer();
        Own(node);
        LoadMain();
        StartGames();
        std::vector<int> expected = seasons;
        expected.insert(expected.end(), {9018, 9501});
        std::vector<int> added = AddedIds();
        std::sort(added.begin(), added.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(added, expected) << node;
    }
}

// ---- How it looks ----------------------------------------------------------------

class DecorationScreens : public DecorationViewTest {};

TEST_F(DecorationScreens, TheThreePanels) {
    for (int id = 6402; id <= 6405; ++id) Player().BuffDatas.at(id).S = InfoState::B;
    Player().BuffDatas.at(6418).S = InfoState::B;
    Host().ShowView(FunType::GameChristmas);
    Screenshot("decoration_christmas.png");

    for (int id = 70401; id <= 70405; ++id) Player().BuffDatas.at(id).S = InfoState::B;
    Player().GameSeason = 10010;
    Host().ShowView(FunType::GameNationalDay);
    Screenshot("decoration_national_day.png");

    Player().SettingsLanguage = 2;
    Coin(CoinType::GoldenCoin) = 1e12;
    Host().ShowView(FunType::GameWorldHealthDay);
    Screenshot("decoration_world_health_day.png");
}

}  // namespace
