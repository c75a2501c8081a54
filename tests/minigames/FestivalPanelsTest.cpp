// The party and costume-ball panels on the Main scene, driven by clicks: every
// panel's template, headline and texts; a party round and a costume-ball round
// played from the activity entry to the quit button with scripted draws; the
// live price colour of each shape; the debug listing; and how they look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "ScriptedRandom.h"
#include "engine/EventBus.h"
#include "engine/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "minigames/GameFestivalsPanels.h"
#include "minigames/SeasonDrops.h"

namespace {

// Runs the festival panels inside the Main scene and reads the result back from scene nodes by
// path. A test reaches a panel either through Show or by clicking its entry in the activity list,
// then clicks its buttons or fires a SeasonDrops moment, and compares the texts, sprites and
// visible buttons with the player's data. The panels, the drops and the checks share that player
// data, above all GameSeason, the gold and the state of each recipe. Draws are scripted just
// before the moment that uses them, so a drop picks a known recipe.
class FestivalPanelsTest : public MainSceneFixture {
protected:
    SmallGameManager& Games() { return *control_->m_SmallGameManager; }
    // NameOf(type) serves three purposes in these tests: the node name under the host, the
    // template's file name and, with "View" added, the component name. Renaming one of them breaks
    // the others.
    std::string Panel(FunType type) { return std::string(kHost) + "/" + NameOf(type); }
    // Steps the runner once after ShowView, so a test may read the nodes as soon as this returns.
    // Showing a type again also redraws its panel, which the costume-ball test relies on.
    void Show(FunType type) {
        Host().ShowView(type);
        runner_.Step();
    }
    std::string Sprite(const std::string& path) { return At(path)->GetComponent<wf::Image>()->sprite; }

    // Int(n, v) scripts a draw out of n that gives v. Script starts the count that Drawn checks
    // afresh, so Drawn(0) after a new script means that nothing was drawn since.
    ScriptedRandom random_;
};

// ---- Every panel -----------------------------------------------------------------

struct PanelRow {
    // Also gives the panel's path and component name through NameOf, so a row needs no separate
    // path.
    FunType type;
    const char* headline;
    TextType collection;
    // A format rather than a finished text: Counter fills it with the number of owned recipes and
    // the total.
    TextType counter;
    TextType rules;
    int recipes;
    // Decides only the title above the rules here: WuHuiGuiZe for a costume ball, JieRiGuiZe for a
    // party.
    bool ball;
};

// The text columns run collection, counter, rules, which is not the numeric order of the WPText
// values. In those rows the rules text has the lowest number: 10016 has rules 182, collection 183
// and counter 184. Copying three consecutive numbers straight across would mix them up.
const PanelRow kPanels[] = {
    {FunType::GameEaster, "猫咪聚会", TextType::Easter2, TextType::UpgradeNumEaster, TextType::Easter1, 19, false},
    {FunType::GameHalloween, "小丑派对", TextType::Halloween2, TextType::UpgradeNumHalloween, TextType::Halloween1, 7, false},
    {FunType::GameValentinesDay, "硬糖派对", TextType::ValentinesDay2, TextType::UpgradeNumValentinesDay,
     TextType::ValentinesDay1, 7, false},
    {FunType::GameBusinessFestival, "扭结糖果派对", TextType::BusinessFestival2, TextType::UpgradeNumBusinessFestival,
     TextType::BusinessFestival1, 7, false},
    {FunType::GameLaborDay, "珍宝珠派对", TextType::LaborDay2, TextType::UpgradeNumLaborDay, TextType::LaborDay1, 7, false},
    {FunType::GameChildrenDay, "女巫派对", TextType::ChildrenDay2, TextType::UpgradeNumChildrenDay, TextType::ChildrenDay1,
     18, false},
    {FunType::GameDuanFestival, "风暴派对", TextType::DuanFestival2, TextType::UpgradeNumDuanFestival,
     TextType::DuanFestival1, 7, false},
    {FunType::GamePumpkinCake, "南瓜蛋糕派对", TextType::PumpkinCake2, TextType::UpgradeNumPumpkinCake,
     TextType::PumpkinCake1, 8, false},
    {FunType::GameFestival10012, "眼球蛋糕派对", TextType::Festival100122, TextType::UpgradeNumFestival10012,
     TextType::Festival100121, 8, false},
    {FunType::GameFestival10013, "圣诞派对", TextType::Festival100132, TextType::UpgradeNumFestival10013,
     TextType::Festival100131, 8, false},
    {FunType::GameFestival10016, "卡通变装舞会", TextType::WPText183, TextType::WPText184, TextType::WPText182, 4, true},
    {FunType::GameFestival10017, "魔女变装舞会", TextType::WPText187, TextType::WPText188, TextType::WPText186, 4, true},
    {FunType::GameFestival10018, "狂欢祭变装舞会", TextType::WPText190, TextType::WPText191, TextType::WPText189, 4, true},
    {FunType::GameFestival10019, "草莓糖派对", TextType::Festival100192, TextType::UpgradeNumFestival10019,
     TextType::Festival100191, 8, false},
    {FunType::GameFestival10020, "诡谲变装舞会", TextType::WPText193, TextType::WPText194, TextType::WPText192, 4, true},
    {FunType::GameFestival10021, "交错变装舞会", TextType::WPText196, TextType::WPText197, TextType::WPText195, 4, true},
    {FunType::GameFestival10022, "薄荷糖派对", TextType::WPText199, TextType::WPText200, TextType::WPText198, 8, false},
    {FunType::GameFestival10023, "橘子糖派对", TextType::WPText202, TextType::WPText203, TextType::WPText201, 8, false},
    {FunType::GameFestival10024, "灯火变装舞会", TextType::WPText205, TextType::WPText206, TextType::WPText204, 4, true},
    {FunType::GameFestival10025, "葡萄糖派对", TextType::WPText208, TextType::WPText209, TextType::WPText207, 8, false},
    {FunType::GameFestival10026, "哥特变装舞会", TextType::WPText211, TextType::WPText212, TextType::WPText210, 4, true},
    {FunType::GameFestival10027, "樱桃硬糖派对", TextType::WPText214, TextType::WPText215, TextType::WPText213, 8, false},
    {FunType::GameFestival10028, "童话变装舞会", TextType::WPText217, TextType::WPText218, TextType::WPText216, 4, true},
    {FunType::GameFestival10029, "清凉糖派对", TextType::WPText220, TextType::WPText221, TextType::WPText219, 8, false},
    {FunType::GameFestival10030, "喵呜变装舞会", TextType::WPText223, TextType::WPText224, TextType::WPText222, 4, true},
    {FunType::GameFestival10031, "面具变装舞会", TextType::WPText226, TextType::WPText227, TextType::WPText225, 4, true},
    {FunType::GameFestival10032, "精灵女孩舞会", TextType::WPText229, TextType::WPText230, TextType::WPText228, 4, true},
};

TEST_F(FestivalPanelsTest, EveryHostedTypeHasItsTemplateAndEveryFestivalPanelItsTexts) {
    // Every type that names a panel class has a template under UIPrefabs/SmallGameView/.
    int templates = 0;
    // Walks the enum by its integer values, so each value from GameDevilsEye up to but not
    // including End is visited, and a type added between them is covered without touching the
    // loop.
    for (int v = static_cast<int>(FunType::GameDevilsEye); v < static_cast<int>(FunType::End); ++v) {
        const FunType type = static_cast<FunType>(v);
        // The continue in the listed cases moves the for loop on to the next type, so those types
        // are neither looked up nor counted. The break in the default case leaves only the switch
        // and goes on to the file check.
        switch (type) {
            case FunType::BaseBarView_Container: case FunType::GameDragon: case FunType::GameOrnament:
            case FunType::GameChestMonster: case FunType::GamePlayWith: case FunType::GameAnger:
            case FunType::GameCurrency: case FunType::GameDailyRewards: case FunType::GameCarnival:
            case FunType::GameAutoBattle: case FunType::GameMatch: case FunType::GameMedal:
            case FunType::GameWoodLog: case FunType::GameGames: case FunType::Rewards1: case FunType::Rewards3:
                continue;
            default: break;
        }
        EXPECT_TRUE(std::filesystem::exists(std::string(WF_SOURCE_DIR) + "/assets/UIPrefabs/SmallGameView/" +
                                            NameOf(type) + ".json"))
            << NameOf(type);
        ++templates;
    }
    // An exact count, so a new type in the range fails here even when its template exists. Either
    // this number or the list of skipped types has to change with the enum.
    EXPECT_EQ(templates, 44);

    ASSERT_EQ(std::size(kPanels), 27u);
    for (const PanelRow& r : kPanels) {
        Show(r.type);
        const std::string p = Panel(r.type);
        const std::string name = NameOf(r.type);
        // An ASSERT, because the checks that follow dereference nodes below this panel.
        ASSERT_TRUE(Shown(p)) << name;
        EXPECT_NE(At(p)->GetComponent(name + "View"), nullptr) << name;
        EXPECT_EQ(TextOf(p + "/Popup/Headline/Text"), r.headline);
        EXPECT_EQ(TextOf(p + "/Upgrade/Title"), Txt(TextType::KaiQiXiaoGuo)) << name;
        EXPECT_EQ(TextOf(p + "/Upgrade/Desc"), Txt(r.collection)) << name;
        EXPECT_EQ(TextOf(p + "/Upgrade/View/Num/Text"), Counter(r.counter, 0, r.recipes)) << name;
        // The list holds one child more than there are recipes: a ball with 4 recipes has 5
        // children.
        EXPECT_EQ(At(p + "/Upgrade/View/List")->ChildCount(), static_cast<size_t>(r.recipes + 1)) << name;
        EXPECT_EQ(TextOf(p + "/Function/Title"), Txt(r.ball ? TextType::WuHuiGuiZe : TextType::JieRiGuiZe)) << name;
        EXPECT_EQ(TextOf(p + "/Function/Desc"), Txt(r.rules)) << name;
        EXPECT_TRUE(Shown(p + "/Buttons/ButtonPlay")) << name;
        EXPECT_FALSE(Shown(p + "/Buttons/ButtonQuit")) << name;
    }
}

// ---- A party round ---------------------------------------------------------------

TEST_F(FestivalPanelsTest, APartyRoundFromItsEntryToTheQuitButton) {
    // Node 7249 belongs to festival 10012. It is owned before StartGames so that the activity list
    // has the entry clicked below.
    Own(7249);
    StartGames();
    Activity().Show(true);
    ASSERT_TRUE(Click(std::string(kList) + "/10012"));
    const std::string p = Panel(FunType::GameFestival10012);
    ASSERT_TRUE(Shown(p));

    // First showing: eight toggles, the first selected, which is not owned.
    for (int id = 70733; id <= 70740; ++id) ASSERT_NE(At(p + "/Upgrade/View/List/" + std::to_string(id)), nullptr);
    EXPECT_TRUE(At(p + "/Upgrade/View/List/70733")->GetComponent<wf::Toggle>()->IsOn());
    // Config4 takes the place of the description while the selected recipe is not owned. Once
    // 70735 is bought and selected, the same node shows its GetDesc text.
    EXPECT_EQ(TextOf(p + "/Upgrade/View/Text"), Txt(TextType::Config4));
    EXPECT_TRUE(Shown(p + "/Function/StateNot"));
    EXPECT_FALSE(Shown(p + "/Function/StateStart"));
    EXPECT_EQ(TextOf(p + "/Function/StateNot/Text"), Txt(TextType::Text24));
    EXPECT_EQ(TextOf(p + "/Buttons/ButtonQuit/Text"), Txt(TextType::JieshuJieRi)) << "set when the panel wakes";

    // The price is 20 troublemakers' gold, red while short; a gold gain turns it plain at once.
    const double price = Games().Festival10012.GetOpenCoin();
    EXPECT_DOUBLE_EQ(price, 20 * config_.m_MonstersConfig.GetBossCoins(0, false));
    EXPECT_EQ(TextOf(p + "/Buttons/ButtonPlay/Reward/Text"), Price(price, 0));
    control_->SetCoins(CoinType::GoldenCoin, price + 100, false);
    // The second argument of Price is the gold held, and 1e300 simply exceeds the price. There is
    // no Show between the gain and this check, so the panel has to recolour the price by itself.
    EXPECT_EQ(TextOf(p + "/Buttons/ButtonPlay/Reward/Text"), Price(price, 1e300));

    ASSERT_TRUE(Click(p + "/Buttons/ButtonPlay"));
    EXPECT_EQ(ClickSound(), "ButtonClick");
    EXPECT_EQ(Player().GameSeason, 10012);
    EXPECT_DOUBLE_EQ(Coin(CoinType::GoldenCoin), 100);
    EXPECT_FALSE(Shown(p + "/Buttons/ButtonPlay"));
    EXPECT_TRUE(Shown(p + "/Buttons/ButtonQuit"));
    EXPECT_TRUE(Shown(p + "/Function/StateStart"));
    EXPECT_EQ(TextOf(p + "/Function/StateStart/Text"), Txt(TextType::Text25));

    // Its moment (the gold switch starts): the third recipe is unlocked for the shop, silently.
    random_.Script({ScriptedRandom::Float(0, 29.9f), ScriptedRandom::Int(8, 2)});
    SeasonDrops::GoldSwitchStarted();
    EXPECT_TRUE(random_.Drawn(2));
    // A party's drop stops at U, which only puts the recipe in the shop. It becomes B, owned,
    // through the purchase below.
    EXPECT_EQ(Player().BuffDatas.at(70735).S, InfoState::U);
    // Bought in the shop (which raises the event): the toggle shows its picture and the counter moves.
    Coin(CoinType::GoldenCoin) = config_.m_BuffsConfig.GetBuyCoin(70735);
    ASSERT_TRUE(control_->BuyBuff(70735, true));
    // BuyBuff is called directly here instead of through the shop, so the test raises the shop's
    // event itself. The panel must follow it without another Show.
    wf::EventBus::Shared().Publish("BuffsStateBuy");
    const BuffInfo& bought = *config_.m_BuffsConfig.GetBuffInfosByID(70735);
    EXPECT_EQ(Sprite(p + "/Upgrade/View/List/70735/Background"), bought.Icon);
    EXPECT_EQ(TextOf(p + "/Upgrade/View/Num/Text"), Counter(TextType::UpgradeNumFestival10012, 1, 8));
    EXPECT_TRUE(At(p + "/Upgrade/View/List/70733")->GetComponent<wf::Toggle>()->IsOn()) << "the selection is kept";
    ASSERT_TRUE(Click(p + "/Upgrade/View/List/70735"));
    EXPECT_EQ(TextOf(p + "/Upgrade/View/Text"), bought.GetDesc());

    // Quit: no season, the open button with the price of the moment.
    ASSERT_TRUE(Click(p + "/Buttons/ButtonQuit"));
    EXPECT_EQ(Player().GameSeason, 0);
    EXPECT_TRUE(Shown(p + "/Buttons/ButtonPlay"));
    EXPECT_TRUE(Shown(p + "/Function/StateNot"));
    // The purchase used up the gold exactly, so the price is expected in the colour for 0 gold. It
    // is asked for again because it is the current price, not the one read at the start.
    EXPECT_EQ(TextOf(p + "/Buttons/ButtonPlay/Reward/Text"), Price(Games().Festival10012.GetOpenCoin(), 0));
    ASSERT_TRUE(Click(p + "/Popup/Close Button"));
    EXPECT_FALSE(Shown(p));
}

// ---- A costume-ball round --------------------------------------------------------

TEST_F(FestivalPanelsTest, ACostumeBallRoundGrantsOneRecipeWhileItsPanelIsShown) {
    Own(7259);
    StartGames();
    Player().GameSeason = 10012;  // another festival runs
    Activity().Show(true);
    ASSERT_TRUE(Click(std::string(kList) + "/10016"));
    const std::string p = Panel(FunType::GameFestival10016);
    ASSERT_TRUE(Shown(p));

    // The price is ten parties; a gold gain leaves its colour until the next redraw.
    const double price = 10 * Games().Festival10016.GetOpenCoin();
    EXPECT_EQ(TextOf(p + "/Buttons/ButtonPlay/Reward/Text"), Price(price, 0));
    control_->SetCoins(CoinType::GoldenCoin, price + 10, false);
    // The player can already pay, yet the colour for 0 gold is expected. Party panels recolour at
    // once, so giving both kinds the same gold listener would fail here.
    EXPECT_EQ(TextOf(p + "/Buttons/ButtonPlay/Reward/Text"), Price(price, 0));
    Show(FunType::GameFestival10016);
    EXPECT_EQ(TextOf(p + "/Buttons/ButtonPlay/Reward/Text"), Price(price, 1e300));

    // Opening replaces the running festival.
    ASSERT_TRUE(Click(p + "/Buttons/ButtonPlay"));
    // GameSeason holds a single id, so opening a ball overwrites the party's 10012 without a quit
    // in between.
    EXPECT_EQ(Player().GameSeason, 10016);
    EXPECT_DOUBLE_EQ(Coin(CoinType::GoldenCoin), 10);
    EXPECT_TRUE(Shown(p + "/Buttons/ButtonQuit"));
    EXPECT_EQ(TextOf(p + "/Buttons/ButtonQuit/Text"), Txt(TextType::JieshuJieRi));

    // A golden-coin tap grants the second recipe for 1 gold: the panel shows it at once.
    random_.Script({ScriptedRandom::Int(100, 19), ScriptedRandom::Int(4, 1)});
    SeasonDrops::GoldenCoinTapped();
    EXPECT_EQ(Player().BuffDatas.at(70782).S, InfoState::B);
    EXPECT_DOUBLE_EQ(Coin(CoinType::GoldenCoin), 9);
    // Nothing is published by the test this time: the ball's own check raises BuffsStateBuy after
    // its purchase, and the panel redraws on it.
    EXPECT_EQ(Sprite(p + "/Upgrade/View/List/70782/Background"), config_.m_BuffsConfig.GetBuffInfosByID(70782)->Icon);
    EXPECT_EQ(TextOf(p + "/Upgrade/View/Num/Text"), Counter(TextType::WPText184, 1, 4));
    // The round is spent: a second tap grants nothing.
    random_.Script({ScriptedRandom::Int(100, 0), ScriptedRandom::Int(3, 0)});
    SeasonDrops::GoldenCoinTapped();
    EXPECT_TRUE(random_.Drawn(0));
    EXPECT_EQ(TextOf(p + "/Upgrade/View/Num/Text"), Counter(TextType::WPText184, 1, 4));

    // The party that was replaced offers its open button again.
    Show(FunType::GameFestival10012);
    EXPECT_TRUE(Shown(Panel(FunType::GameFestival10012) + "/Buttons/ButtonPlay"));
    Show(FunType::GameFestival10016);
    ASSERT_TRUE(Click(p + "/Buttons/ButtonQuit"));
    EXPECT_EQ(Player().GameSeason, 0);
    EXPECT_TRUE(Shown(p + "/Buttons/ButtonPlay"));
}

TEST_F(FestivalPanelsTest, TheDebugSettingListsEveryFestivalWithoutItsNode) {
    wf::Settings::Shared().SetInt(FestivalRules::kDebugFestivalsKey, 1);
    StartGames();
    // The list is built in StartGames, so the key is needed only around that call. Settings are
    // shared by the whole process, and a key left behind would change the lists of later tests.
    wf::Settings::Shared().DeleteKey(FestivalRules::kDebugFestivalsKey);
    std::vector<int> festivals;
    for (int id : AddedIds()) {
        if (id >= 10012) festivals.push_back(id);
    }
    // Comparing vectors checks the order of the entries as well as their ids.
    EXPECT_EQ(festivals, (std::vector<int>{10012, 10013, 10016, 10017, 10018, 10019, 10020, 10021, 10022, 10023,
                                           10024, 10025, 10026, 10027, 10028, 10029, 10030, 10031, 10032}));
    EXPECT_EQ(Player().GameSeason, 0) << "listed, not opened";
}

// ---- How they look ---------------------------------------------------------------

class FestivalPanelScreens : public FestivalPanelsTest {};

// Has no expectations of its own. The player's fields are written directly, which raises no event,
// so each change has to come before the Show that draws it.
TEST_F(FestivalPanelScreens, APartyAndACostumeBall) {
    for (int id : {6501, 6503, 6504, 6510, 6516}) Player().BuffDatas.at(id).S = InfoState::B;
    Show(FunType::GameEaster);
    Screenshot("festival_party_easter.png");

    Player().BuffDatas.at(70783).S = InfoState::B;
    Player().GameSeason = 10016;
    Show(FunType::GameFestival10016);
    Screenshot("festival_ball_open.png");

    Player().SettingsLanguage = 2;
    Coin(CoinType::GoldenCoin) = 1e12;
    // GameSeason is still 10016 from the step before, so this party is drawn as not running, with
    // its open button.
    Show(FunType::GameFestival10012);
    Screenshot("festival_party_english.png");
}

}  // namespace
