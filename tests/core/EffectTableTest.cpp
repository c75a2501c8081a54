// The effect table of UserControl (accessors and the rebuild Calc) and the
// typed queries over the player records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/EventBus.h"
#include "engine/Log.h"
#include "tests/core/SpineFixture.h"

using EffectTableTest = SpineFixture;

namespace {
// The most negative finite double, written out as a literal. The first test checks that it equals
// numeric_limits<double>::lowest(), so later checks may use it as the answer for a type that has
// no entry.
constexpr double kLowest = -1.7976931348623157e308;

// Takes the effect type as a plain number, so that the checks can walk through the table by index
// from 0 to 40.
double Value(const UserControl& c, int type) { return c.GetEffectDataValue(static_cast<EffectType>(type)); }
}  // namespace

// No player is made here, so the effect table is still empty. A read then answers with the lowest
// double and logs the type, and a write logs its arguments without creating an entry, which the
// last line confirms.
TEST_F(EffectTableTest, BeforeTheAccountReplyReadsAreLowestAndWritesOnlyLog) {
    ASSERT_EQ(std::numeric_limits<double>::lowest(), kLowest);
    int events = 0;
    auto sub = wf::EventBus::Shared().Subscribe("BuffTotalPriceChange", [&](std::string_view) { ++events; });
    wf::LogCapture log;
    EXPECT_EQ(control_->GetEffectDataValue(EffectType::OfflineRevenuePro), kLowest);
    EXPECT_TRUE(log.Has("EffectType:OfflineRevenuePro"));
    control_->SetEffectDataValue(EffectType::HierarchyLabel, 7001, 2.5);
    control_->MultEffectDataValue(EffectType::TotalProducePro, 3001, 1.5);
    EXPECT_TRUE(log.Has("EffectType:HierarchyLabel,id:7001,data:2.5"));
    EXPECT_TRUE(log.Has("EffectType:TotalProducePro,id:3001,data:1.5"));
    // MultEffectDataValue announces a change when the table is filled, as AccessorsAndTheirEvent
    // shows. Zero events here therefore means that the event depends on the entry being there.
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(control_->m_EffectDataValue.empty());
}

// Every writer on a type without an entry: one information line, no change, no event.
TEST_F(EffectTableTest, WritersOnAMissingTypeWriteOneInformationLine) {
    using Writer = void (*)(UserControl&, EffectType, int, double);
    // Lambdas without a capture convert to the plain function pointer Writer, which lets three
    // different member functions share one table of cases.
    const Writer set = [](UserControl& c, EffectType t, int id, double d) { c.SetEffectDataValue(t, id, d); };
    const Writer add = [](UserControl& c, EffectType t, int id, double d) { c.AddEffectDataValue(t, id, d); };
    const Writer mult = [](UserControl& c, EffectType t, int id, double d) { c.MultEffectDataValue(t, id, d); };
    struct Case {
        const char* name;
        Writer write;
        EffectType type;
        int id;
        double data;
        const char* line;
    };
    // The expected lines also fix how a double is printed: 5 has no decimals, 0.05 stays as it is,
    // and 1e15 becomes 1E+15.
    const Case cases[] = {
        {"set", set, EffectType::MinerInitLevel, 7123, 5,
         "EffectType:MinerInitLevel,id:7123,data:5"},
        {"add", add, EffectType::MonsterProduce, 7129, 0.05,
         "EffectType:MonsterProduce,id:7129,data:0.05"},
        {"mult", mult, EffectType::OfflineRevenuePro, 7031, 1.14286,
         "EffectType:OfflineRevenuePro,id:7031,data:1.14286"},
        {"mult, a large factor", mult, EffectType::OmnipotentMiner, 3004, 1e15,
         "EffectType:OmnipotentMiner,id:3004,data:1E+15"},
    };
    int events = 0;
    auto sub = wf::EventBus::Shared().Subscribe("BuffTotalPriceChange", [&](std::string_view) { ++events; });
    for (const Case& c : cases) {
        // A new capture for each case, so that the count of one line covers this single call and
        // not the calls before it.
        wf::LogCapture log;
        c.write(*control_, c.type, c.id, c.data);
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_EQ(log.Lines()[0].level, wf::LogLevel::Info) << c.name;
        EXPECT_EQ(log.Lines()[0].text, c.line) << c.name;
    }
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(control_->m_EffectDataValue.empty());

    // The debug query on a missing type reports at the Error level, while the writers above report
    // the same situation as Info.
    wf::LogCapture log;
    control_->DebugEffectDataValue(EffectType::End);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, wf::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "EffectType:End");
}

TEST_F(EffectTableTest, AccessorsAndTheirEvent) {
    control_->InitEffectDataValue();
    // The table has an entry for each value from 0 to 40. End is the last key and has an entry of
    // its own, so it can be read and written like the others.
    ASSERT_EQ(control_->m_EffectDataValue.size(), 41u);
    EXPECT_EQ(control_->m_EffectDataValue.KeyAt(40), EffectType::End);
    int events = 0;
    auto sub = wf::EventBus::Shared().Subscribe("BuffTotalPriceChange", [&](std::string_view) { ++events; });

    control_->SetEffectDataValue(EffectType::TotalPricePro, 1, 2);
    control_->AddEffectDataValue(EffectType::TotalPricePro, 1, 0.5);
    EXPECT_EQ(events, 0);
    // Only the multiplication raises the event; the Set and Add calls above stayed silent. The
    // second call changes nothing, as its factor is 1, and still counts, which gives two events.
    control_->MultEffectDataValue(EffectType::TotalPricePro, 1, 4);
    control_->MultEffectDataValue(EffectType::A001, 1, 1);  // any type, also a factor of 1
    EXPECT_EQ(events, 2);
    // Set 2, add 0.5, times 4 gives 10. These values are exact in binary, so a plain comparison is
    // enough.
    EXPECT_EQ(control_->GetEffectDataValue(EffectType::TotalPricePro), 10);

    wf::LogCapture log;
    control_->DebugEffectDataValue(EffectType::TotalPricePro);
    EXPECT_TRUE(log.Has("EffectType:TotalPricePro,Data:10"));
}

// Plants false values in the effect table and in the building fields, then checks that Calc
// rebuilds them to their starting values when no purchase contributes anything.
TEST_F(EffectTableTest, CalcOnAPlayerWithNothingBought) {
    SavedData& data = NewPlayer();
    // A level above zero keeps the rule for the miner's starting level out of this test. The check
    // at the end of each run shows that Calc leaves the level alone.
    data.BuildingDatas.at(1001).L = 3;
    control_->InitEffectDataValue();
    // Markers keep whatever they hold; everything else is rebuilt.
    for (int t : {0, 1, 10, 30, 39, 40}) control_->SetEffectDataValue(static_cast<EffectType>(t), 0, t + 0.25);
    // These four types are not markers, so the 99 must be gone after Calc: type 5 returns to 0,
    // type 14 to 1, type 33 to 0 and type 37 to 10800.
    for (int t : {5, 14, 33, 37}) control_->SetEffectDataValue(static_cast<EffectType>(t), 0, 99);
    // The loop variable is a reference, so the 3 is written into the hub's own building records.
    // Calc has to put the three multipliers back to 1 and the miner count back to 0.
    for (auto& [id, info] : hub_->m_BuildingsConfig.GetBuildingInfos()) {
        info.LevelPro = 3;
        info.BuyPro = 3;
        info.HierarchyLabelPro = 3;
        info.MinerCount = 3;
    }

    // The second run starts from the results of the first. It would fail if Calc added to or
    // multiplied what it finds instead of starting again.
    for (int run = 0; run < 2; ++run) {
        wf::LogCapture log;
        control_->Calc();
        EXPECT_TRUE(log.Has("Calc"));
        for (int t = 0; t <= 40; ++t) {
            // Later lines override earlier ones, so their order matters. Type 28 lies in the range
            // 11 to 29, where the start value is 1, and must be set to 0.3 after that line. Types
            // that no line names are expected to be 0.
            double expected = 0;
            if (t == 0 || t == 1 || t == 10 || t == 30 || t == 39 || t == 40) expected = t + 0.25;
            if (t >= 11 && t <= 29) expected = 1;
            if (t == 28) expected = 0.3;
            if (t == 37) expected = 10800;
            EXPECT_EQ(Value(*control_, t), expected) << "type " << t << ", run " << run;
        }
        for (const auto& [id, info] : hub_->m_BuildingsConfig.GetBuildingInfos()) {
            EXPECT_EQ(info.LevelPro, 1) << id;
            EXPECT_EQ(info.BuyPro, 1) << id;
            EXPECT_EQ(info.HierarchyLabelPro, 1) << id;
            EXPECT_EQ(info.MinerCount, 0) << id;
        }
        EXPECT_EQ(data.BuildingDatas.at(1001).L, 3);
    }
}

TEST_F(EffectTableTest, CalcStartsTheMinerAtItsNodeLevelOnlyFromZero) {
    SavedData& data = NewPlayer();
    control_->InitEffectDataValue();
    // Node 7123 sets MinerInitLevel to 5 once the hub's effect rule writes set-kind effects.
    data.InheritDatas.at(7123).S = InfoState::B;
    // The hub's rule is asked at run time whether it handles this effect, so the expected level
    // follows its answer: 5 if it does, 0 if it does not.
    const int start = hub_->SwitchEffectType(0, EffectType::MinerInitLevel, 0, 0) ? 5 : 0;
    struct Case {
        int level;
        int expected;
    };
    // Level 0 may be raised to the node's value. Level 3 stays 3 even when the node offers 5, so
    // the node gives a starting point and not a minimum.
    for (const Case c : {Case{0, start}, Case{3, 3}}) {
        data.BuildingDatas.at(1001).L = c.level;
        control_->Calc();
        EXPECT_EQ(data.BuildingDatas.at(1001).L, c.expected) << c.level;
    }
    // Without a record for building 1001 the step is skipped.
    data.BuildingDatas.Erase(1001);
    // Calc must get through without the record and must not bring it back either.
    control_->Calc();
    EXPECT_FALSE(data.BuildingDatas.Contains(1001));
}

// Nodes come before recipes: the label rule of a bought recipe needs the label
// thresholds (effects 32 and 33) that bought nodes set, and label multipliers
// left from before the rebuild are discarded.
TEST_F(EffectTableTest, CalcAppliesTheNodesBeforeTheRecipes) {
    SavedData& data = NewPlayer();
    control_->InitEffectDataValue();
    // Recipe 3016: building 1002 x2, and its stratum-2, group-2 label x1.25.
    data.BuffDatas.at(3016).S = InfoState::B;
    // A reference into the hub's table, so the checks in the loop read what Calc has just written,
    // without a new lookup.
    BuildingInfo& building = *hub_->m_BuildingsConfig.GetBuildingInfosByID(1002);
    struct Case {
        const char* name;
        std::vector<int> nodes;  // bought rebirth nodes
        double label;            // HierarchyLabelPro of building 1002 after Calc
    };
    // Node 7042 supplies the stratum threshold and node 7056 the group threshold. With only one of
    // them the label multiplier stays at 1; both together let the recipe's 1.25 through.
    const Case cases[] = {
        {"no label node", {}, 1},
        {"stratum 2 only", {7042}, 1},
        {"group 2 only", {7056}, 1},
        {"stratum 2 and group 2", {7042, 7056}, 1.25},
    };
    for (const Case& c : cases) {
        // All nodes are taken back first, so that each case owns exactly the nodes it lists and
        // nothing from the case before.
        for (auto& [id, node] : data.InheritDatas) node.S = InfoState::N;
        for (int id : c.nodes) data.InheritDatas.at(id).S = InfoState::B;
        // Leftovers that must not enter the result: without a reset the label would become 3 x
        // 1.25 = 3.75 and the level multiplier 3 x 2 = 6, instead of 1.25 and 2.
        building.HierarchyLabelPro = 3;
        building.LevelPro = 3;
        for (int run = 0; run < 2; ++run) {
            control_->Calc();
            EXPECT_EQ(building.HierarchyLabelPro, c.label) << c.name << ", run " << run;
            EXPECT_EQ(building.LevelPro, 2) << c.name << ", run " << run;
        }
    }
    // These read the table as the last case left it, with both nodes bought. Another case placed
    // at the end would change what is expected here.
    EXPECT_EQ(Value(*control_, 32), 2);
    EXPECT_EQ(Value(*control_, 33), 2);
}

// One player goes through all the queries in turn, and later steps rely on earlier ones: records
// are changed along the way, the log is cleared once, and the building records are removed only at
// the end.
TEST_F(EffectTableTest, RecordQueries) {
    SavedData& data = NewPlayer();
    wf::LogCapture log;

    EXPECT_EQ(control_->GetBuildingsMinLevel(0), 0);
    data.BuildingDatas.at(1001).L = 12;
    data.BuildingDatas.at(1005).L = 3;
    data.BuildingDatas.at(1005).CO = 4.5;
    // Only the two buildings given a level count as unlocked, and their levels add up to 12 + 3 =
    // 15.
    EXPECT_EQ(control_->GetBuildingDatasUlockCount(), 2);
    EXPECT_EQ(control_->GetBuildingLevelSum(), 15);
    EXPECT_EQ(control_->GetBuildingLevelMiner(), 12);
    EXPECT_EQ(control_->GetBuildingsProduce(1005), 4.5);
    // An id without a record produces 0 and leaves a line with the id in the log.
    EXPECT_EQ(control_->GetBuildingsProduce(999), 0);
    EXPECT_TRUE(log.Has("Buildings:999"));
    // The query returns a pointer to the stored record and not to a copy, so a write through it
    // changes the player.
    EXPECT_EQ(control_->GetBuildingInfoDataByID(1005), data.BuildingDatas.Find(1005));

    data.BuffDatas.at(4501).S = InfoState::B;
    data.BuffDatas.at(4514).S = InfoState::B;
    data.BuffDatas.at(4505).S = InfoState::U;
    // Two of the three recipes are in state B. The one in state U is not counted here, nor in the
    // unlock count below.
    EXPECT_EQ(control_->GetBuildingsByCandle(), 2);
    EXPECT_EQ(control_->GetBuffDatasUlockCount(), 2);
    EXPECT_TRUE(control_->CheckBuffBuy(4501));
    EXPECT_FALSE(control_->CheckBuffBuy(4505));
    // True for a recipe that is still in its first state, and false for U and B. The last of these
    // checks uses an id without a record, which also gives false, so false does not prove that the
    // recipe exists.
    EXPECT_TRUE(control_->CheckBuffNotUnlocked(4502));
    EXPECT_FALSE(control_->CheckBuffNotUnlocked(4505));
    EXPECT_FALSE(control_->CheckBuffNotUnlocked(4501));
    EXPECT_FALSE(control_->CheckBuffNotUnlocked(1));
    // Earlier queries have logged, so the log is emptied before the check that a failed recipe
    // lookup is silent. The other lookups by id in this test write a line when they find nothing.
    log.Clear();
    EXPECT_EQ(control_->GetBuffDatasByID(0), nullptr);
    EXPECT_EQ(control_->GetBuffDatasByID(1), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    // Kind and id are taken by position, so the test does not depend on which achievement the
    // table begins with.
    const UnlockType kind = data.AchievementDatas.KeyAt(0);
    const int first = data.AchievementDatas.ValueAt(0).KeyAt(0);
    data.AchievementDatas.ValueAt(0).ValueAt(0).S = InfoState::U;
    data.AchievementDatas.ValueAt(1).ValueAt(0).S = InfoState::B;
    // For achievements both U and B count as unlocked, unlike recipes and rebirth nodes, where U
    // is left out.
    EXPECT_EQ(control_->GetAchievementDatasUlockCount(), 2);
    EXPECT_EQ(control_->GetAchievementDatasByID(kind, first)->S, InfoState::U);
    EXPECT_EQ(control_->GetAchievementDatasByID(kind, 5), nullptr);
    EXPECT_TRUE(log.Has("id:5"));
    EXPECT_EQ(control_->GetAchievementDatasByType(UnlockType::UnlockedFunction), nullptr);
    EXPECT_TRUE(log.Has("type:UnlockedFunction"));

    // Puts all nodes into one known state, so that the count of 1 below comes from node 7001
    // alone; node 7002 in state U is not counted.
    for (auto& [id, node] : data.InheritDatas) node.S = InfoState::N;
    data.InheritDatas.at(7001).S = InfoState::B;
    data.InheritDatas.at(7002).S = InfoState::U;
    EXPECT_EQ(control_->GetInheritDatasUlockCount(), 1);
    EXPECT_TRUE(control_->CheckInheritBuy(7001));
    EXPECT_FALSE(control_->CheckInheritBuy(7002));
    EXPECT_FALSE(control_->CheckInheritBuy(9999));
    EXPECT_EQ(control_->GetInheritDatasByID(9999), nullptr);
    EXPECT_TRUE(log.Has("InheritDatas:9999"));

    EXPECT_EQ(control_->GetMonsterDataByID(2000)->S, InfoState::U);
    EXPECT_EQ(control_->GetMonsterDataByID(1), nullptr);
    EXPECT_EQ(control_->GetCharacterDatasByID(1), nullptr);
    EXPECT_EQ(control_->GetChestDatasByID(7), nullptr);
    EXPECT_EQ(control_->GetChestsByID(6), nullptr);
    for (const char* line : {"Monsters:1", "CharacterDatas:1", "ChestDatas:7", "Chests:6"}) {
        EXPECT_TRUE(log.Has(line)) << line;
    }
    control_->SetChestsByID(2);
    control_->SetChestsByID(9);
    EXPECT_EQ(control_->GetChestsByID(2)->C, 1);

    // The result is the cube root of the coins ever earned, in units of 1e12: 8e12 gives 8, and
    // its root is 2. A root can be off in the last digits, hence the tolerance.
    data.GoldenCoinHistory = 8e12;
    EXPECT_NEAR(control_->GetSumMagicCoin(), 2, 1e-12);
    data.GoldenCoinHistory = 0;
    EXPECT_EQ(control_->GetSumMagicCoin(), 0);
    // The root is 1.5, and this query returns only the part after the whole number, 0.5.
    data.GoldenCoinHistory = 3.375e12;  // 1.5 cubed
    EXPECT_NEAR(control_->GetSumMagicCoinExp(), 0.5, 1e-12);

    data.BuildingDatas.clear();
    // With no records left the minimum search has nothing to compare and returns 100000, so a
    // caller must not take that number for a real level.
    EXPECT_EQ(control_->GetBuildingsMinLevel(1001), 100000);
    EXPECT_EQ(control_->GetBuildingLevelMiner(), 0);
}

// No player is installed here. Each kind of answer has its empty form: an empty map, 0, false or a
// null pointer.
TEST_F(EffectTableTest, QueriesWithoutAPlayerAnswerAsForEmptyRecords) {
    EXPECT_TRUE(control_->GetBuildingDatas().empty());
    EXPECT_EQ(control_->GetBuildingLevelSum(), 0);
    EXPECT_FALSE(control_->CheckInheritBuy(7001));
    EXPECT_EQ(control_->GetMonsterDataByID(2000), nullptr);
    EXPECT_EQ(control_->GetSumMagicCoin(), 0);
    // What a caller writes into the stand-in map does not stay.
    control_->GetBuffDatas().Insert(3001, BuffData{InfoState::B});
    // This would be true if the entry inserted above had been kept.
    EXPECT_FALSE(control_->CheckBuffBuy(3001));
}

TEST_F(EffectTableTest, TheDayNumberIsTheAccountsOnceTheControllerExists) {
    EXPECT_EQ(ToolsManager::GetDayOfYear(), 1);
    control_->m_UData.AccumulatedDays = 37;
    // The static call reads the controller's account data each time, so the new number shows at
    // once.
    EXPECT_EQ(ToolsManager::GetDayOfYear(), 37);
}
