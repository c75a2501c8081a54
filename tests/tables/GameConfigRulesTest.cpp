/*
 * Checks the hub's rules that turn table rows into answers and changes: unlock conditions, effects
 * and rewards. SwitchUnlockType says whether a condition holds and GetUnlockTypeValue reports its
 * progress, both from the player's saved records. SwitchEffectType writes to building rows,
 * monster records or the effect table, and returns whether the effect was accepted. ReceiveOther
 * pays a reward and reports through a callback. Tests set the records first and then call the hub,
 * so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CaseNames.h"
#include "engine/Log.h"
#include "tables/RulesFixture.h"

namespace {

class GameConfigRulesTest : public RulesFixture {};

using U = UnlockType;

// Each measured kind at its threshold, and one below it.
struct UnlockCase : wf::test::NamedCase {
    // The kind under test, passed unchanged to both the progress and the condition query.
    UnlockType type;
    // The building or chest id for kinds that look at one record, and 0 for kinds that count or
    // sum over the whole save.
    double primary1;
    // Serves as the threshold and as the exact progress that the setup must produce.
    double progress;
    // Brings the player's data to the threshold. It runs inside the test, on that test's own data,
    // and not when the table is built.
    std::function<void(SavedData&)> set;
};

// Captures by value, because the returned function runs long after these parameters are gone.
std::function<void(SavedData&)> Gold(CoinType type, double amount) {
    return [=](SavedData& d) { d.Coins.at(type) = amount; };
}

// Several setups add records that must not count. BuffsNum has three records of which two are
// bought, and BuildingLowestLevel puts one building at 3 and the others at 9, so a sum or a
// maximum would give a different number.
const UnlockCase kUnlockCases[] = {
    {{"CumulativeLogin"}, U::CumulativeLogin, 0, 7, [](SavedData&) {}},  // the account's day count is 7 below
    {{"GoldenSumCoin"}, U::GoldenSumCoin, 0, 5E+12, Gold(CoinType::GoldenCoinSum, 5E+12)},
    {{"BuildingTotalGetCoin"}, U::BuildingTotalGetCoin, 0, 5E+12, Gold(CoinType::GoldenCoinSum, 5E+12)},
    {{"ParadiseCoinNum"}, U::ParadiseCoinNum, 0, 17, Gold(CoinType::MagicCoinRound, 17)},
    {{"SecondProduceCoin"}, U::SecondProduceCoin, 0, 250, [](SavedData& d) { d.MonsterDatas.at(2000).AttSum = 250; }},
    // Without an equipment record the hero still attacks, as the statistics show it.
    {{"SecondProduceCoinWithoutEquipment"}, U::SecondProduceCoin, 0, 250, [](SavedData& d) { d.MonsterDatas.at(2000).AttSum = 250; d.CharacterDatas.Erase(2000); }},
    {{"ChristmaLevel"}, U::ChristmaLevel, 0, 2, [](SavedData& d) { d.BuffDatas.at(6402).S = d.BuffDatas.at(6403).S = InfoState::B; }},
    {{"BuyEggs"}, U::BuyEggs, 0, 2, [](SavedData& d) { d.BuffDatas.at(6501).S = d.BuffDatas.at(6518).S = InfoState::B; }},
    {{"KillMonstersGetCoin"}, U::KillMonstersGetCoin, 0, 40, [](SavedData& d) { d.ChallengeDatas.KN = 40; }},
    {{"BuildingLowestLevel"}, U::BuildingLowestLevel, 0, 3, [](SavedData& d) { for (auto& [id, b] : d.BuildingDatas) b.L = id == 1007 ? 3 : 9; }},
    {{"BuildingTotalLevelUp"}, U::BuildingTotalLevelUp, 0, 12, [](SavedData& d) { d.BuildingDatas.at(1001).L = 5; d.BuildingDatas.at(1020).L = 7; }},
    {{"BuffsNum"}, U::BuffsNum, 0, 2, [](SavedData& d) { d.BuffDatas.Insert(3001, {InfoState::B}); d.BuffDatas.Insert(3002, {InfoState::U}); d.BuffDatas.Insert(3003, {InfoState::B}); }},
    {{"ClickGoldenCookiesNum"}, U::ClickGoldenCookiesNum, 0, 77, [](SavedData& d) { d.DevilsEyeClickGoldenCookiesNum = 77; }},
    {{"MagicStartNum"}, U::MagicStartNum, 0, 3, [](SavedData& d) { d.MagicArrayNum = 3; }},
    {{"InheritsNum"}, U::InheritsNum, 0, 2, [](SavedData& d) { d.InheritDatas.at(7001).S = InfoState::B; d.InheritDatas.at(7002).S = InfoState::B; }},
    {{"BuildingLevelUp"}, U::BuildingLevelUp, 1005, 25, [](SavedData& d) { d.BuildingDatas.at(1005).L = 25; }},
    {{"QualityLevel"}, U::QualityLevel, 1002, 10, [](SavedData& d) { d.BuildingStatisticsDatas.at(1002).Q = 10; }},
    {{"ChestOpenNum1"}, U::ChestOpenNum1, 1, 4, [](SavedData& d) { d.Chests.at(1).C = 4; }},
    {{"ChestOpenNum2"}, U::ChestOpenNum2, 2, 2, [](SavedData& d) { d.Chests.at(2).C = 2; }},
    {{"ChestOpenNum3"}, U::ChestOpenNum3, 3, 6, [](SavedData& d) { d.Chests.at(3).C = 6; }},
    {{"ChestOpenNum4"}, U::ChestOpenNum4, 4, 9, [](SavedData& d) { d.Chests.at(4).C = 9; }},
    {{"ChestOpenNum5"}, U::ChestOpenNum5, 5, 1, [](SavedData& d) { d.Chests.at(5).C = 1; }},
    {{"BuildingLevelUp1001"}, U::BuildingLevelUp1001, 1001, 50, [](SavedData& d) { d.BuildingDatas.at(1001).L = 50; }},
    {{"BuildingLevelUp1010"}, U::BuildingLevelUp1010, 1010, 15, [](SavedData& d) { d.BuildingDatas.at(1010).L = 15; }},
    {{"BuildingLevelUp1020"}, U::BuildingLevelUp1020, 1020, 8, [](SavedData& d) { d.BuildingDatas.at(1020).L = 8; }},
    {{"AchievementsNum"}, U::AchievementsNum, 0, 2, [](SavedData& d) {
         // Reached (U) and claimed (B) achievements count and the locked one (N) does not, so
         // three records give 2.
         auto& group = d.AchievementDatas[U::CumulativeLogin];
         group.Insert(18010, {InfoState::U, RewardType::G});
         group.Insert(18011, {InfoState::B, RewardType::M});
         group.Insert(18012, {InfoState::N, RewardType::E});
     }},
};

// A fixture of its own, because GetParam() works only in tests that are instantiated with
// parameters.
class UnlockKinds : public RulesFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockKinds, AtAndBelowThreshold) {
    const UnlockCase& c = GetParam();
    c.set(Data());
    // Set for every case, though only CumulativeLogin compares with it; its threshold is the same
    // 7.
    Control().m_UData.AccumulatedDays = 7;
    // The id 20001 marks an achievement row, so GoldenSumCoin compares with the progress argument.
    // A recipe id would make it compare with primary1, which is 0 here, and the last check would
    // fail.
    EXPECT_EQ(Hub().GetUnlockTypeValue(20001, c.type, c.primary1, c.progress), c.progress);
    EXPECT_TRUE(Hub().SwitchUnlockType(20001, c.type, c.primary1, c.progress));
    // One more than the progress must fail. Even at 5E+12 the added 1 is not lost, since a double
    // holds whole numbers exactly up to about 9E+15.
    EXPECT_FALSE(Hub().SwitchUnlockType(20001, c.type, c.primary1, c.progress + 1));
}

INSTANTIATE_TEST_SUITE_P(GameConfigRulesTest, UnlockKinds, ::testing::ValuesIn(kUnlockCases), wf::test::CaseName());

TEST_F(GameConfigRulesTest, MissingRecords) {
    // No building record: the lowest level test holds and reads 100000.
    Data().BuildingDatas.clear();
    // The condition holds even for a threshold far above the 100000 that the progress query
    // reports, so with no buildings the two answers do not agree.
    EXPECT_TRUE(Hub().SwitchUnlockType(20201, U::BuildingLowestLevel, 0, 1E+9));
    EXPECT_EQ(Hub().GetUnlockTypeValue(20201, U::BuildingLowestLevel, 0, 1), 100000);

    // No chest record: progress 0, so only a threshold of 0 or less holds.
    Data().Chests.clear();
    EXPECT_EQ(Hub().GetUnlockTypeValue(1, U::ChestOpenNum2, 2, 1), 0);
    EXPECT_TRUE(Hub().SwitchUnlockType(1, U::ChestOpenNum2, 2, 0));
    EXPECT_FALSE(Hub().SwitchUnlockType(1, U::ChestOpenNum2, 2, 1));

    // No statistics record: quality fails even at 0.
    Data().BuildingStatisticsDatas.clear();
    // Unlike a missing chest, which counts as 0, a missing statistics record refuses the condition
    // outright.
    EXPECT_FALSE(Hub().SwitchUnlockType(1, U::QualityLevel, 1003, 0));

    wf::LogCapture log;
    // Building 1021 is not in the catalogue, and the miss is logged along with the progress of 0.
    EXPECT_EQ(Hub().GetUnlockTypeValue(1, U::BuildingLevelUp, 1021, 1), 0);
    EXPECT_TRUE(log.Has("Buildings:1021"));
}

TEST_F(GameConfigRulesTest, RecordConditions) {
    EXPECT_FALSE(Hub().SwitchUnlockType(4201, U::BuyInheritID, 7029, 1));
    Data().InheritDatas.at(7029).S = InfoState::U;
    // Being unlocked (U) is not enough for a node; only the bought state (B) satisfies the
    // condition.
    EXPECT_FALSE(Hub().SwitchUnlockType(4201, U::BuyInheritID, 7029, 1));
    Data().InheritDatas.at(7029).S = InfoState::B;
    EXPECT_TRUE(Hub().SwitchUnlockType(4201, U::BuyInheritID, 7029, 1));
    EXPECT_FALSE(Hub().SwitchUnlockType(4201, U::BuyInheritID, 7004, 1));

    // Here there is no record for the recipe at all, and that counts as not bought.
    EXPECT_FALSE(Hub().SwitchUnlockType(5134, U::BuyBuffID, 5133, 1));
    Data().BuffDatas.Insert(5133, {InfoState::U});
    EXPECT_FALSE(Hub().SwitchUnlockType(5134, U::BuyBuffID, 5133, 1));
    Data().BuffDatas.at(5133).S = InfoState::B;
    // The id arrives as a double and is truncated: 5133.9 means recipe 5133. Rounding would look
    // for 5134 and fail.
    EXPECT_TRUE(Hub().SwitchUnlockType(5134, U::BuyBuffID, 5133.9, 1));

    // An achievement is found under its kind; reached (U) holds, claimed (B) does not.
    ASSERT_EQ(Hub().m_AchievementsConfig.GetAchTypeByID(20601), U::QualityLevel);
    EXPECT_FALSE(Hub().SwitchUnlockType(1, U::BuyAchievementID, 20601, 0));
    Data().AchievementDatas[U::QualityLevel].Insert(20601, {InfoState::U, RewardType::G});
    EXPECT_TRUE(Hub().SwitchUnlockType(1, U::BuyAchievementID, 20601, 0));
    Data().AchievementDatas[U::QualityLevel].at(20601).S = InfoState::B;
    EXPECT_FALSE(Hub().SwitchUnlockType(1, U::BuyAchievementID, 20601, 0));
}

TEST_F(GameConfigRulesTest, FixedAndRefusedKinds) {
    wf::LogCapture log;
    // An empty condition holds, so such a row is unlocked at once, yet it has no progress to
    // report and asking for it is logged.
    EXPECT_TRUE(Hub().SwitchUnlockType(3001, U::Empty, 0, 0));
    EXPECT_EQ(Hub().GetUnlockTypeValue(3001, U::Empty, 0, 0), 0);
    EXPECT_TRUE(log.Has("unlockType:Empty"));
    // The threshold of -1 would pass any comparison with a progress of 0, so the false answer
    // shows a refusal and not a failed comparison.
    EXPECT_FALSE(Hub().SwitchUnlockType(6402, U::UnlockedFunction, 0, -1));
    EXPECT_EQ(Hub().GetUnlockTypeValue(6402, U::UnlockedFunction, 0, 0), 0);
    EXPECT_TRUE(log.Has("unlockType:UnlockedFunction"));

    // The last two values lie outside the enum, as a damaged table could hold them; they are
    // refused and logged like the separators.
    for (UnlockType type : {U::AchievementsStart, U::AchievementsEnd, U::BuyBiscuit, U::ClickGoldenCookiesSameTime,
                            static_cast<UnlockType>(77), static_cast<UnlockType>(-1)}) {
        log.Clear();
        const std::string line = "id:5,UnlockType:" + NameOf(type);
        EXPECT_FALSE(Hub().SwitchUnlockType(5, type, 0, -1));
        EXPECT_TRUE(log.Has(line)) << line;
        // Cleared between the two calls so that each has to write the line itself.
        log.Clear();
        EXPECT_EQ(Hub().GetUnlockTypeValue(5, type, 0, -1), 0);
        EXPECT_TRUE(log.Has(line)) << line;
    }
    // The record kinds have no progress.
    for (UnlockType type : {U::BuyInheritID, U::BuyBuffID, U::BuyAchievementID}) {
        log.Clear();
        EXPECT_EQ(Hub().GetUnlockTypeValue(5, type, 7001, 1), 0);
        EXPECT_TRUE(log.Has("id:5,UnlockType:" + NameOf(type)));
    }
}

TEST_F(GameConfigRulesTest, BuildingMultipliers) {
    BuildingInfo& building = *Hub().m_BuildingsConfig.GetBuildingInfosByID(1003);
    EXPECT_TRUE(Hub().SwitchEffectType(3011, EffectType::BuildingProduce, 1003, 2));
    EXPECT_TRUE(Hub().SwitchEffectType(3012, EffectType::BuildingProduce, 1003, 2));
    EXPECT_TRUE(Hub().SwitchEffectType(4001, EffectType::BuildingPrice, 1003, 0.93));
    EXPECT_TRUE(Hub().SwitchEffectType(4401, EffectType::MinerProduce, 1003, 5));
    EXPECT_TRUE(Hub().SwitchEffectType(4402, EffectType::MinerProduce, 1003, 6));
    // The two production effects multiply to 2 x 2 = 4.
    EXPECT_EQ(building.LevelPro, 4);
    EXPECT_EQ(building.BuyPro, 0.93);
    // Miner counts do not add up: 5 followed by 6 leaves 6, not 11.
    EXPECT_EQ(building.MinerCount, 6);

    wf::LogCapture log;
    // An effect on an unknown building is not accepted, and the missing id is logged.
    EXPECT_FALSE(Hub().SwitchEffectType(3011, EffectType::BuildingProduce, 1021, 2));
    EXPECT_TRUE(log.Has("m_BuildingInfos:1021"));
}

// Every form node names its attacker and form; the digit is rounded.
TEST_F(GameConfigRulesTest, FormNodesUnlockTheirForm) {
    // Counts the nodes whose form would come out wrong if the digit were cut off. In a double,
    // 2001.3 - 2001 is slightly below 0.3, so times ten it truncates to 2 instead of 3.
    int truncatedWrong = 0;
    for (int node = 7538; node <= 7573; ++node) {
        const InheritInfo& info = *Hub().m_InheritsConfig.GetInheritInfosByID(node);
        // Each attacker has six nodes in a row: node 7545 is 7 past the first, which gives
        // attacker 2002 and form 2.
        const int monster = 2001 + (node - 7538) / 6;
        const int form = (node - 7538) % 6 + 1;
        MonsterData& record = Data().MonsterDatas.at(monster);
        // Starts each node from a blank record, so the form found afterwards comes from this node
        // alone. The reset also clears the id, which is put back.
        record = MonsterData{};
        record.ID = monster;
        truncatedWrong += static_cast<int>((info.DataValue - std::floor(info.DataValue)) * 10) != form;
        EXPECT_TRUE(Hub().SwitchEffectType(node, info.EffectType, 0, info.DataValue)) << node;
        // Forms count from 1 in the node's value but from 0 in the record.
        EXPECT_EQ(record.Idx, form - 1) << node;
        EXPECT_EQ(record.S, InfoState::U) << node;
    }
    EXPECT_GT(truncatedWrong, 0);  // the fault rounding guards against is real

    // A lower form leaves a higher one as it is.
    MonsterData& ball = Data().MonsterDatas.at(2003);
    ball = MonsterData{InfoState::N, 0, 0, 0, 2003, 4};
    // Form 2 would be index 1, below the stored 4. The effect is still accepted, but it changes
    // neither the index nor the locked state.
    EXPECT_TRUE(Hub().SwitchEffectType(7550, EffectType::UnlockMonsterID, 0, 2003.2));
    EXPECT_EQ(ball.Idx, 4);
    EXPECT_EQ(ball.S, InfoState::N);

    wf::LogCapture log;
    EXPECT_FALSE(Hub().SwitchEffectType(1, EffectType::UnlockMonsterID, 0, 2009.1));
    EXPECT_TRUE(log.Has("Monsters:2009"));
    // Forms run from 1 to 6, so the digits 0 and 7 are out of range; a negative value and NaN name
    // no attacker either.
    for (double bad : {2001.0, 2001.7, -2001.1, std::nan("")}) {
        EXPECT_FALSE(Hub().SwitchEffectType(1, EffectType::UnlockMonsterID, 0, bad)) << bad;
    }
    // The loop above left attacker 2001 at its sixth form, index 5, and none of the bad values
    // touched it.
    EXPECT_EQ(Data().MonsterDatas.at(2001).Idx, 5);
}

TEST_F(GameConfigRulesTest, EmptyAndSeparatorEffects) {
    wf::LogCapture log;
    // An empty effect is not accepted but also not logged, since a row may simply have no second
    // effect.
    EXPECT_FALSE(Hub().SwitchEffectType(3001, EffectType::Empty, 0, 2));
    EXPECT_TRUE(log.Lines().empty());
    for (EffectType type : {EffectType::A001, EffectType::A002, EffectType::A003, EffectType::A004, EffectType::End,
                            static_cast<EffectType>(41)}) {
        EXPECT_FALSE(Hub().SwitchEffectType(3001, type, 0, 2));
        EXPECT_TRUE(log.Has("id:3001,effectType:" + NameOf(type)));
    }
}

TEST_F(GameConfigRulesTest, GoldSumComparesByRowKind) {
    Data().Coins.at(CoinType::GoldenCoinSum) = 500;
    // Recipe rows keep the amount in primary1, achievement rows in primary2.
    EXPECT_TRUE(Hub().SwitchUnlockType(5000, U::GoldenSumCoin, 500, 1E+9));
    EXPECT_FALSE(Hub().SwitchUnlockType(5000, U::GoldenSumCoin, 501, 0));
    EXPECT_TRUE(Hub().SwitchUnlockType(20001, U::GoldenSumCoin, 1E+9, 500));
    EXPECT_FALSE(Hub().SwitchUnlockType(20001, U::GoldenSumCoin, 0, 501));
    // Id 10000 still counts as a recipe row: with the other argument, 0, the condition would hold.
    EXPECT_FALSE(Hub().SwitchUnlockType(10000, U::GoldenSumCoin, 501, 0));
}

// Every type once: what the rule answers and what it does to the type's own entry.
TEST_F(GameConfigRulesTest, EffectTypesByGroup) {
    // Ignored and Refused both answer false and differ in the log line. Special is accepted but
    // leaves the type's own entry alone, Multiplied scales that entry and Set replaces it.
    enum Group { Ignored, Refused, Special, Multiplied, Set };
    auto groupOf = [](int t) {
        if (t == 0) return Ignored;
        if (t >= 2 && t <= 9) return Special;
        if (t >= 11 && t <= 29) return Multiplied;
        if (t >= 31 && t <= 38) return Set;
        // What remains are the types 1, 10, 30, 39, 40 and 41.
        return Refused;
    };
    for (int t = 0; t <= 41; ++t) {
        const auto type = static_cast<EffectType>(t);
        control_->Calc();
        // The 2 is written after Calc(), so every type starts from a known value whatever Calc()
        // leaves. Type 41 is past the end of the table and has no entry to write.
        if (t <= 40) control_->SetEffectDataValue(type, 0, 2);
        wf::LogCapture log;
        // Recipe 3001 and building 1003 exist; 2003.2 names a form of attacker 2003.
        const bool applied = Hub().SwitchEffectType(3001, type, 1003, t == 9 ? 2003.2 : 1.5);
        const Group group = groupOf(t);
        SCOPED_TRACE(NameOf(type));
        EXPECT_EQ(applied, group == Multiplied || group == Set || group == Special);
        if (t <= 40) {
            // From an entry of 2 and a value of 1.5, multiplying gives 3 and setting gives 1.5; an
            // untouched entry stays 2.
            const double expected = group == Multiplied ? 3 : group == Set ? 1.5 : 2;
            EXPECT_EQ(Effect(type), expected);
        }
        EXPECT_EQ(log.Has("id:3001,effectType:" + NameOf(type)), group == Refused);
    }
}

TEST_F(GameConfigRulesTest, LabelRuleWaitsForItsStratumAndGroup) {
    // Recipe 3016: the second label of building 1002 (stratum 2, group 2), x1.25.
    const BuffInfo* label = Hub().m_BuffsConfig.GetBuffInfosByID(3016);
    ASSERT_EQ(label->EffectType2, EffectType::BuildingProduceHierarchyLabel);
    ASSERT_EQ(label->stratum, 2);
    const BuildingInfo& building = *Hub().m_BuildingsConfig.GetBuildingInfosByID(1002);
    // Each call would multiply the label again, so the final 1.25 also proves that the three
    // earlier calls applied nothing.
    auto apply = [&] { return Hub().SwitchEffectType(3016, label->EffectType2, 1002, label->targetVal2); };

    // A label that is still waiting counts as accepted, so the return value does not tell whether
    // the multiplier changed.
    EXPECT_TRUE(apply());
    EXPECT_EQ(building.HierarchyLabelPro, 1);
    control_->SetEffectDataValue(EffectType::HierarchyLabel, 0, label->stratum);
    // The stratum is reached but the group is one short; the next step turns this round, so each
    // half of the condition is tested alone.
    control_->SetEffectDataValue(EffectType::HierarchyLabelBuilding, 0, label->group - 1);
    EXPECT_TRUE(apply());
    EXPECT_EQ(building.HierarchyLabelPro, 1);
    control_->SetEffectDataValue(EffectType::HierarchyLabel, 0, label->stratum - 1);
    control_->SetEffectDataValue(EffectType::HierarchyLabelBuilding, 0, label->group);
    EXPECT_TRUE(apply());
    EXPECT_EQ(building.HierarchyLabelPro, 1);
    control_->SetEffectDataValue(EffectType::HierarchyLabel, 0, label->stratum);
    EXPECT_TRUE(apply());
    EXPECT_EQ(building.HierarchyLabelPro, 1.25);
}

TEST_F(GameConfigRulesTest, SpecialNodeEffects) {
    // Applies a node with its own effect type and value from the catalogue, the way a row reaches
    // the rule.
    auto node = [&](int id) {
        const InheritInfo& info = *Hub().m_InheritsConfig.GetInheritInfosByID(id);
        return Hub().SwitchEffectType(id, info.EffectType, 0, info.DataValue);
    };
    // Effect 6 counts the unlocked magic balls, never the hero.
    Data().MonsterDatas.at(2002).S = InfoState::U;
    Data().MonsterDatas.at(2005).S = InfoState::U;
    EXPECT_TRUE(node(7129));
    EXPECT_TRUE(node(7130));
    EXPECT_DOUBLE_EQ(Effect(EffectType::MonsterProduce), 1.2);

    // Effect 7 adds 0.1 whatever the node's value says.
    for (int id : {7099, 7100, 7101, 7102, 7103, 7253}) EXPECT_TRUE(node(id));
    EXPECT_DOUBLE_EQ(Effect(EffectType::GlitterVeilInterruption), 0.6);

    // Effect 8 after the offline-time chain; a chain node applied later would win.
    EXPECT_TRUE(node(7028));
    EXPECT_TRUE(node(7031));
    EXPECT_EQ(Effect(EffectType::OfflineRevenuePro), 0.3 * 1.14286);
    EXPECT_EQ(Effect(EffectType::OfflineRevenueBestSecondTime), 97200);
    EXPECT_EQ(Effect(EffectType::CoordinationTotalPricePro), 0.98);
    // Node 7025 sets the time outright, so applying it last drops the 97200 to 54000. The chain
    // must therefore come before the effect that builds on it.
    EXPECT_TRUE(node(7025));
    EXPECT_EQ(Effect(EffectType::OfflineRevenueBestSecondTime), 54000);
}

TEST_F(GameConfigRulesTest, RewardsPayOrRefuse) {
    wf::LogCapture log;
    int calls = 0;
    bool paid = false;
    // Captures the counters by reference, so calls shows both that the callback ran and how often.
    const CallbackFun5 done = [&](bool ret, const std::string&, int) {
        ++calls;
        paid = ret;
    };
    // Two types that cannot be paid here and two amounts that are not positive. Each is refused
    // with a log line, without a callback and without a change to the gold.
    for (auto [type, value] : {std::pair{RewardType::E, 5}, {static_cast<RewardType>(7), 5}, {RewardType::G, 0},
                               {RewardType::M, -10}}) {
        EXPECT_FALSE(Hub().ReceiveOther(type, value, done));
        EXPECT_TRUE(log.Has("RewardType:" + NameOf(type) + ",Value:" + std::to_string(value)));
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Data().Coins.at(CoinType::GoldenCoin), 0);

    // Gold: five troublemakers' worth, paid at once.
    const double boss = Hub().m_MonstersConfig.GetBossCoins(0, false);
    const bool granted = Hub().ReceiveOther(RewardType::G, 5, done);
    // The expectations follow the computed worth of a troublemaker. If that is 0, nothing is paid,
    // the reward is refused and the callback stays silent.
    EXPECT_EQ(granted, boss > 0);
    EXPECT_EQ(Data().Coins.at(CoinType::GoldenCoin), granted ? boss * 5 : 0);
    EXPECT_EQ(calls, granted ? 1 : 0);
    EXPECT_EQ(paid, granted);

    // Bottles: nothing is paid before the server answers, and a failed answer pays nothing.
    calls = 0;
    Hub().ReceiveOther(RewardType::M, 10, done);
    // ReceiveOther has returned, but the callback has not run: a caller must wait for it before
    // showing bottles as paid.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Hub().ReceiveAnswer(false, "timeout", 10));
}

}  // namespace
