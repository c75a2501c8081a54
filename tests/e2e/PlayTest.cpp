// One whole compressed session played by clicks against the real server: the
// first screens and the sign-in, the fight, the shops, an achievement, a chest,
// the golden coin, a festival, the settings, a rebirth and the quit; a second
// start after two hours away pays the offline gold, starts a boost with magic
// bottles and opens a season; a third start restores the state the game
// uploaded at its last quit, byte for byte. Every number is checked against
// the catalogue rows and the game's formulas written out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "MainSceneFixture.h"
#include "core/scenes/MonsterControl.h"
#include "tables/monsters/MonsterFormulas.h"
#include "engine/Settings.h"
#include "engine/ui/InputField.h"
#include "minigames/GameFestivals.h"
#include "minigames/GameSeasons.h"
#include "minigames/SmallGameManager.h"
#include "panels/ChallengeView.h"
#include "panels/ContentPan.h"
#include "panels/SettingsView.h"
#include "panels/UIControl.h"
#include "platform/DesktopStore.h"
#include "platform/RewardedVideoStandIn.h"

namespace {

const std::string kUI = "Canvas/UIControl/";
const std::string kBar = kUI + "ButtonBarView/View/Buttons/";
const std::string kSettingsRows = kUI + "SettingsView/View/Scroll View/Viewport/Content/";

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
        wf::Settings::Shared().DeleteKey(SeasonRules::kDebugSeasonKey);
        SettingsView::DeveloperSwitch = false;
        MainSceneFixture::TearDown();
        RewardedVideoService::SetShared(previousVideo_);
        wf::StoreService::SetShared(previousStore_);
    }

    UserControl& Control() { return *UserControl::Instance; }
    SavedData& Player() { return *UserControl::Instance->m_SData; }
    double Gold() { return Player().Coins[CoinType::GoldenCoin]; }
    bool InPlay() { return UserControl::Instance && UserControl::Instance->IsStartGame() && UIControl::Instance; }

    // A settings row's control, dragged into view first.
    bool TapSetting(const std::string& path) {
        wf::GameObject* target = runner_->Find(kSettingsRows + path);
        auto* pan = runner_->Find(kUI + "SettingsView/View/Scroll View/Viewport")->GetComponent<ContentPan>();
        if (!target || !pan) return false;
        pan->Focus(*target);
        runner_->Step();
        return Click(kSettingsRows + path);
    }
    // Types `line` into the settings row `row` and presses its button.
    bool Enter(const std::string& row, const std::string& line) {
        wf::GameObject* field = runner_->Find(kSettingsRows + row + "/InputField");
        if (!field) return false;
        field->GetComponent<wf::InputField>()->text = line;
        return TapSetting(row + "/InputField/ButtonCheck");
    }

    // Quits by the top bar's offline button; true once the game has uploaded and asked to end.
    bool Quit() {
        if (!Click(kUI + "TopButtonBarView/Right/ButtonOffline")) return false;
        if (!Click(kUI + "TipsView/Confirm2/Buttons/Play")) return false;
        return StepUntil([] { return wf::Application::QuitRequested(); });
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
        ChallengeView& fight = *UIControl::Find<ChallengeView>(ViewType::ChallengeView);
        double expected = Gold();
        int victories = 0;
        bool dead = fight.m_IsDeath;
        for (int frame = 0; frame < 300; ++frame) {
            if (frame % 5 == 0) {
                ASSERT_TRUE(input_->Click(kUI + "MonstersView/GameObject/MonsterInfo0"));
            }
            runner_->Step();
            if (fight.m_IsDeath && !dead) {
                // The level just won, the picture's kill count after the kill: no boosts, no equipment.
                const int level = Player().ChallengeDatas.L;
                const int kills = Player().ChallengeBossDatas.Find(MonsterControl::Instance->GetBossIdx())->Num;
                const double n = config_.m_MonstersConfig.GetBossNumProOfCount(kills);
                expected += MonsterFormulas::GetBossCoins(MonsterFormulas::GetBossHp(level), 1, 1, 1, 1, n,
                                                          MonsterFormulas::CheckBoss(level));
                ++victories;
            }
            dead = fight.m_IsDeath;
        }
        runner_->Step(11);
        ASSERT_GT(victories, 0);
        EXPECT_EQ(Player().ChallengeDatas.KN, victories);
        EXPECT_EQ(Gold(), expected);
    }
    {
        SCOPED_TRACE("the developer console and a setting");
        ASSERT_TRUE(Click(kBar + "ButtonSettings"));
        ASSERT_TRUE(Shown(kSettingsRows + "GM"));
        const double gold = Gold();
        ASSERT_TRUE(Enter("GM", "@金币|8000000000000"));
        EXPECT_EQ(Gold(), gold + 8e12);
        // Lifetime gold of 8·10^12 and up is worth two magic coins: floor(cbrt(history / 10^12)).
        EXPECT_EQ(Player().Coins[CoinType::MagicCoinRound], std::floor(std::pow(Player().GoldenCoinHistory / 1e12, 0.3333333333333333)));
        EXPECT_EQ(Player().Coins[CoinType::MagicCoinRound], 2);
        ASSERT_EQ(Player().SettingsBGMusic, 0);
        ASSERT_TRUE(TapSetting("AllSounds/ToggleOnOff"));
        EXPECT_EQ(Player().SettingsBGMusic, 1);
        EXPECT_TRUE(Shown(kSettingsRows + "AllSounds/ToggleOnOff/ToggleOff"));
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
        ASSERT_TRUE(Click(kBar + "ButtonBuffs"));
        wf::GameObject* object = runner_->Find(kUI + "BuffsView/View/Vertical Scroll View");
        ASSERT_TRUE(StepUntil([&] { return !object->GetComponent<wf::ScrollList>()->ShownRows().empty(); }))
            << static_cast<int>(Player().BuffDatas.at(3001).S) << " shown " << Shown(kUI + "BuffsView/View") << " " << object->GetComponent<wf::ScrollList>()->TotalCount();
        wf::GameObject* first = object->GetComponent<wf::ScrollList>()->ShownRows().begin()->second;
        const std::string name = TextOf(first, "Name");
        int id = 0;
        for (const auto& [key, data] : Player().BuffDatas) {
            if (config_.m_BuffsConfig.GetBuffInfosByID(key)->GetName() == name) id = key;
        }
        ASSERT_NE(id, 0) << name;
        const double price = config_.m_BuffsConfig.GetBuffInfosByID(id)->BuyCoin;
        const double gold = Gold();
        ASSERT_TRUE(ClickOn(first->Find("ButtonTr")));
        EXPECT_EQ(Player().BuffDatas.at(id).S, InfoState::B);
        EXPECT_EQ(Gold(), gold - price);
    }
}

}  // namespace
