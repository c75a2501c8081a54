// The achievement panel on its template: the level and count texts, the red
// dot, the group rows, and a claim walk over gold and magic-bottle rungs
// against a scripted account server.
#include <gtest/gtest.h>

#include <string>

#include "ShopsFixture.h"
#include "core/NetChainFixture.h"
#include "core/NetSettings.h"
#include "core/tools/ToolsManager.h"
#include "panels/AchievementItem.h"
#include "panels/AchievementsView.h"

namespace {

using wf::FakeReply;

class AchievementsPanel : public ShopsFixture {
protected:
    void SetUp() override {
        settings_.Server("h", 83);
        ShopsFixture::SetUp();
        control_->m_UData.MagicBottle = 10;
        const auto& groups = GameConfig::Instance->m_AchievementsConfig.GetAch();
        levels_ = static_cast<int>(groups.IndexOf(UnlockType::BuildingLevelUp));
        ASSERT_GE(levels_, 0);
    }
    AchievementsView& Panel() { return *UIControl::Find<AchievementsView>(ViewType::AchievementsView); }
    AchievementData& Rung(int id) { return *player_->AchievementDatas.Find(UnlockType::BuildingLevelUp)->Find(id); }
    void Open() {
        UIControl::Instance->ViewShow(ViewType::AchievementsView);
        List("AchievementsView")->ScrollToIndex(levels_);
        NextSecond();
    }
    wf::GameObject* Levels() { return Row("AchievementsView", levels_); }
    bool Dot() { return Shown("Canvas/UIControl/ButtonBarView/View/Buttons/ButtonAchievements/AmountCircle"); }
    void Answer(FakeReply reply) {
        fake_->Reply(std::string(NetChainFixture::kBase) + "/api/UserData.php?o=delcurrency", std::move(reply));
    }
    int Requests() {
        int n = 0;
        for (const wf::FakeRecord& r : fake_->Requests()) n += r.url.find("o=delcurrency") != std::string::npos;
        return n;
    }
    std::string LastToast() {
        auto toasts = tips_->Toasts();
        return toasts.empty() ? "" : RowText(toasts.back(), "Text");
    }
    std::string Text(TextType type) { return GameConfig::Instance->m_TextConfig.GetText(type); }

    NetSettings settings_;
    int levels_ = -1;
};

TEST_F(AchievementsPanel, TheTitleCountsALevelPer25Reached) {
    // The first n records in save order out of N (reached or claimed).
    const auto reach = [this](int n) {
        for (auto& [type, group] : player_->AchievementDatas) {
            for (auto& [id, record] : group) record.S = n-- > 0 ? InfoState::B : InfoState::N;
        }
        Panel().SetNum();
    };
    reach(24);
    EXPECT_EQ(TextOf(View("AchievementsView", "Popup/Headline/Text")), "成就 Lv.1");
    EXPECT_EQ(TextOf(View("AchievementsView", "Num")),
              GameConfig::Instance->m_TextConfig.GetText(TextType::WPText37, 24, 591));
    reach(25);
    EXPECT_EQ(TextOf(View("AchievementsView", "Popup/Headline/Text")), "成就 Lv.2");
}

TEST_F(AchievementsPanel, AClaimWalkOverGoldAndBottleRungs) {
    for (int id : {1001, 1002, 1003}) player_->BuildingDatas.Find(id)->L = 1;
    for (int id : {20201, 20202, 20203}) Rung(id).S = InfoState::U;  // gold, bottles, gold
    Panel().CheckRedDot();
    EXPECT_TRUE(Dot());
    Open();
    wf::GameObject* row = Levels();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(RowText(row, "Name"), "1星女巫助手");
    EXPECT_EQ(RowText(row, "Desc2"), "立即获得15位捣蛋鬼收益");
    EXPECT_EQ(RowText(row, "Bar/Text"), "1/1");
    EXPECT_EQ(RowText(row, "ButtonTr/Text"), "领取");
    ASSERT_TRUE(Interactable(row, "ButtonTr"));

    // Gold: paid and claimed at once.
    const double gold = player_->Coins[CoinType::GoldenCoin];
    const double kill = GameConfig::Instance->m_MonstersConfig.GetBossCoins(0, false);
    ASSERT_TRUE(ClickIn(row, "ButtonTr"));
    EXPECT_EQ(Rung(20201).S, InfoState::B);
    EXPECT_DOUBLE_EQ(player_->Coins[CoinType::GoldenCoin], gold + 15 * kill);
    EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
    EXPECT_EQ(RowText(row, "Desc2"), "立即获得5个魔法糖果");

    // Bottles: asked of the server, still claimable until it answers...
    Answer(FakeReply::Fail("Connection reset"));  // answered at the next frame
    ASSERT_TRUE(ClickIn(row, "ButtonTr"));
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(Rung(20202).S, InfoState::U);
    // ...but not twice: the next press claims the next reached rung.
    ASSERT_TRUE(ClickIn(row, "ButtonTr"));
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(Rung(20203).S, InfoState::B);
    // A failed answer leaves it claimable, with an error toast.
    Seconds(1);
    EXPECT_EQ(Rung(20202).S, InfoState::U);
    EXPECT_EQ(LastToast(), Text(TextType::Config62));
    EXPECT_TRUE(Dot());

    Answer(FakeReply::Ok(NetChainFixture::AccountReply("OK", 5, 1700000300, 318, 15)));
    ASSERT_TRUE(ClickIn(row, "ButtonTr"));
    Seconds(0.5);
    EXPECT_EQ(Rung(20202).S, InfoState::B);
    EXPECT_EQ(control_->m_UData.MagicBottle, 15);
    EXPECT_FALSE(Dot()) << "nothing reached is left unclaimed";
    // The next rung is not reached: grey and off.
    EXPECT_EQ(RowText(row, "Name"), "1星炽焰魔法");
    EXPECT_FALSE(Interactable(row, "ButtonTr"));

    // Its target met before the unlock pass saw it: the button comes on, a press claims nothing.
    player_->BuildingDatas.Find(1004)->L = 1;
    NextSecond();
    ASSERT_TRUE(Interactable(row, "ButtonTr"));
    ASSERT_TRUE(ClickIn(row, "ButtonTr"));
    EXPECT_EQ(Rung(20204).S, InfoState::N);
    EXPECT_EQ(Requests(), 2);
}

TEST_F(AchievementsPanel, TwoReachedRungsTakeTwoPressesAndAFullGroupShowsMax) {
    player_->BuildingDatas.Find(1001)->L = 1;
    player_->BuildingDatas.Find(1002)->L = 0;
    Rung(20201).S = InfoState::U;
    Rung(20203).S = InfoState::U;
    player_->BuildingDatas.Find(1003)->L = 1;
    Open();
    ASSERT_TRUE(ClickIn(Levels(), "ButtonTr"));
    EXPECT_EQ(Rung(20201).S, InfoState::B);
    EXPECT_EQ(Rung(20203).S, InfoState::U) << "one press, one claim";

    for (auto& [id, record] : *player_->AchievementDatas.Find(UnlockType::BuildingLevelUp)) record.S = InfoState::B;
    NextSecond();
    const auto* group = GameConfig::Instance->m_AchievementsConfig.GetAchievementInfos(UnlockType::BuildingLevelUp);
    EXPECT_EQ(RowText(Levels(), "Name"), group->ValueAt(group->size() - 1).GetName());
    EXPECT_EQ(RowText(Levels(), "Bar/Text"), "MAX");
    EXPECT_FALSE(Interactable(Levels(), "ButtonTr"));
}

TEST_F(AchievementsPanel, RowsBindOnlyIndicesOfGroups) {
    Open();
    auto* item = Levels()->GetComponent<AchievementItem>();
    for (int index : {19, 20, -1}) {
        item->onUpdateItem(index);
        EXPECT_EQ(item->dataIndex, levels_) << index;
    }
}

}  // namespace
