// The chest panel: its dice against their tables, free, gold and bottle chests
// opened by clicks with their payout, the one bottle purchase that may wait for
// the scripted account server, the video re-roll and the daily video gift.
#include <gtest/gtest.h>

#include <cmath>

#include "ChestsFixture.h"
#include "panels/ChestRolls.h"
#include "panels/PhilanthropistView.h"
#include "tables/chests/ChestsConfig.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// A dice that answers from a script and notes every range asked.
struct Dice {
    std::deque<int> script;
    // Each range is noted before the answer is chosen, in draw order, so comparing the whole list
    // shows which draws were made and in which order. Upper bounds are exclusive: {1, 6} asks for
    // a grade from 1 to 5.
    Ranges asked;
    // The returned function holds a pointer to this object, so the Dice must stay alive and in
    // place for as long as the draw is in use.
    RandomDraw Draw() {
        return [this](int min, int max) {
            asked.emplace_back(min, max);
            const int v = script.empty() ? min : script.front();
            if (!script.empty()) script.pop_front();
            return v;
        };
    }
};

TEST(ChestRolls, PaidChestsArePricedByTheirGradesTable) {
    struct Case {
        int grade, r;
        ChestType type;
        std::pair<int, int> range;
        int factor;
    };
    // The cases with an r sit on both sides of a limit: for grade 2, 14 still gives gold and 15
    // gives bottles, and the limit falls to 9/10, 5/6 and 2/3 for grades 3 to 5. The -1 marks
    // grade 1, which is gold without that draw.
    const Case cases[] = {
        {1, -1, ChestType::GoldCoin, {10, 21}, 20}, {2, 14, ChestType::GoldCoin, {30, 51}, 50},
        {2, 15, ChestType::Candy, {3, 6}, 5},       {3, 9, ChestType::GoldCoin, {50, 71}, 50},
        {3, 10, ChestType::Candy, {5, 7}, 6},       {4, 5, ChestType::GoldCoin, {70, 101}, 100},
        {4, 6, ChestType::Candy, {7, 10}, 9},       {5, 2, ChestType::GoldCoin, {100, 121}, 120},
        {5, 3, ChestType::Candy, {10, 15}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("grade " + std::to_string(c.grade) + " r " + std::to_string(c.r));
        Dice dice;
        // Grade 1 skips the type draw, so its script has two values; a value for r would be taken
        // as its factor.
        dice.script = c.r < 0 ? std::deque<int>{c.grade, c.factor} : std::deque<int>{c.grade, c.r, c.factor};
        const ChestData chest = ChestRolls::RollChest(7, dice.Draw());
        EXPECT_EQ(chest.F, c.grade);
        EXPECT_EQ(chest.CT, c.type);
        // Gold is the base times the factor, 7 x 20 = 140 for the first case. A bottle price is
        // the factor itself and ignores the base.
        EXPECT_EQ(chest.V, c.type == ChestType::GoldCoin ? 7.0 * c.factor : c.factor);
        Ranges expected{{1, 6}};
        if (c.r >= 0) expected.emplace_back(0, 100);
        expected.push_back(c.range);
        EXPECT_EQ(dice.asked, expected);
    }
}

TEST(ChestRolls, RewardDropsRemaindersButNotTheGoldsFraction) {
    // The first three numbers are the percentages of the first three rewards; the last two bound
    // the gold factor, 30 included and 50 not.
    const ChestInfo tier{16, 20, 50, 30, 50};
    Dice dice;
    dice.script = {2003, 4, 2003, 4, 50, 35, 49, 41, 49};
    const RewardData reward = ChestRolls::RollReward(3, tier, 3, dice.Draw());
    EXPECT_EQ(dice.asked, (Ranges{{2000, 2007}, {0, 6}, {2000, 2007}, {0, 6}, {35, 51}, {35, 51}, {35, 51}, {35, 51},
                                  {30, 50}}));
    EXPECT_EQ(reward.id1, 2003);
    EXPECT_EQ(reward.idx2, 4);
    EXPECT_EQ(*reward.dicValue.Find(0), 8);   // 50 x 16 / 100
    EXPECT_EQ(*reward.dicValue.Find(1), 7);   // 35 x 20 / 100 = 7
    EXPECT_EQ(*reward.dicValue.Find(2), 24);  // 49 x 50 / 100 = 24.5
    // The fourth roll is the percentage applied to the gold: 3 x 49 x 41 / 100 = 60.27, fraction
    // included, where the 24.5 above was cut to 24.
    EXPECT_DOUBLE_EQ(*reward.dicValue.Find(3), 3.0 * 49 * 41 / 100);

    // An unknown grade rolls nothing but the gold factor, and pays nothing.
    Dice none;
    const RewardData empty = ChestRolls::RollReward(6, tier, 3, none.Draw());
    // Two ids, two slots and the gold factor make five. The four reward rolls are skipped and
    // count as 0, so the gold comes to 0 too, whatever its factor.
    EXPECT_EQ(none.asked.size(), 5u);
    for (int key = 0; key < 4; ++key) EXPECT_EQ(*empty.dicValue.Find(key), 0) << key;
}

class ChestPanel : public ChestsFixture {
protected:
    // The order matters: the base prepares the player and the runner, LoadMain loads the scene,
    // finds chests_ and clears the log, and only then is there a bottom bar to press.
    void SetUp() override {
        ChestsFixture::SetUp();
        LoadMain();
        OpenPanel("ButtonChest");
    }
    // Gives the saved record itself, so a test can plant a chest by assigning to it. The slot must
    // exist.
    ChestData& Data(int slot) { return *player_->ChestDatas.Find(slot); }
    double Gold() { return player_->Coins[CoinType::GoldenCoin]; }
    double BossCoins() { return GameConfig::Instance->m_MonstersConfig.GetBossCoins(0, false); }
    static constexpr const char* kPending = "上一笔购买正在确认，请稍候！";
};

TEST_F(ChestPanel, ANewSaveShowsThreeFreeChestsReadyAndFourRolledOnes) {
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(Data(slot).CT, ChestType::Free);
        EXPECT_EQ(Data(slot).F, slot + 3);
        EXPECT_EQ(TextOf(Slot(slot) + "/Text"), "开启");
        EXPECT_TRUE(Interactable(Slot(slot)));
    }
    EXPECT_FALSE(Shown(Slot(0) + "/Image_Vfx")) << "grade 3 has no glow";
    EXPECT_TRUE(Shown(Slot(1) + "/Fx_Twinkle_UI"));
    for (int slot = 3; slot < 7; ++slot) {
        const ChestData& chest = Data(slot);
        EXPECT_NE(chest.CT, ChestType::Empty) << slot;
        const std::string price = TextOf(Slot(slot) + "/Reward/Text");
        EXPECT_EQ(price, ToolsManager::NumFormat(-chest.V)) << slot;
        if (chest.F == 1) {
            EXPECT_EQ(chest.CT, ChestType::GoldCoin);
        }
    }
    EXPECT_EQ(TextOf(Chest("Chest1/Button/Reward/Text")), "刷新\n 0 / 30");
    EXPECT_EQ(TextOf(Chest("Philanthropist/Text")), "每日观看获得奖励：（0/10）");
    EXPECT_EQ(TextOf(Ui("ChestView/View/Popup/Headline/Text")), "宝箱");
}

TEST_F(ChestPanel, AFreeChestPaysOutAndThenCountsDownFourHours) {
    player_->Chests.Find(4)->C = 50;  // this opening is the 51st: the second tier
    const double gold = Gold();
    const double candy = player_->HalloweenCandy;
    // Both id and slot pairs name 2002 and slot 3, so the two fragment rewards, 12 and 14, must
    // add up to 26 in one counter. Then come the rolls 60, 70, 55 and 64 and the gold factor 40.
    ScriptDice({2002, 3, 2002, 3, 60, 70, 55, 64, 40});
    ASSERT_TRUE(Click(Slot(1)));
    Step();

    const int now = control_->GetTime();
    EXPECT_EQ(player_->Chests.Find(4)->C, 51);
    // Tier 51: 20, 20, 55, gold factor [30, 50); grade 4 rolls [55, 71).
    EXPECT_EQ(player_->CharacterDatas.Find(2002)->C3, 60 * 20 / 100 + 70 * 20 / 100) << "both to the same slot";
    EXPECT_EQ(player_->HalloweenCandy, candy + 55 * 55 / 100);
    EXPECT_DOUBLE_EQ(Gold(), gold + BossCoins() * 40 * 64 / 100);
    // For a free chest V holds the time at which it is ready again, not a price; 14400 seconds are
    // four hours.
    EXPECT_EQ(Data(1).V, now + 14400);
    EXPECT_EQ(TextOf(Slot(1) + "/Text"), ToolsManager::SecondToHour2(14400));
    EXPECT_FALSE(Interactable(Slot(1)));

    const std::string popup = "TipsView/PopupReward/Anim_Open_Chest/Chest/";
    EXPECT_TRUE(Shown(Ui("TipsView/PopupReward")));
    EXPECT_EQ(TextOf(Ui(popup + "RewardList/Item (1)/TextAmount")), "+12");
    EXPECT_EQ(TextOf(Ui(popup + "RewardList/Item (2)/TextAmount")), "+14");
    EXPECT_EQ(TextOf(Ui(popup + "RewardList/Item (3)/TextAmount")), "+30");
    EXPECT_EQ(TextOf(Ui(popup + "RewardList/Item (4)/TextAmount")),
              "+" + ToolsManager::NumFormat(BossCoins() * 40 * 64 / 100));

    // A press that still reaches it is told the time is not up, and pays nothing.
    chests_->ButtonOpenChest(1);
    EXPECT_EQ(Errors("时间未到！"), 1);
    EXPECT_EQ(player_->Chests.Find(4)->C, 51);
    Seconds(1);
    // The text is worked out from the stored time and the clock, so it is compared with that same
    // difference. A fixed 14399 could be missed by a second, depending on the frames stepped so
    // far.
    EXPECT_EQ(TextOf(Slot(1) + "/Text"), ToolsManager::SecondToHour2(Data(1).V - control_->GetTime()));
}

TEST_F(ChestPanel, AGoldChestTakesItsPriceAndTheSlotIsRolledAnew) {
    Data(3) = ChestData{1, 100, ChestType::GoldCoin};
    player_->Coins[CoinType::GoldenCoin] = 99;
    ASSERT_TRUE(ClickScrolled(Slot(3)));
    EXPECT_EQ(Errors("金币不足！"), 1);
    EXPECT_EQ(Gold(), 99);
    EXPECT_EQ(player_->Chests.Find(1)->C, 0);

    player_->Coins[CoinType::GoldenCoin] = 150;
    // Reward (ids, slots, four rolls, gold factor), then the new chest: grade 5, bottles.
    ScriptDice({2000, 0, 2001, 1, 10, 10, 10, 10, 30, 5, 50, 12});
    ASSERT_TRUE(ClickScrolled(Slot(3)));
    EXPECT_EQ(player_->Chests.Find(1)->C, 1);
    EXPECT_DOUBLE_EQ(Gold(), 150 - 100 + BossCoins() * 30 * 10 / 100);
    // Grade 5 turns to bottles from 3 up, so the drawn 50 gives bottles, priced by the factor 12
    // alone.
    EXPECT_EQ(Data(3), (ChestData{5, 12, ChestType::Candy}));
    EXPECT_EQ(TextOf(Slot(3) + "/Reward/Text"), "-12");
}

TEST_F(ChestPanel, OneBottlePurchaseWaitsForTheServerAndItsReplyOpensTheChestItPaidFor) {
    control_->m_UData.MagicBottle = 20;
    Data(3) = ChestData{2, 7, ChestType::Candy};
    Data(4) = ChestData{3, 5, ChestType::Candy};
    wf::FakeReply reply = BottlesOk(-7, 13);
    reply.delay = 1;  // the server takes its time
    AnswerBottles(reply);
    ASSERT_TRUE(ClickScrolled(Slot(3)));
    EXPECT_TRUE(chests_->PurchasePending());
    EXPECT_EQ(BottleChanges(), std::vector<std::string>{"-7"});
    EXPECT_EQ(player_->Chests.Find(2)->C, 0) << "nothing opens before the reply";

    // While it waits: a second purchase and the video re-roll are refused first.
    ASSERT_TRUE(ClickScrolled(Slot(4)));
    ASSERT_TRUE(ClickScrolled(Chest("Chest1/Button")));
    // One toast for each of the two presses. The request count stays at 1 and no video is on
    // screen, so neither press got past the check.
    EXPECT_EQ(Errors(kPending), 2);
    EXPECT_EQ(BottleChanges().size(), 1u);
    EXPECT_EQ(RewardedVideoStandIn::Overlay(), nullptr) << "no video for a re-roll";
    EXPECT_EQ(Data(4), (ChestData{3, 5, ChestType::Candy}));

    // The script is set before the clock moves because the reply is what opens the chest and
    // draws. Nine values pay the reward; the last two roll the new chest, grade 1 with factor 15,
    // without a type draw.
    ScriptDice({2005, 2, 2006, 5, 20, 20, 20, 20, 30, 1, 15});
    fake_->Advance(1);
    Step();
    EXPECT_FALSE(chests_->PurchasePending());
    EXPECT_EQ(control_->m_UData.MagicBottle, 13);
    EXPECT_EQ(player_->Chests.Find(2)->C, 1) << "the grade-2 chest it paid for";
    // 20 x 16 / 100 = 3.2, paid as 3 to slot 2 of 2005. The first opening of this grade falls in
    // the tier with 16 percent.
    EXPECT_EQ(player_->CharacterDatas.Find(2005)->C2, 20 * 16 / 100);
    EXPECT_EQ(Data(3), (ChestData{1, BossCoins() * 15, ChestType::GoldCoin}));
    EXPECT_TRUE(log_.Has("ChangeMagicBottle:-7"));
}

TEST_F(ChestPanel, AFailedOrUnsentPurchaseOpensNothingAndBlocksNothing) {
    control_->m_UData.MagicBottle = 20;
    // A price of 0 is never sent, so nothing waits for it.
    Data(3) = ChestData{2, 0, ChestType::Candy};
    ASSERT_TRUE(ClickScrolled(Slot(3)));
    EXPECT_FALSE(chests_->PurchasePending());
    EXPECT_TRUE(BottleChanges().empty());

    Data(3) = ChestData{2, 7, ChestType::Candy};
    AnswerBottles(wf::FakeReply::Fail("Connection reset"));
    Seconds(1.1);  // past the throttle of the press before
    ASSERT_TRUE(ClickScrolled(Slot(3)));
    Step();
    EXPECT_FALSE(chests_->PurchasePending()) << "a failed reply ends the wait";
    EXPECT_EQ(player_->Chests.Find(2)->C, 0);
    EXPECT_EQ(Data(3), (ChestData{2, 7, ChestType::Candy}));

    AnswerBottles(BottlesOk(-7, 13));
    Seconds(1.1);
    ASSERT_TRUE(ClickScrolled(Slot(3)));
    Step();
    // The failed request and the successful one; the press at price 0 added none.
    EXPECT_EQ(BottleChanges().size(), 2u);
    EXPECT_EQ(player_->Chests.Find(2)->C, 1);
    EXPECT_EQ(Errors(kPending), 0);

    // Too few bottles: refused before anything is sent.
    tips_->Close();
    // A price of 14 against the 13 bottles the last reply left, one too few.
    Data(4) = ChestData{5, 14, ChestType::Candy};
    Seconds(1.1);
    ASSERT_TRUE(ClickScrolled(Slot(4)));
    EXPECT_EQ(Errors("糖块不足！"), 1);
    EXPECT_EQ(BottleChanges().size(), 2u);
}

TEST_F(ChestPanel, AWatchedVideoRerollsTheFourPaidSlotsThirtyTimesADay) {
    player_->ADChestDayCount = 29;
    ASSERT_TRUE(ClickScrolled(Chest("Chest1/Button")));
    ASSERT_NE(RewardedVideoStandIn::Overlay(), nullptr);
    // Two values for each slot: grade 1, which has no type draw, and a factor. Slots 3 to 6 thus
    // get 10, 11, 12 and 13, which is 7 + slot. The script must be in place before the video ends,
    // when the slots are rolled.
    ScriptDice({1, 10, 1, 11, 1, 12, 1, 13});
    WatchVideo();
    for (int slot = 3; slot < 7; ++slot) {
        EXPECT_EQ(Data(slot), (ChestData{1, BossCoins() * (7 + slot), ChestType::GoldCoin})) << slot;
    }
    EXPECT_EQ(player_->ADChestDayCount, 30);
    EXPECT_EQ(TextOf(Chest("Chest1/Button/Reward/Text")), "刷新\n 30 / 30");

    ASSERT_TRUE(ClickScrolled(Chest("Chest1/Button")));
    EXPECT_EQ(Errors("本日刷新次已用完！"), 1);
    EXPECT_EQ(RewardedVideoStandIn::Overlay(), nullptr);

    // A new day starts the count again when the panel is next shown.
    control_->m_UData.AccumulatedDays += 1;
    // Switching to the other panel is enough to reset the count; the chest panel is then opened
    // again to see its text redrawn.
    OpenPanel("ButtonTroublemaker");
    EXPECT_EQ(player_->ADChestDayCount, 0);
    OpenPanel("ButtonChest");
    EXPECT_EQ(TextOf(Chest("Chest1/Button/Reward/Text")), "刷新\n 0 / 30");
}

TEST_F(ChestPanel, TheDailyGiftAsksForFifteenBottlesThenWaitsThirtySeconds) {
    AnswerBottles(BottlesOk(15, 16));
    ASSERT_TRUE(ClickScrolled(Chest("Philanthropist/Button")));
    WatchVideo();
    EXPECT_EQ(BottleChanges(), std::vector<std::string>{"15"});
    EXPECT_EQ(player_->ADPhilanthropistDayCount, 1);
    EXPECT_EQ(control_->m_UData.MagicBottle, 16);
    EXPECT_EQ(TextOf(Chest("Philanthropist/Text")), "每日观看获得奖励：（1/10）");
    EXPECT_TRUE(log_.Has("ShowInformation:InformationTitle,恭喜您，获得魔法糖果：15个,2.000000"));

    // The cooldown runs from the end of the video.
    Seconds(1);
    EXPECT_FALSE(Shown(Chest("Philanthropist/Button/Reward/Image")));
    ASSERT_TRUE(ClickScrolled(Chest("Philanthropist/Button")));
    EXPECT_EQ(Errors(std::to_string(chests_->m_Gift.m_TimerShowAD - control_->GetTime()) + "秒后可观看"), 1);

    // Ten a day, whichever panel gave them.
    chests_->m_Gift.m_TimerShowAD = 0;
    player_->ADPhilanthropistDayCount = 10;
    Seconds(2.1);
    ASSERT_TRUE(ClickScrolled(Chest("Philanthropist/Button")));
    // The daily limit is answered with an ordinary notice, not an error toast, so Errors would not
    // count it.
    EXPECT_TRUE(log_.Has("ShowInformation:InformationTitle,谢谢您，请明天再来！,2.000000"));
    EXPECT_EQ(RewardedVideoStandIn::Overlay(), nullptr);
}

}  // namespace

namespace {

TEST_F(ChestPanel, TheSupporterPanelGivesTenBottlesAMinuteApartFromTheSameDailyCount) {
    PhilanthropistView* supporter = Find(Ui("PhilanthropistView"))->GetComponent<PhilanthropistView>();
    const std::string content = Ui("PhilanthropistView/View/Scroll View/Viewport/Content/");
    player_->ShowADCount = 3;
    player_->ReceiveADCount = 0;
    // Day 7, as the account replies below say.
    control_->m_UData.AccumulatedDays = 7;
    // The day matches AccumulatedDays; otherwise the 4 would belong to another day and the count
    // would start again at 0.
    player_->ADPhilanthropistDay = 7;
    player_->ADPhilanthropistDayCount = 4;
    supporter->Show(true);
    Seconds(0.3);
    EXPECT_EQ(TextOf(Ui("PhilanthropistView/View/Popup/Headline/Text")), "支持者");
    EXPECT_EQ(TextOf(content + "ADInfomation/Text"), "累计观看获得奖励：（3/5）");
    EXPECT_EQ(TextOf(content + "ADInfomation/Button/Reward/Text"), "+10");
    EXPECT_FLOAT_EQ(Find(content + "ADInfomation/Bar/Mask/Bar (Color)")->Transform().localScale.x, 3.0f / 5);
    EXPECT_EQ(TextOf(content + "Philanthropist/Text"), "每日观看获得奖励：（4/10）");
    EXPECT_EQ(TextOf(content + "Philanthropist/Button/Reward/Text"), "支持");

    AnswerBottles(BottlesOk(10, 11));
    ASSERT_TRUE(Click(content + "Philanthropist/Button"));
    WatchVideo();
    EXPECT_EQ(BottleChanges(), std::vector<std::string>{"10"});
    // The video raised both counters: the daily one from 4 to 5 and the cumulative one from 3 to
    // 4.
    EXPECT_EQ(player_->ADPhilanthropistDayCount, 5);
    EXPECT_EQ(TextOf(content + "ADInfomation/Text"), "累计观看获得奖励：（4/5）") << "the whole panel is redrawn";
    // More than 30 seconds are left even after the wait in WatchVideo, so this cooldown is longer
    // than the chest panel's.
    EXPECT_GT(supporter->m_Gift.m_TimerShowAD - control_->GetTime(), 30);
    EXPECT_EQ(chests_->m_Gift.m_TimerShowAD, 0) << "each panel keeps its own cooldown";

    // Five watched videos: the cumulative button pays the counter's ten bottles and redraws.
    player_->ShowADCount = 5;
    AnswerBottles(BottlesOk(10, 21));
    ASSERT_TRUE(Click(content + "ADInfomation/Button"));
    Seconds(0.3);
    EXPECT_EQ(BottleChanges(), (std::vector<std::string>{"10", "10"}));
    // The claim moves ReceiveADCount up to the 5 videos paid for, so the next goal shown is 10.
    EXPECT_EQ(player_->ReceiveADCount, 5);
    EXPECT_EQ(TextOf(content + "ADInfomation/Text"), "累计观看获得奖励：（5/10）");
}

}  // namespace
