// One whole compressed session played by clicks against the real server, as a
// player started with --developer: the first screens and the sign-in, taps and
// the fight (a boss won, one lost on time), the console and a setting, the
// shops, two achievements, a chest, the golden coin, a costume ball, a rebirth
// and the quit. Two hours later the offline panel pays, a gift code brings
// bottles and the console opens the rebirth tree; the start after that opens a
// season, buys the candy bar with bottles and quits; the last start downloads
// what the game uploaded at that quit, byte for byte. The numbers are checked
// against the catalogue rows and the formulas written out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "MainSceneFixture.h"
#include "core/scenes/MonsterControl.h"
#include "engine/Settings.h"
#include "minigames/GameBoosts.h"
#include "minigames/GameFestivals.h"
#include "minigames/SmallGameManager.h"
#include "panels/ChallengeView.h"
#include "panels/FloatingView.h"
#include "panels/SettingsView.h"
#include "panels/UIControl.h"
#include "platform/DesktopStore.h"
#include "platform/RewardedVideoStandIn.h"
#include "tables/monsters/MonsterFormulas.h"

namespace {

const std::string kUI = "Canvas/UIControl/";
const std::string kBar = kUI + "ButtonBarView/View/Buttons/";

// Where two texts part, with a little of each around it; empty when they are equal.
std::string Difference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    const size_t at = std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first - a.begin();
    const size_t from = at < 60 ? 0 : at - 60;
    return "at " + std::to_string(at) + ": ..." + a.substr(from, 120) + " | ..." + b.substr(from, 120);
}

class PlaySession : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        settings_.Store().DeleteKey("TQGUID");  // a device that never played
        server_.version.VersionAndroid = wf::Application::Version();
        store_ = std::make_shared<wf::DesktopStore>([](std::string_view) { return false; });
        previousStore_ = wf::StoreService::SetShared(store_);
        previousVideo_ = RewardedVideoService::SetShared(std::make_shared<RewardedVideoStandIn>());
        SettingsView::DeveloperSwitch = true;  // started with --developer
        wf::Settings::Shared().SetInt(FestivalRules::kDebugFestivalsKey, 1);
    }
    void TearDown() override {
        wf::Settings::Shared().DeleteKey(FestivalRules::kDebugFestivalsKey);
        SettingsView::DeveloperSwitch = false;
        MainSceneFixture::TearDown();
        RewardedVideoService::SetShared(previousVideo_);
        wf::StoreService::SetShared(previousStore_);
    }

    UserControl& Control() { return *UserControl::Instance; }
    SavedData& Player() { return *UserControl::Instance->m_SData; }
    double Gold() { return Player().Coins[CoinType::GoldenCoin]; }
    bool InPlay() { return UserControl::Instance && UserControl::Instance->IsStartGame() && UIControl::Instance; }

    // The gold of troublemaker `index` at the current level, from its hit points,
    // its kill count's factor and the boss divisor: no boosts, no equipment.
    double KillPay(int index) {
        const int level = Player().ChallengeDatas.L;
        const double n = config_.m_MonstersConfig.GetBossNumProOfCount(Player().ChallengeBossDatas.Find(index)->Num);
        return MonsterFormulas::GetBossCoins(MonsterFormulas::GetBossHp(level), 1, 1, 1, 1, n,
                                             MonsterFormulas::CheckBoss(level));
    }
    // The unit of rewards and prices: troublemaker 0's gold.
    double Troublemaker() { return KillPay(0); }
    struct Fight {
        double expected = 0;  // the gold the formulas give: the balance before plus every kill's pay
        int victories = 0;
    };
    // Fights for up to `seconds` of game time (tapping the hero twice a second when
    // `tap`) until `done` holds. Each victory's pay is added to what is expected: the
    // level just won, the picture's kill count after the kill, no boosts, no equipment.
    // `won` hears the level of each victory, `lost` the level of each boss lost on time.
    Fight FightUntil(int seconds, const std::function<bool()>& done, bool tap,
                     const std::function<void(int)>& won = nullptr, const std::function<void(int)>& lost = nullptr) {
        ChallengeView& view = *UIControl::Find<ChallengeView>(ViewType::ChallengeView);
        PlayUntil(5, [&] { return !view.m_IsDeath; });  // a victory still to be paid is paid first
        Fight fight{Gold(), 0};
        bool dead = view.m_IsDeath;
        int level = Player().ChallengeDatas.L;
        int frame = 0;
        PlayUntil(seconds, [&] {
            if (tap && ++frame % 5 == 0) input_->Click(kUI + "MonstersView/GameObject/MonsterInfo0");
            const int now = Player().ChallengeDatas.L;
            if (view.m_IsDeath && !dead) {
                fight.expected += KillPay(MonsterControl::Instance->GetBossIdx());
                ++fight.victories;
                if (won) won(now);
            } else if (now == level - 1 && MonsterFormulas::CheckBoss(level) && lost) {
                lost(level);
            }
            dead = view.m_IsDeath;
            level = now;
            return done();
        });
        return fight;
    }

    // Plays on for up to `seconds` of game time, the server's clock keeping pace,
    // until `done` holds; false when it never did.
    bool PlayUntil(int seconds, const std::function<bool()>& done) {
        for (int second = 0; second < seconds; ++second) {
            ++server_.clock.now;
            for (int frame = 0; frame < 10; ++frame) {
                runner_->Step();
                if (done()) return true;
            }
        }
        return false;
    }

    // Opens season or festival `id` from the activity list through its panel `panel`
    // for `price` gold, and closes the panel again.
    void OpenSeason(int id, const std::string& panel, double price) {
        const double before = Gold();
        ASSERT_TRUE(Click(kBar + "ButtonActivity"));
        ASSERT_TRUE(Click(kUI + "ActivityView/View/Scroll View/Viewport/Content/" + std::to_string(id)));
        ASSERT_TRUE(Click(kUI + "SmallGameView/" + panel + "/Buttons/ButtonPlay"));
        EXPECT_EQ(Player().GameSeason, id);
        EXPECT_EQ(Gold(), before - price);
        ASSERT_TRUE(Click(kUI + "SmallGameView/" + panel + "/Popup/Close Button"));
        EXPECT_FALSE(Shown(kUI + "SmallGameView/" + panel));
    }

    // Quits by the top bar's offline button: the text the game uploads as it
    // leaves, once it has asked to end; empty when it did not.
    std::string Quit() {
        if (!Click(kUI + "TopButtonBarView/Right/ButtonOffline")) return "";
        if (!input_->Click(kUI + "TipsView/Confirm2/Buttons/Play")) return "";
        std::string uploaded = ToolsJson::SaveJsonFile2(Player());
        if (!StepUntil([] { return wf::Application::QuitRequested(); })) return "";
        return uploaded;
    }

    std::shared_ptr<wf::DesktopStore> store_;
    std::shared_ptr<wf::StoreService> previousStore_;
    std::shared_ptr<RewardedVideoService> previousVideo_;
};

TEST_F(PlaySession, AWholeSessionByClicksAndItsStateRestoredByteForByte) {
    std::string id;
    {
        SCOPED_TRACE("first screens and sign-in");
        LoadStartGame("Boot");
        runner_->Step();
        ASSERT_TRUE(Shown("Canvas/PrivacyControl/GameDesc"));
        ASSERT_TRUE(Click("Canvas/PrivacyControl/GameDesc/Buttons/Play"));
        ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/ButtonPlay"); }));
        ASSERT_TRUE(Click("Canvas/ButtonPlay"));
        ASSERT_TRUE(StepUntil([&] { return Shown("DesktopSignIn/Panel/Name"); }));
        ASSERT_TRUE(Click("DesktopSignIn/Panel/Name"));
        input_->TextInput("Mia");
        ASSERT_TRUE(Click("DesktopSignIn/Panel/Confirm"));
        ASSERT_TRUE(StepUntil([&] { return InPlay(); })) << runner_->GetEngine().SceneName();
        EXPECT_EQ(runner_->GetEngine().SceneName(), "Main");
        EXPECT_FALSE(Shown(kUI + "SmallGameView/GameOffLineView")) << "a new player has no time away";
        id = Control().GetGUID();
        EXPECT_EQ(Player().UserName, "Mia");
        EXPECT_EQ(Gold(), 0);
    }
    {
        SCOPED_TRACE("taps and the fight");
        Fight fight = FightUntil(30, [] { return false; }, true);
        runner_->Step(11);  // the last victory's pay comes a second after it
        ASSERT_GT(fight.victories, 0);
        EXPECT_EQ(Player().ChallengeDatas.KN, fight.victories);
        EXPECT_EQ(Gold(), fight.expected);
    }
    {
        SCOPED_TRACE("the developer console and a setting");
        ASSERT_TRUE(Click(kBar + "ButtonSettings"));
        ASSERT_TRUE(Shown(std::string(kSettingsRows) + "GM")) << "the console's row";
        const double gold = Gold();
        ASSERT_TRUE(EnterSetting("GM", "@金币|8000000000000"));
        EXPECT_EQ(Gold(), gold + 8e12);
        // Lifetime gold of 8·10^12 and up is worth two magic coins: floor(cbrt(history / 10^12)).
        EXPECT_EQ(Player().Coins[CoinType::MagicCoinRound], std::floor(std::pow(Player().GoldenCoinHistory / 1e12, 0.3333333333333333)));
        EXPECT_EQ(Player().Coins[CoinType::MagicCoinRound], 2);
        ASSERT_EQ(Player().SettingsBGMusic, 0);
        ASSERT_TRUE(TapSetting("AllSounds/ToggleOnOff"));
        EXPECT_EQ(Player().SettingsBGMusic, 1);
        EXPECT_TRUE(Shown(std::string(kSettingsRows) + "AllSounds/ToggleOnOff/ToggleOff"));
    }
    {
        SCOPED_TRACE("ten levels of the first building");
        const BuildingInfo& row = *config_.m_BuildingsConfig.GetBuildingInfosByID(1001);
        const std::string list = kUI + "BuildingsView/View/Vertical Scroll View";
        ASSERT_TRUE(Click(kBar + "ButtonBuildings"));
        ASSERT_TRUE(Click(kUI + "BuildingsView/View/Button"));  // ten levels a press
        ASSERT_TRUE(StepUntil([&] { return TextOf(RowNamed(list, row.GetName()), "ButtonTr/TextNum") == "10X"; }));
        // A run of levels from 0: BuyCoin × (1.1487^10 − 1) / 0.1487, whole gold, no price effects yet.
        const double price = std::floor((row.BuyCoin / 0.1487) * (std::pow(1.1487, 10) - std::pow(1.1487, 0)));
        const double gold = Gold();
        ASSERT_TRUE(ClickOn(RowNamed(list, row.GetName())->Find("ButtonTr")));
        EXPECT_EQ(Control().GetBuildingInfoDataByID(1001)->L, 10);
        EXPECT_EQ(Gold(), gold - price);
    }
    {
        SCOPED_TRACE("a recipe");
        // Building 1001 at level 3 unlocks recipe 3001 at the next unlock pass; the shop lists it when opened.
        const BuffInfo& recipe = *config_.m_BuffsConfig.GetBuffInfosByID(3001);
        ASSERT_TRUE(PlayUntil(5, [&] { return Player().BuffDatas.at(3001).S == InfoState::U; }));
        const std::string list = kUI + "BuffsView/View/Vertical Scroll View";
        ASSERT_TRUE(Click(kBar + "ButtonBuffs"));
        ASSERT_TRUE(StepUntil([&] { return RowNamed(list, recipe.GetName()) != nullptr; }));
        const double gold = Gold();
        ASSERT_TRUE(ClickOn(RowNamed(list, recipe.GetName())->Find("ButtonTr")));
        EXPECT_EQ(Player().BuffDatas.at(3001).S, InfoState::B);
        EXPECT_EQ(Gold(), gold - std::floor(recipe.BuyCoin)) << "no price effects yet";
    }
    {
        SCOPED_TRACE("a boss won and one lost on time");
        // Every tenth level is a boss with 30 seconds; the assistants fight on their own.
        int wonAt = 0;
        int lostAt = 0;
        Fight fight = FightUntil(
            900, [&] { return wonAt && lostAt; }, false,
            [&](int level) {
                if (MonsterFormulas::CheckBoss(level) && !wonAt) wonAt = level;
            },
            [&](int level) {
                if (lostAt) return;
                lostAt = level;
                EXPECT_FALSE(Player().ChallengeDatas.Auto) << "a lost boss stops the automatic advance";
            });
        runner_->Step(11);
        ASSERT_NE(wonAt, 0) << "level " << Player().ChallengeDatas.L;
        ASSERT_NE(lostAt, 0) << "level " << Player().ChallengeDatas.L;
        EXPECT_EQ(Gold(), fight.expected) << "a boss pays with the boss divisor";
    }
    {
        SCOPED_TRACE("an achievement's gold, then its group's magic bottles");
        // The first gold earned (20001: 15 troublemakers' gold), then 1000 gold earned (20002: 5 bottles).
        const AchievementInfo& gold = *config_.m_AchievementsConfig.GetAchievementInfosByID(UnlockType::GoldenSumCoin, 20001);
        const AchievementInfo& bottles = *config_.m_AchievementsConfig.GetAchievementInfosByID(UnlockType::GoldenSumCoin, 20002);
        ASSERT_EQ(gold.rewardType, RewardType::G);
        ASSERT_EQ(bottles.rewardType, RewardType::M);
        const std::string list = kUI + "AchievementsView/View/Vertical Scroll View";
        ASSERT_TRUE(Click(kBar + "ButtonAchievements"));
        ASSERT_TRUE(StepUntil([&] { return RowNamed(list, gold.GetName()) != nullptr; }));
        const double troublemaker = Troublemaker();
        const double before = Gold();
        ASSERT_TRUE(ClickOn(RowNamed(list, gold.GetName())->Find("ButtonTr")));
        EXPECT_EQ(Gold(), before + troublemaker * gold.Value);
        runner_->Step();
        ASSERT_TRUE(ClickOn(RowNamed(list, bottles.GetName())->Find("ButtonTr")));
        ASSERT_TRUE(StepUntil([&] { return Control().m_UData.MagicBottle == bottles.Value; }));
        EXPECT_EQ(server_.Balance(id), bottles.Value);
    }
    {
        SCOPED_TRACE("a free chest");
        const ChestData free = *Player().ChestDatas.Find(0);
        ASSERT_EQ(free.CT, ChestType::Free);
        const int opened = Player().Chests.Find(free.F)->C;
        ASSERT_TRUE(Click(kBar + "ButtonChest"));
        ASSERT_TRUE(Click(kUI + "ChestView/View/Scroll View/Viewport/Content/Chest0/List/Image_GemCard0"));
        EXPECT_EQ(Player().Chests.Find(free.F)->C, opened + 1);
        EXPECT_GT(Player().ChestDatas.Find(0)->V, Control().GetTime()) << "cooling down";
        // The reward's popup leads to the attacker cards.
        ASSERT_TRUE(Click(kUI + "TipsView/PopupReward/ButtonPlay"));
        EXPECT_TRUE(Shown(kUI + "StatisticsView/View"));
    }
    {
        SCOPED_TRACE("the golden coin");
        auto& coins = UIControl::Find<FloatingView>(ViewType::FloatingView)->m_DevilsEyeObjList;
        ASSERT_TRUE(PlayUntil(150, [&] { return !coins.empty(); })) << "a coin comes every 120 s of play";
        const double troublemaker = Troublemaker();
        const double before = Gold();
        ASSERT_TRUE(ClickOn(coins.back().Go.Get()));
        runner_->Step();
        ASSERT_TRUE(Click(kUI + "TipsView/DevilsEye/Popup/Popup - Small/ButtonCancel"));
        EXPECT_EQ(Player().DevilsEyeClickGoldenCookiesNum, 1);
        // An outcome of 30, 45, 50, 60 or 90 troublemakers, sometimes doubled.
        const double paid = (Gold() - before) / troublemaker;
        const double outcomes[] = {30, 45, 50, 60, 90, 60, 90, 100, 120, 180};
        EXPECT_NE(std::find(std::begin(outcomes), std::end(outcomes), paid), std::end(outcomes)) << paid;
    }
    {
        SCOPED_TRACE("a festival opened from the activity list");
        // Ten times the opening price of a season: 20 troublemakers' gold.
        const double price = 10 * (20 * Troublemaker());
        ASSERT_NO_FATAL_FAILURE(OpenSeason(10016, "GameFestival10016", price));
    }
    std::string uploaded;
    {
        SCOPED_TRACE("a rebirth");
        const double round = Player().Coins[CoinType::MagicCoinRound];
        ASSERT_TRUE(Click(kUI + "BaseBarView/View/Coin/GameObject"));
        ASSERT_TRUE(Click(kUI + "SmallGameView/GameMagicCoin/Popup/ButtonMagicBook"));
        const std::string tree = kUI + "FullView/InheritsView";
        const std::string view = tree + "/View/";
        ASSERT_TRUE(Shown(tree));
        ASSERT_TRUE(Click(view + "ButtonStart"));
        ASSERT_TRUE(Click(kUI + "TipsView/SeeDesc/Buttons/Play"));
        EXPECT_EQ(Player().MagicCoinCurrent, round);
        const double cost = config_.m_InheritsConfig.GetInheritInfosByID(7001)->BuyCoin;
        ASSERT_TRUE(Click(view + "ScrollViewConversation/Viewport/Content/Image/Obj/7001/Item/Click/ButtonItemClick"));
        EXPECT_EQ(Player().InheritDatas.Find(7001)->S, InfoState::B);
        EXPECT_EQ(Player().MagicCoinCurrent, round - cost);
        ASSERT_TRUE(Click(view + "ButtonStart"));
        const wf::GameObject* oldTree = runner_->Find(tree);
        ASSERT_TRUE(Click(kUI + "TipsView/Confirm2/Buttons/Play"));
        ASSERT_TRUE(StepUntil([&] {
            wf::GameObject* now = runner_->Find(tree);
            return now && now != oldTree && InPlay();
        }));
        EXPECT_EQ(Player().MagicArrayNum, 1);
        EXPECT_EQ(Player().MagicCoinHistory, round);
        EXPECT_EQ(Player().BuildingDatas.Find(1001)->L, 0);
        EXPECT_EQ(Gold(), 0);
    }
    {
        SCOPED_TRACE("quit");
        uploaded = Quit();
        ASSERT_NE(uploaded, "");
        EXPECT_EQ(Difference(server_.Stored(id), uploaded), "");
    }
    const int savedAt = Player().LastSavedTimer;
    ASSERT_NE(uploaded.find("\"LastSavedTimer\":" + std::to_string(savedAt) + ","), std::string::npos);

    // Two hours later the player comes back.
    server_.clock.now += 7200;
    wf::Application::ClearQuit();
    ASSERT_TRUE(server_.storage->AddGift({"PLAY-50", wf::server::GiftType::MagicBottle, 50, std::nullopt, std::nullopt}));
    const std::string offline = kUI + "SmallGameView/GameOffLineView";
    {
        SCOPED_TRACE("the offline panel after two hours away");
        LoadStartGame("Boot");
        ASSERT_TRUE(StepUntil([&] { return Shown(offline); })) << runner_->GetEngine().SceneName();
        EXPECT_EQ(store_->Dialog(), nullptr) << "a silent sign-in";
        EXPECT_EQ(Control().GetGUID(), id);
        const double p = Control().GetEffectDataValue(EffectType::OfflineRevenuePro);
        const double best = Control().GetEffectDataValue(EffectType::OfflineRevenueBestSecondTime);
        EXPECT_EQ(p, 0.3);
        EXPECT_EQ(best, 10800);
        const double levelSum = Troublemaker() / 3;
        const double before = Gold();
        ASSERT_TRUE(Click(offline + "/View/ButtonCancel"));
        ASSERT_TRUE(StepUntil([&] { return InPlay(); }));
        EXPECT_FALSE(Shown(offline));
        // Under the best time: the full rate L × p for every second away.
        const int away = Player().LastSavedTimer - savedAt;
        EXPECT_NEAR(away, 7200, 30);
        EXPECT_EQ(Gold(), before + levelSum * p * static_cast<double>(away));
    }
    {
        SCOPED_TRACE("a gift code and the console again");
        ASSERT_TRUE(Click(kBar + "ButtonSettings"));
        ASSERT_TRUE(EnterSetting("CDK", " PLAY-50 "));
        ASSERT_TRUE(StepUntil([&] { return Control().m_UData.MagicBottle == 55; }));
        EXPECT_EQ(server_.Balance(id), 55);
        ASSERT_TRUE(EnterSetting("GM", "@开启魔法"));
        EXPECT_EQ(Player().InheritDatas.Find(7135)->S, InfoState::B) << "the candy bar's node";
        ASSERT_TRUE(EnterSetting("GM", "@金币|1000000000"));
        EXPECT_EQ(Player().SettingsBGMusic, 1) << "the setting came back with the save";
        ASSERT_NE(Quit(), "");
    }

    // A minute later: the candy bar's button shows, now that its node is owned.
    server_.clock.now += 60;
    wf::Application::ClearQuit();
    {
        SCOPED_TRACE("a season opened with gold");
        LoadStartGame("Boot");
        ASSERT_TRUE(StepUntil([&] { return Shown(offline); }));
        ASSERT_TRUE(Click(offline + "/View/ButtonCancel"));
        ASSERT_TRUE(StepUntil([&] { return InPlay(); }));
        ASSERT_NO_FATAL_FAILURE(OpenSeason(9006, "GameHalloween", 20 * Troublemaker()));
    }
    {
        SCOPED_TRACE("the candy bar bought with magic bottles");
        ASSERT_TRUE(Click(kUI + "TopButtonBarView/Right/ButtonCandyBar"));
        ASSERT_TRUE(Click(kUI + "SmallGameView/GameCandyBar/Buttons/ButtonPlay"));
        ASSERT_TRUE(StepUntil([&] { return Control().m_SmallGameManager->CandyBar.IsOpen() == ActivityStatus::Open; }));
        EXPECT_EQ(server_.Balance(id), 55 - 20);
        EXPECT_EQ(Control().m_UData.MagicBottle, 35);
        EXPECT_NEAR(static_cast<double>(Player().CandyBarStartTimer - Control().GetTime()), 3600, 1);
        ASSERT_TRUE(Click(kUI + "SmallGameView/GameCandyBar/Popup/Close Button"));
    }
    {
        SCOPED_TRACE("quit");
        uploaded = Quit();
        ASSERT_NE(uploaded, "");
        EXPECT_EQ(Difference(server_.Stored(id), uploaded), "");
    }
    wf::Application::ClearQuit();
    {
        SCOPED_TRACE("the next start restores the state byte for byte");
        LoadStartGame("Boot");
        ASSERT_TRUE(StepUntil([&] { return UserControl::Instance && UserControl::Instance->IsSessionReady(); }));
        std::string downloaded = "<none>";
        Control().SendGet(Control().GetUrl(AppInfo::GET_PLAYER_DATA_URL(), "0"),
                          [&](bool ret, const std::string& str, int) { downloaded = Control().GetRetPlayerData(ret, str); }, 0);
        ASSERT_TRUE(StepUntil([&] { return downloaded != "<none>"; }));
        EXPECT_EQ(Difference(downloaded, uploaded), "");
        std::unique_ptr<SavedData> read = ToolsJson::LoadJsonFile3<SavedData>(downloaded);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(Difference(ToolsJson::SaveJsonFile2(*read), uploaded), "") << "the record read back is the one written";
        EXPECT_EQ(Player().MagicArrayNum, 1);
        EXPECT_EQ(Player().GameSeason, 9006);
        EXPECT_EQ(Player().InheritDatas.Find(7001)->S, InfoState::B);
        EXPECT_EQ(Control().m_UData.MagicBottle, 35);
    }
}

}  // namespace
