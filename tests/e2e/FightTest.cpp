// A new player fights on the real Main scene against the real server: 100
// taps on the hero and 60 game seconds of fighting. Every victory pays the
// gold the formulas give for its level and picture, and the save uploaded
// afterwards holds that gold.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSteps.h"
#include "ServedGameTest.h"
#include "core/NetSettings.h"
#include "game/RegisterGameComponents.h"
#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/scenes/MonsterControl.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "engine/Application.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/input/EventSystem.h"
#include "panels/ChallengeView.h"
#include "panels/UIControl.h"
#include "TestContext.h"
#include "server/ServerHarness.h"
#include "tables/GameConfig.h"
#include "tables/monsters/MonsterFormulas.h"

namespace {

using wf::server::test::ServerHarness;

constexpr double kFrame = 1.0 / 30;

class FightEndToEnd : public ServedGameTest {
protected:
    void SetUp() override {
        ServedGameTest::SetUp();
        RegisterGameComponents();
    }

    // The gold of the victory just won, from the formulas alone: the level's
    // hit points, no equipment, no boosts, the picture's kill count after the kill.
    double FormulaPay(const SavedData& player) {
        const int level = player.ChallengeDatas.L;
        const int kills = player.ChallengeBossDatas.Find(MonsterControl::Instance->GetBossIdx())->Num;
        const double n = config_.m_MonstersConfig.GetBossNumProOfCount(kills);
        return MonsterFormulas::GetBossCoins(MonsterFormulas::GetBossHp(level), 1, 1, 1, 1, n,
                                             MonsterFormulas::CheckBoss(level));
    }

    wf::HeadlessRunner runner_{kFrame};
    wf::EventSystem events_{runner_.GetEngine()};
};

TEST_F(FightEndToEnd, TapsAndAMinuteOfFightingPayWhatTheFormulasGiveAndTheSaveHoldsIt) {
    UserControl* control = runner_.GetEngine().CreateObject("UserControl")->AddComponent<UserControl>();
    ASSERT_TRUE(StepUntil(runner_, [&] {
        return control->IsStartGame() && UIControl::Find<ChallengeView>(ViewType::ChallengeView) != nullptr;
    })) << "a new player goes straight into play";
    const std::string id = control->GetGUID();
    SavedData& player = *control->m_SData;
    ChallengeView& fight = *UIControl::Find<ChallengeView>(ViewType::ChallengeView);
    const double goldBefore = player.Coins[CoinType::GoldenCoin];

    double expected = 0;
    int victories = 0;
    int taps = 0;
    bool dead = fight.m_IsDeath;
    const int frames = static_cast<int>(60 / kFrame);
    for (int frame = 0; frame < frames; ++frame) {
        // A tap on the hero every half second for the first 50 s: 100 taps.
        if (frame % 15 == 0 && taps < 100) {
            ASSERT_TRUE(events_.Click("Canvas/UIControl/MonstersView/GameObject/MonsterInfo0"));
            ++taps;
        }
        runner_.Step(1, kFrame);
        if (fight.m_IsDeath && !dead) {
            expected += FormulaPay(player);
            ++victories;
        }
        dead = fight.m_IsDeath;
    }
    // The last victory's pay comes a second after it.
    runner_.Step(static_cast<int>(1.1 / kFrame), kFrame);

    EXPECT_EQ(taps, 100);
    ASSERT_GT(victories, 3) << "the hero's stream and bursts win fights";
    EXPECT_EQ(player.ChallengeDatas.KN, victories);
    EXPECT_EQ(player.Coins[CoinType::GoldenCoin], goldBefore + expected);
    EXPECT_EQ(player.ChallengeDatas.L, victories + 1) << "automatic advance, no boss reached";

    control->SavePlyaerData(ExitGameType::Empty, "自动保存");
    ASSERT_TRUE(StepUntil(runner_, [&] { return !server_.Stored(id).empty(); }));
    std::unique_ptr<SavedData> saved = ToolsJson::LoadJsonFile3<SavedData>(server_.Stored(id));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Coins[CoinType::GoldenCoin], goldBefore + expected);
    EXPECT_EQ(saved->ChallengeDatas.KN, victories);
    EXPECT_EQ(saved->ChallengeDatas.L, player.ChallengeDatas.L);
}

}  // namespace
