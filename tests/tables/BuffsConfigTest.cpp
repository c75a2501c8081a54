// The recipe catalogue: the filed rows and their two orders, the lookups, the
// unlock pass with its group stop, prices, effects, labels and SetState.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "RecordingViewPort.h"
#include "TestContext.h"
#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

namespace {

// The filled catalogue is shared by the whole suite and read through const accessors, while the
// records, the recorded screen calls and the unlock inputs belong to the fixture object, which
// gtest builds anew for each test. A test can therefore change any record state without affecting
// the next one.
class BuffsConfigTest : public ::testing::Test {
protected:
    // Filing 1244 rows once per suite is enough because the tests only read them. s_Config is a
    // plain pointer to the hub obtained from s_Context, so the teardown clears both together.
    static void SetUpTestSuite() {
        s_Context = std::make_unique<wf::test::TestContext>();
        s_Config = &s_Context->NewHub(false);
        s_Config->m_BuffsConfig.Init();
    }
    static void TearDownTestSuite() {
        s_Context.reset();
        s_Config = nullptr;
    }

    void SetUp() override {
        context_.UseHub(s_Config);
        // The player's records, one per row in grouped order, as a new player has them.
        for (const auto& [key, group] : Buffs().GetBuffInfos()) {
            // A default BuffData is in state N, so every row starts locked. Tests that need a
            // bought or unlocked row set it afterwards.
            for (const auto& [id, info] : group) records.Insert(id, BuffData{});
        }
    }

    static const BuffsConfig& Buffs() { return s_Config->m_BuffsConfig; }
    static const BuffInfo& Row(int id) { return *Buffs().GetBuffInfosByID(id); }

    // Stands in for the hub's unlock rule, for the condition kinds the rows use.
    bool Holds(int, UnlockType type, double primaryID, double primaryVal) {
        // The rule passes its subject id as a double; it is cast back to serve as a key for nodes,
        // records and levels.
        const int subject = static_cast<int>(primaryID);
        switch (type) {
            case UnlockType::BuildingTotalLevelUp: return levelSum >= primaryVal;
            case UnlockType::BuildingTotalGetCoin: return gold >= primaryVal;
            case UnlockType::BuyInheritID: return nodes.count(subject) > 0;
            // Reads the same records that the pass is changing. A row that was just unlocked is U,
            // not B, so it does not satisfy a follower's condition until a test marks it as
            // bought.
            case UnlockType::BuyBuffID: return State(subject) == InfoState::B;
            default: break;
        }
        // The per-building kinds are tested as one enum range, which relies on the constants from
        // 1001 to 1020 standing together. A building that no test has set gets level 0 from
        // operator[].
        if (type == UnlockType::BuildingLevelUp ||
            (type >= UnlockType::BuildingLevelUp1001 && type <= UnlockType::BuildingLevelUp1020)) {
            return levels[subject] >= primaryVal;
        }
        // Other kinds, such as AchievementsNum, never hold here, so their groups add nothing to
        // the counts the tests expect. Empty also ends here, so the pass must skip unused
        // condition slots itself, or rows with a single condition would never unlock.
        return false;
    }
    // Runs one pass over the fixture's records and returns how many rows it moved from N to U.
    int Pass() {
        return Buffs().CheckBuffUnlock(records, [this](int id, UnlockType t, double p1, double p2) {
            return Holds(id, t, p1, p2);
        });
    }
    // Needs an existing record: Find gives a pointer that is dereferenced unchecked, so do not ask
    // for a row after erasing its record.
    InfoState State(int id) { return records.Find(id)->S; }
    void Set(int id, InfoState s) { records.Find(id)->S = s; }

    static inline std::unique_ptr<wf::test::TestContext> s_Context;
    static GameConfig* s_Config;
    wf::test::TestContext context_;
    wf::OrderedMap<int, BuffData> records;
    // The screen: the recipes the state changes sent to the recipe shop, in order.
    RecordingViewPort views;
    // Keeps the order of the calls and ignores other screen calls. The argument text must begin
    // with the recipe id, as std::stoi throws otherwise.
    std::vector<int> Shopped() const {
        std::vector<int> ids;
        for (const auto& call : views.calls) {
            if (call.name == "AddBuffs") ids.push_back(std::stoi(call.args));
        }
        return ids;
    }
    double levelSum = 0;
    double gold = 0;
    std::set<int> nodes;
    std::map<int, int> levels;
};

GameConfig* BuffsConfigTest::s_Config = nullptr;

// Both ends of a range are included, so {6001, 6003} gives three ids.
std::set<int> Ids(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> ids;
    for (auto [lo, hi] : ranges) {
        for (int id = lo; id <= hi; ++id) ids.insert(id);
    }
    return ids;
}

TEST_F(BuffsConfigTest, FilesAllRowsWithTheirKindsAndIds) {
    EXPECT_EQ(Buffs().GetCount(), 1244);
    EXPECT_EQ(Buffs().GetFilingErrors(), 0);
    EXPECT_EQ(Buffs().GetHierarchyLabelInfoMap().size(), 19u);

    std::map<BuffType, int> kinds;
    std::set<int> ids;
    for (const auto& [id, key] : Buffs().GetBuffsByKey()) {
        ids.insert(id);
        ++kinds[Row(id).Type];
    }
    // The five counts add up to 1244, so no row can have a kind that is not listed.
    EXPECT_EQ(kinds[BuffType::Ordinary], 687);
    EXPECT_EQ(kinds[BuffType::Biscuit], 464);
    EXPECT_EQ(kinds[BuffType::Coordination], 54);
    EXPECT_EQ(kinds[BuffType::Special], 25);
    EXPECT_EQ(kinds[BuffType::Candle], 14);
    // These ranges also hold 1244 ids in total. They leave out 6515, which other tests use as an
    // unknown id.
    EXPECT_EQ(ids, Ids({{3001, 3280}, {3501, 3535}, {4001, 4018}, {4201, 4236}, {4401, 4419}, {4501, 4514},
                        {4601, 4614}, {5001, 5235}, {6001, 6003}, {6201, 6226}, {6402, 6423}, {6501, 6514},
                        {6516, 6520}, {6701, 6707}, {6801, 6807}, {6901, 6907}, {70001, 70007},
                        {70101, 70118}, {70201, 70219}, {70401, 70414}, {70501, 70543}, {70551, 70568},
                        {70601, 70983}}));
}

TEST_F(BuffsConfigTest, GroupsFollowTheConditions) {
    const auto& groups = Buffs().GetBuffInfos();
    // The 396 groups are 20 building families, 6 other groups shared by one condition kind, and
    // 370 groups of a single row.
    ASSERT_EQ(groups.size(), 396u);
    EXPECT_EQ(groups.KeyAt(0), "BuildingLevelUp1001");
    EXPECT_EQ(groups.ValueAt(0).size(), 35u);
    // Rows with one condition share a group named after it. A row that combines conditions gets a
    // group of its own, with its id at the end of the key, so a failing row there cannot hold back
    // others.
    EXPECT_EQ(groups.KeyAt(groups.size() - 1), "BuildingTotalGetCoin_BuyBuffID_Empty_70979");

    std::map<std::string, int> sizes;
    std::map<std::string, int> singlePatterns;
    size_t rows = 0;
    for (const auto& [key, group] : groups) {
        sizes[key] = static_cast<int>(group.size());
        rows += group.size();
        // The index from id to group key must agree with the group that really holds the row.
        for (const auto& [id, info] : group) EXPECT_EQ(*Buffs().GetBuffsByKey().Find(id), key) << id;
        if (group.size() == 1) {
            const BuffInfo& r = group.ValueAt(0);
            ++singlePatterns[NameOf(r.buffUnlockType) + "," + NameOf(r.buffUnlockType2) + "," +
                             NameOf(r.buffUnlockType3)];
        }
    }
    EXPECT_EQ(rows, 1244u);  // every row in exactly one group
    for (int b = 1002; b <= 1020; ++b) EXPECT_EQ(sizes["BuildingLevelUp" + std::to_string(b)], 20) << b;
    EXPECT_EQ(sizes["BuildingTotalLevelUp"], 19);
    EXPECT_EQ(sizes["AchievementsNum"], 14);
    EXPECT_EQ(sizes["KillMonstersGetCoin"], 14);
    EXPECT_EQ(sizes["BuildingTotalGetCoin"], 147);
    EXPECT_EQ(sizes["ClickGoldenCookiesNum"], 3);
    EXPECT_EQ(sizes["UnlockedFunction"], 262);
    EXPECT_EQ(sizes["BuyInheritID_BuildingLevelUp_BuildingLevelUp_4201"], 1);
    // The patterns add up to 18 + 54 + 40 + 258 = 370 single-row groups. The shared groups are
    // absent because the smallest of them has 3 rows.
    EXPECT_EQ(singlePatterns, (std::map<std::string, int>{
                                  {"BuildingLevelUp,BuildingLevelUp,Empty", 18},
                                  {"BuyInheritID,BuildingLevelUp,BuildingLevelUp", 54},
                                  {"BuildingTotalGetCoin,BuyInheritID,Empty", 40},
                                  {"BuildingTotalGetCoin,BuyBuffID,Empty", 258},
                              }));
}

TEST_F(BuffsConfigTest, PositionsFollowFilingOrder) {
    // A position counts rows as they were filed, not by id: 3521 comes second, right after 3001.
    // The families of buildings 1001 to 1020 fill 35 + 19 * 20 = 415 positions, so 4001 stands at
    // 415, and its 18 rows put 4201 at 433.
    const std::pair<int, int> positions[] = {
        {0, 3001}, {1, 3521}, {35, 3015}, {40, 3502}, {415, 4001}, {433, 4201}, {469, 70551}, {487, 4401},
        {506, 4501}, {520, 4601}, {534, 5001}, {666, 5133}, {754, 5221}, {769, 70501}, {805, 6001},
        {808, 6201}, {954, 70537}, {961, 70701}, {1243, 70983},
    };
    for (auto [idx, id] : positions) {
        const BuffInfo* info = Buffs().GetBuffsByIdx(idx);
        ASSERT_NE(info, nullptr) << idx;
        EXPECT_EQ(info->ID, id) << idx;
    }
    wf::LogCapture log;
    // The last valid position is 1243, so 1244 is the first one past the end.
    EXPECT_EQ(Buffs().GetBuffsByIdx(1244), nullptr);
    EXPECT_EQ(Buffs().GetBuffsByIdx(-1), nullptr);
    EXPECT_EQ(Buffs().GetBuffInfosByID(6515), nullptr);
    EXPECT_TRUE(log.Has("idx:1244"));
    EXPECT_TRUE(log.Has("idx:-1"));
    EXPECT_TRUE(log.Has("m_BuffInfos:6515"));
}

TEST_F(BuffsConfigTest, RowsCarryTheirColumns) {
    const BuffInfo& r3001 = Row(3001);
    EXPECT_EQ(r3001.Type, BuffType::Ordinary);
    EXPECT_EQ(r3001.Name, (std::vector<std::string>{"忠诚助手符", "忠誠助手符", "Novice miner"}));
    EXPECT_EQ(r3001.Desc[2], "Miners are twice as efficient.");
    EXPECT_EQ(r3001.EffectType, EffectType::BuildingProduce);
    EXPECT_EQ(r3001.targetID, 1001);
    EXPECT_EQ(r3001.targetVal, 2);
    EXPECT_EQ(r3001.buffUnlockType, UnlockType::BuildingLevelUp1001);
    EXPECT_EQ(r3001.primaryVal, 3);
    EXPECT_EQ(r3001.BuyCoin, 100);
    EXPECT_EQ(r3001.Icon, "Art/Buffs/3001");

    const BuffInfo& r3015 = Row(3015);
    EXPECT_EQ(r3015.EffectType2, EffectType::BuildingProduceHierarchyLabel);
    EXPECT_EQ(r3015.targetVal2, 1.25);
    EXPECT_EQ(r3015.stratum, 1);
    EXPECT_EQ(r3015.group, 2);

    const BuffInfo& r4001 = Row(4001);
    EXPECT_EQ(r4001.EffectType2, EffectType::MinerProduce);
    EXPECT_EQ(r4001.targetID2, 1003);
    EXPECT_EQ(r4001.buffUnlockType2, UnlockType::BuildingLevelUp);
    EXPECT_EQ(r4001.primaryVal2, 15);
    EXPECT_EQ(r4001.BuyCoin, 5000);

    // 5134 needs 5133 to be bought, and 5133 in turn needs node 7113.
    // ChainsUnlockOneRowPerPurchase walks through these two links.
    const BuffInfo& r5134 = Row(5134);
    EXPECT_EQ(r5134.primaryVal, 5e12);
    EXPECT_EQ(r5134.buffUnlockType2, UnlockType::BuyBuffID);
    EXPECT_EQ(r5134.primaryID2, 5133);
    EXPECT_EQ(Row(5133).primaryID2, 7113);

    // A row can carry a value without an effect type, so an Empty type must not make the filing
    // drop targetVal.
    EXPECT_EQ(Row(6225).EffectType, EffectType::Empty);
    EXPECT_EQ(Row(6225).targetVal, 100);
    EXPECT_EQ(Row(6516).primaryID, 9016);
    EXPECT_EQ(Row(4501).stratum, 1);
    EXPECT_EQ(Row(4501).EffectType, EffectType::Empty);

    // Prices written as decimal texts parse to the double of that text.
    const std::pair<int, double> prices[] = {
        {3222, 1.5e46}, {4018, 9.5e25}, {4412, 1e62}, {5001, 999999}, {5077, 3.162e39}, {5126, 3.1623e61},
        {5155, 9999}, {5191, 100}, {6201, 1.167e30}, {6416, 2525252525252520}, {70003, 5.1e35},
        {70963, 2e75}, {70968, 2e80}, {3019, 5e8}, {3502, 5e8}, {3280, 1.6e63},
    };
    for (auto [id, price] : prices) EXPECT_EQ(Row(id).BuyCoin, price) << id;
    // Building 1016's last three tiers carry group 17.
    for (int id : {70656, 70676, 70696}) EXPECT_EQ(Row(id).group, 17) << id;

    // Rows without an effect slot must still say what buying them does: 6410 and
    // 6517 each add 10 points to the Easter drop chance (5 % base).
    const std::pair<int, std::string_view> descs[] = {
        {6410, "The Easter egg drop chance rises by 10 percentage points."},
        {6517, "The Easter egg drop chance rises by 10 percentage points."},
    };
    for (auto [id, desc] : descs) EXPECT_EQ(Row(id).Desc[2], desc) << id;
}

TEST_F(BuffsConfigTest, RepeatedIdIsALoudFilingError) {
    BuffsConfig config;
    const auto file = [&](std::string_view price) {
        // Files the same id each time and varies only the price, so the price shows which call
        // won. Backticks separate the language variants inside one text.
        return config.InitBuffs(3001, BuffType::Ordinary, "a`b`c", EffectType::Empty, "0", "0", EffectType::Empty,
                                "0", "0", EffectType::Empty, "0", "0", UnlockType::Empty, "0", "0",
                                UnlockType::Empty, "0", "0", UnlockType::Empty, "0", "0", "d`e`f", price, 0, 0);
    };
    wf::LogCapture log;
    EXPECT_TRUE(file("1"));
    EXPECT_FALSE(file("2"));
    EXPECT_TRUE(log.Has("m_BuffsByKey:3001 filed twice"));
    // The refused call raises the error count but not the row count.
    EXPECT_EQ(config.GetFilingErrors(), 1);
    EXPECT_EQ(config.GetCount(), 1);
    EXPECT_EQ(config.GetBuffInfosByID(3001)->BuyCoin, 1);  // the first row stays
}

TEST_F(BuffsConfigTest, FirstFailingRowEndsItsGroup) {
    levelSum = 640;
    // The group is walked in filing order, not by threshold. At 640 the rows 4401 to 4411 open,
    // then 4412 fails and ends the walk before 4413 is tried.
    EXPECT_EQ(Pass(), 11);
    for (int id = 4401; id <= 4411; ++id) EXPECT_EQ(State(id), InfoState::U) << id;
    EXPECT_EQ(State(4412), InfoState::N);  // needs 650
    EXPECT_EQ(State(4413), InfoState::N);  // needs only 610, but waits behind 4412
    levelSum = 700;
    EXPECT_EQ(Pass(), 8);
    for (int id = 4412; id <= 4419; ++id) EXPECT_EQ(State(id), InfoState::U) << id;
    // Nothing new is counted on a repeated pass, as rows already in state U are not unlocked
    // again.
    EXPECT_EQ(Pass(), 0);
}

TEST_F(BuffsConfigTest, UnlockedAndBoughtRowsDoNotEndTheGroup) {
    Set(4402, InfoState::B);
    Set(4403, InfoState::U);
    levelSum = 640;
    // Eleven rows meet the condition at 640, but 4402 and 4403 are past N already, which leaves 11
    // - 2 = 9. Both are stepped over without being changed.
    EXPECT_EQ(Pass(), 9);
    EXPECT_EQ(State(4401), InfoState::U);
    EXPECT_EQ(State(4402), InfoState::B);
    EXPECT_EQ(State(4411), InfoState::U);
    // A row without a record is passed over too.
    records.Erase(4412);
    // The level sum is still 640. Only the missing record of 4412 lets the walk get past the row
    // that blocked it before.
    EXPECT_EQ(Pass(), 4);  // 4413-4416 (610-640); 4417 needs 660
    EXPECT_EQ(State(4416), InfoState::U);
    EXPECT_EQ(State(4417), InfoState::N);
}

TEST_F(BuffsConfigTest, BuildingLevelsUnlockTheirFamily) {
    levels[1002] = 5;
    EXPECT_EQ(Pass(), 2);
    EXPECT_EQ(State(3015), InfoState::U);
    EXPECT_EQ(State(3016), InfoState::U);
    levels[1002] = 100;
    // Level 100 opens four more rows and stops at 3020, so the result counts new unlocks, not all
    // open rows.
    EXPECT_EQ(Pass(), 4);
    for (int id : {3017, 3018, 3019, 3502}) EXPECT_EQ(State(id), InfoState::U) << id;
    EXPECT_EQ(State(3020), InfoState::N);
    // Recipes reach the shop in group order across both passes. 3502 follows 3019 because it was
    // filed there, at position 40, ahead of 3020.
    EXPECT_EQ(Shopped(), (std::vector<int>{3015, 3016, 3017, 3018, 3019, 3502}));
}

TEST_F(BuffsConfigTest, ChainsUnlockOneRowPerPurchase) {
    // The node opens the first link and the gold covers both rows, so the purchase of 5133 is the
    // one condition that 5134 still lacks.
    nodes = {7113};
    gold = 5e12;
    Pass();  // also opens the gold rows up to 5E+12
    EXPECT_EQ(State(5133), InfoState::U);
    EXPECT_EQ(State(5134), InfoState::N);
    Set(5133, InfoState::B);
    // The gold rows were opened by the first pass, so the single unlock counted here is 5134.
    EXPECT_EQ(Pass(), 1);
    EXPECT_EQ(State(5134), InfoState::U);
}

TEST_F(BuffsConfigTest, EventItemsNeverUnlockByThePass) {
    // This rule grants everything, so the 262 UnlockedFunction rows stay at N because the pass
    // itself leaves them out. The other tests could not show this, as Holds refuses that kind
    // anyway.
    const int unlocked = Buffs().CheckBuffUnlock(records, [](int, UnlockType, double, double) { return true; });
    EXPECT_EQ(unlocked, 1244 - 262);
    for (const auto& [id, info] : *Buffs().GetBuffInfos().Find("UnlockedFunction")) {
        EXPECT_EQ(State(id), InfoState::N) << id;
    }
}

TEST_F(BuffsConfigTest, SetStateListsUnlockedRecipesOnceAndSkipsSpecial) {
    wf::LogCapture log;
    BuffData& ordinary = *records.Find(6417);
    ordinary.SetState(6417, InfoState::U);
    // Setting a state the record already has must do nothing, otherwise the shop would list the
    // recipe twice.
    ordinary.SetState(6417, InfoState::U);
    EXPECT_EQ(log.Count("id:6417,state:U"), 1u);
    EXPECT_EQ(Shopped(), std::vector<int>{6417});

    BuffData& special = *records.Find(6402);
    // A Special row still changes its state; just the shop entry is skipped.
    special.SetState(6402, InfoState::U);
    EXPECT_EQ(special.S, InfoState::U);
    ordinary.SetState(6417, InfoState::B);
    EXPECT_EQ(ordinary.S, InfoState::B);
    EXPECT_EQ(Shopped(), std::vector<int>{6417});  // neither the Special row nor B reaches the shop
}

TEST_F(BuffsConfigTest, PricesApplyTheirKindFactors) {
    // Default inputs leave the filed price as it is.
    BuffPriceInputs plain;
    EXPECT_EQ(Buffs().GetBuyCoin(3015, plain), 1000);
    EXPECT_EQ(Buffs().GetBuyCoin(4401, plain), 1e29);

    BuffPriceInputs opponents;
    opponents.BossCoins = 12345;
    opponents.BuffTotalPricePro = 0.5;
    opponents.Inherit7131 = true;
    opponents.Level1001 = 900;
    // These rows cost a multiple of BossCoins, here 80 * 12345. The halved total price and the
    // 7131 discount are set as well, to show that neither touches this kind of price.
    EXPECT_EQ(Buffs().GetBuyCoin(70403, opponents), 80 * 12345.0);
    EXPECT_EQ(Buffs().GetBuyCoin(70405, opponents), 600 * 12345.0);

    BuffPriceInputs level;
    level.Inherit7131 = true;
    level.Level1001 = 199;
    // With 7131, each full 100 levels of building 1001 takes 1 % off: 199 levels count as one
    // hundred and give 990, 200 give 980, and 99 give no discount.
    EXPECT_DOUBLE_EQ(Buffs().GetBuyCoin(3015, level), 990);
    level.Level1001 = 200;
    EXPECT_DOUBLE_EQ(Buffs().GetBuyCoin(3015, level), 980);
    level.Level1001 = 99;
    EXPECT_EQ(Buffs().GetBuyCoin(3015, level), 1000);

    // All three kind factors are set at once, so a row that took a factor meant for another kind
    // would show a different price.
    BuffPriceInputs kinds;
    kinds.Inherit7097 = true;
    kinds.CandlePricePro = 0.5;
    kinds.CoordinationTotalPricePro = 0.98;
    EXPECT_EQ(Buffs().GetBuyCoin(4401, kinds), 1e29 * 0.2);           // Biscuit
    EXPECT_EQ(Buffs().GetBuyCoin(4501, kinds), 9000000 * 0.5);        // Candle ignores 7097
    EXPECT_EQ(Buffs().GetBuyCoin(3015, kinds), 1000);                 // Ordinary
    EXPECT_EQ(Buffs().GetBuyCoin(4201, kinds), 7e18 * 0.98);          // Coordination
    EXPECT_EQ(Buffs().GetBuyCoin(6402, kinds), 2525 * 0.98);          // Special

    wf::LogCapture log;
    // An unknown id costs 0 and logs two lines, one from the row lookup and one from the price
    // rule, so a caller cannot tell it from a free recipe by the price alone.
    EXPECT_EQ(Buffs().GetBuyCoin(6515, plain), 0);
    EXPECT_TRUE(log.Has("m_BuffInfos:6515"));
    EXPECT_TRUE(log.Has("not id:6515"));
}

TEST_F(BuffsConfigTest, PriceInputsReadThePlayerRecords) {
    SavedData data;
    data.InheritDatas.Insert(7131, InheritData{InfoState::B});
    // U means unlocked but not bought, so this node must not switch on its discount.
    data.InheritDatas.Insert(7097, InheritData{InfoState::U});
    data.BuildingDatas.Insert(1001, BuildingData{250, 0});
    BuffPriceInputs inputs;
    inputs.ReadPlayer(data);
    EXPECT_TRUE(inputs.Inherit7131);
    EXPECT_FALSE(inputs.Inherit7097);
    EXPECT_EQ(inputs.Level1001, 250);
    // Level 250 holds two full hundreds, so the price is 1000 less 2 %.
    EXPECT_DOUBLE_EQ(Buffs().GetBuyCoin(3015, inputs), 980);
}

TEST_F(BuffsConfigTest, CalcBuffEffectAppliesAllThreeSlotsOfBoughtRows) {
    std::vector<std::pair<EffectType, double>> applied;
    // Records each slot and reports false for an Empty one, so the tests see both which slots were
    // tried and how the answers combine.
    const auto apply = [&](int, EffectType type, int, double value) {
        applied.emplace_back(type, value);
        return type != EffectType::Empty;
    };
    EXPECT_FALSE(Buffs().CalcBuffEffect(3521, records, apply));  // state N
    EXPECT_TRUE(applied.empty());

    Set(3521, InfoState::B);
    // False does not mean that nothing was applied: the first slot took effect, and the later
    // slots were still tried after an Empty one had reported false.
    EXPECT_FALSE(Buffs().CalcBuffEffect(3521, records, apply));  // one effect: the empty slots report false
    ASSERT_EQ(applied.size(), 3u);
    EXPECT_EQ(applied[0], (std::pair<EffectType, double>{EffectType::BuildingTotalProducePro, 1.01}));

    applied.clear();
    Set(6001, InfoState::B);
    EXPECT_TRUE(Buffs().CalcBuffEffect(6001, records, apply));
    EXPECT_EQ(applied, (std::vector<std::pair<EffectType, double>>{{EffectType::GoldenCookiesLoadTimePro, 1.2},
                                                                   {EffectType::GoldenCookiesPro, 0.9},
                                                                   {EffectType::GoldenSwitchPro, 1.08}}));
    wf::LogCapture log;
    // With no record the call logs the id and returns false instead of dereferencing a null
    // pointer.
    records.Erase(6001);
    EXPECT_FALSE(Buffs().CalcBuffEffect(6001, records, apply));
    EXPECT_TRUE(log.Has("buffID:6001"));
}

TEST_F(BuffsConfigTest, LabelsShowOnceStratumAndGroupAreReached) {
    const BuffInfo& tier3 = Row(3059);  // building 1005, tier 3
    ASSERT_EQ(tier3.stratum, 3);
    ASSERT_EQ(tier3.group, 5);
    // The last two arguments are the stratum and group reached so far. Both must be at least the
    // row's own values: here the stratum falls short, in the next check the group.
    EXPECT_EQ(Buffs().GetHierarchyLabelInfos(tier3, 2, 5), nullptr);
    EXPECT_EQ(Buffs().GetHierarchyLabelInfos(tier3, 3, 4), nullptr);
    const HierarchyLabelInfo* label = Buffs().GetHierarchyLabelInfos(tier3, 3, 5);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Name, (std::vector<std::string>{"阶层：玫红色", "階層：玫紅色玫紅色", "Class: Rose red"}));
    EXPECT_EQ(label->Color, (std::vector<float>{148, 185, 0, 255}));
    // A zero stratum or group means the row has no label, however high the reached values are.
    EXPECT_EQ(Buffs().GetHierarchyLabelInfos(Row(4501), 19, 20), nullptr);  // candles have group 0
    EXPECT_EQ(Buffs().GetHierarchyLabelInfos(Row(3001), 19, 20), nullptr);  // stratum 0
}

TEST_F(BuffsConfigTest, TextsFollowThePlayersLanguage) {
    UserControl& control = context_.NewPlayer();
    const HierarchyLabelInfo& white = *Buffs().GetHierarchyLabelInfoMap().Find(1);
    control.m_SData->SettingsLanguage = 2;
    EXPECT_EQ(Row(3015).GetName(), "Anthracite");
    // The factor is written into the text without trailing zeros: 1.25 stays 1.25, and 2 appears
    // below as 2, not 2.0.
    EXPECT_EQ(white.GetDesc(1.25), "Extra X1.25 times output");
    // A text with a single variant shows that variant in any language instead of an empty one.
    EXPECT_EQ(Buffs().GetHierarchyLabelInfoMap().Find(17)->GetName(), "阶层：召唤");  // one variant only
    control.m_SData->SettingsLanguage = 1;
    EXPECT_EQ(Row(3015).GetDesc(), "黃金魔法攻擊力翻倍");
    EXPECT_EQ(white.GetDesc(2), "額外x2倍產出");
    context_.UsePlayer(nullptr);
    EXPECT_EQ(Row(3015).GetName(), "黄金魔法之石");
}

TEST_F(BuffsConfigTest, PlayerBoundRulesWaitForAPlayerState) {
    context_.UsePlayer(nullptr);
    // The overloads without records work on the current player, so without one they return a
    // neutral result.
    EXPECT_EQ(Buffs().CheckBuffUnlock(), 0);
    EXPECT_FALSE(Buffs().CalcBuffEffect(3001));
}

TEST_F(BuffsConfigTest, EveryRowHasThreeLanguageTexts) {
    std::set<std::string> names;
    for (const auto& [id, key] : Buffs().GetBuffsByKey()) {
        const BuffInfo& r = Row(id);
        EXPECT_EQ(r.Name.size(), 3u) << id;
        EXPECT_EQ(r.Desc.size(), 3u) << id;
        EXPECT_TRUE(std::none_of(r.Name.begin(), r.Name.end(), [](const std::string& s) { return s.empty(); }))
            << id;
        names.insert(r.Name[2]);
    }
    // A set drops duplicates, so 1244 entries prove that no two English names are equal.
    EXPECT_EQ(names.size(), 1244u);  // every recipe has its own name
}

}  // namespace
