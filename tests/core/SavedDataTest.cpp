/*
 * Pins the rules the player record and its parts keep by themselves, with no JSON involved:
 * defaults, spending, buff stamps, the challenge reset and the character slots. The tests build
 * their own records and share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/state/RecordMembers.h"
#include "core/state/SavedData.h"

TEST(SavedData, NewRecordHoldsItsDefaults) {
    SavedData s;
    // Checked at compile time: a change in the number of listed members stops the build until this
    // figure follows.
    static_assert(JsonCodec::MemberCount<SavedData> == 67);
    EXPECT_EQ(s.SettingsLanguage, -1);
    EXPECT_EQ(s.SettingsMusicVolume, 100);
    EXPECT_EQ(s.SettingsDevilsEyeVolume, 100);
    EXPECT_EQ(s.IsGameState, GameState::Empty);
    EXPECT_EQ(s.ChallengeDatas, (ChallengeData{1, true, true, 0, 1}));
    EXPECT_TRUE(s.Coins.empty());
    EXPECT_EQ(UserInfo{}.AccumulatedDays, 1);
    EXPECT_EQ(UserInfo{}.DailyRewardsCount, 1);
}

TEST(SavedData, DelMagicCoinCurrentSpendsOnlyWhatTheBalanceHolds) {
    struct Case {
        double balance, amount;
        bool paid;
        double after;
    };
    // A spend goes through when 0 <= amount <= balance. Otherwise it is refused whole: 10.5 from
    // 10 leaves 10, not 0, and NaN leaves the balance untouched.
    const Case cases[] = {
        {10, 4, true, 6},  {10, 10, true, 0},         {10, 10.5, false, 10},
        {10, 0, true, 10}, {10, -5, false, 10},       {10, std::nan(""), false, 10},
        {0, 0, true, 0},   {1e15, 1e15, true, 0},
    };
    for (const auto& c : cases) {
        SavedData s;
        s.MagicCoinCurrent = c.balance;
        EXPECT_EQ(s.DelMagicCoinCurrent(c.amount), c.paid) << c.balance << " - " << c.amount;
        EXPECT_EQ(s.MagicCoinCurrent, c.after) << c.balance << " - " << c.amount;
    }
}

TEST(SavedData, BuffNumStampsAreSetOnceAndComparedWithTheRebirthCount) {
    SavedData s;
    EXPECT_TRUE(s.CheckBuffNum(70781));  // no stamp
    s.SetBuffNum(70781, -1);
    s.SetBuffNum(70781, 5);  // an existing stamp is kept
    EXPECT_EQ(*s.BuffNum.Find(70781), -1);
    EXPECT_TRUE(s.CheckBuffNum(70781));

    s.MagicArrayNum = 3;
    s.BuffNum[70782] = 3;  // dropped in this cycle
    EXPECT_FALSE(s.CheckBuffNum(70782));
    s.MagicArrayNum = 4;
    EXPECT_TRUE(s.CheckBuffNum(70782));
}

TEST(ChallengeData, ResetKeepsTheHighestLevel) {
    ChallengeData c{57, false, false, 900, 64};
    c.Reset();
    EXPECT_EQ(c, (ChallengeData{1, true, true, 0, 64}));
}

TEST(CharacterData, SlotsOutsideTheSixReadSlotZeroAndChangeNothing) {
    CharacterData c;
    c.L0 = 7;
    c.C0 = 1.5;
    c.SetLevel(3);
    c.SetCount(5, 2.5);
    c.DelCount(5, 1.0);
    c.SetLevel(6);
    c.SetCount(-1, 9);
    EXPECT_EQ(c.GetLevel(3), 1);
    // 2.5 - 1.0 gives 1.5, the same as slot zero, so only the whole-record comparison below proves
    // that slot 5 itself was written.
    EXPECT_EQ(c.GetCount(5), 1.5);
    EXPECT_EQ(c.GetLevel(9), 7);
    EXPECT_EQ(c.GetCount(-1), 1.5);
    CharacterData expected;
    expected.L0 = 7;
    expected.C0 = 1.5;
    expected.L3 = 1;
    expected.C5 = 1.5;
    EXPECT_EQ(c, expected);
}
