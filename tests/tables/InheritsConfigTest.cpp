/*
 * Tests InheritsConfig first as a table (row order, prerequisite graph, texts, effects, prices)
 * and then as rules acting on a player's records. The fixture fills the tree and makes a player
 * with one record per row; Buy writes state B and runs CheckInheritUlocked, which moves nodes
 * whose prerequisites are all bought from N to U. The tree is not handed the player, so the pass
 * and Records() meet through the player that context_ made. Bad rows and missing ids must be
 * logged while the rest of the work goes on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestContext.h"
#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "tables/inherits/InheritsConfig.h"

namespace {

// Tree and player are built anew for each test, so no purchase carries over. context_ is declared
// before tree_ and is therefore destroyed after it.
class InheritsConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree_.Init();
        control_ = &context_.NewPlayer();
        // A new player's records: one per row in row order, the root unlocked.
        for (const auto& [id, info] : tree_.GetInheritInfos()) {
            Records().Insert(id, InheritData{id == 7001 ? InfoState::U : InfoState::N});
        }
    }

    // A reference into the player's own map, so edits made here are what the next pass sees.
    wf::OrderedMap<int, InheritData>& Records() { return control_->m_SData->InheritDatas; }
    InfoState State(int id) { return Records().at(id).S; }
    // Writes B for all ids without looking at price or prerequisites, then runs a single pass. The
    // order of ids within a call therefore makes no difference, and nodes the pass unlocks end at
    // U, not B.
    void Buy(std::initializer_list<int> ids) {
        for (int id : ids) Records().at(id).S = InfoState::B;
        tree_.CheckInheritUlocked();
    }
    std::set<int> InState(InfoState state) {
        std::set<int> ids;
        for (const auto& [id, record] : Records()) {
            if (record.S == state) ids.insert(id);
        }
        return ids;
    }

    wf::test::TestContext context_;
    InheritsConfig tree_;
    UserControl* control_ = nullptr;
};

TEST_F(InheritsConfigTest, RowsIdsAndOrder) {
    const auto& infos = tree_.GetInheritInfos();
    ASSERT_EQ(infos.size(), 304u);
    EXPECT_EQ(tree_.m_Count, 304);
    EXPECT_EQ(infos.KeyAt(0), 7001);
    EXPECT_EQ(infos.KeyAt(303), 7320);
    // Filing order interleaves the form, gathering and click-power runs.
    for (auto [before, after] : {std::pair{7209, 7538}, {7543, 7579}, {7580, 7544}, {7555, 7581}, {7561, 7582},
                                 {7573, 7210}, {7253, 7574}, {7577, 7254}, {7286, 7578}, {7312, 7583},
                                 {7318, 7584}, {7584, 7319}}) {
        // Each pair must be direct neighbours: 7543 is followed by 7579 and 7580 by 7544, so ids
        // do not simply rise along the rows.
        EXPECT_EQ(infos.IndexOf(before) + 1, infos.IndexOf(after)) << before << " " << after;
    }
    // Gaps in the numbering, with 7321 and 7537 just outside the two id ranges.
    for (int absent : {7004, 7009, 7032, 7040, 7075, 7088, 7111, 7124, 7137, 7159, 7179, 7220, 7321, 7537}) {
        EXPECT_FALSE(infos.Contains(absent)) << absent;
    }
    for (const auto& [id, info] : infos) {
        EXPECT_EQ(info.ID, id);
        EXPECT_EQ(info.Icon, "Art/Inherits/" + std::to_string(id));
        EXPECT_GT(info.BuyCoin, 0) << id;
        ASSERT_EQ(info.Name.size(), 3u) << id;
        ASSERT_EQ(info.Desc.size(), 3u) << id;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(info.Name[i].empty()) << id;
            EXPECT_FALSE(info.Desc[i].empty()) << id;
        }
    }
}

TEST_F(InheritsConfigTest, GraphShape) {
    const auto& infos = tree_.GetInheritInfos();
    std::map<int, std::vector<int>> children;
    for (const auto& [id, info] : infos) {
        if (id == 7001) {
            // The root's only need is 0 rather than a row, so it skips the check below that each
            // need exists.
            EXPECT_EQ(info.NeedID, std::vector<int>{0});
            continue;
        }
        ASSERT_FALSE(info.NeedID.empty()) << id;
        for (int need : info.NeedID) {
            EXPECT_TRUE(infos.Contains(need)) << id << " needs " << need;
            children[need].push_back(id);
        }
    }
    EXPECT_EQ(children[7001], (std::vector<int>{7002, 7010, 7038, 7085, 7105, 7112, 7538}));

    // Depth from the root; also proves the graph has no cycle.
    std::map<int, int> depth;
    // Gives 1 for the root and otherwise one more than the deepest prerequisite. 7022 needs 7010,
    // which needs 7001, so their depths are 3, 2 and 1. Results are kept in depth, so a shared
    // prerequisite is worked out once.
    std::function<int(int)> depthOf = [&](int id) {
        if (id == 7001) return 1;
        if (auto it = depth.find(id); it != depth.end()) {
            EXPECT_GT(it->second, 0) << "cycle at " << id;
            return it->second;
        }
        // Zero marks a node still being worked out. Meeting it again means the path has come back
        // to itself; the check above then fails and returns 0, which ends the recursion.
        depth[id] = 0;
        int d = 0;
        for (int need : infos.Find(id)->NeedID) d = std::max(d, depthOf(need));
        return depth[id] = d + 1;
    };
    int longest = 0;
    for (const auto& [id, info] : infos) longest = std::max(longest, depthOf(id));
    // Depth counts nodes with the root included, so 29 means 28 steps from 7001.
    EXPECT_EQ(longest, 29);
    EXPECT_EQ(depthOf(7266), 29);

    EXPECT_EQ(infos.Find(7031)->NeedID, (std::vector<int>{7030, 7028, 7021}));
    EXPECT_EQ(infos.Find(7122)->NeedID, (std::vector<int>{7113, 7114, 7115, 7116}));
    EXPECT_EQ(infos.Find(7094)->NeedID, (std::vector<int>{7091, 7097}));
    EXPECT_EQ(infos.Find(7041)->NeedID, std::vector<int>{7055});
}

TEST_F(InheritsConfigTest, TellingRows) {
    struct Row {
        int id;
        const char* english;
        EffectType effect;
        double value;
        std::vector<int> needs;
        double price;
    };
    // On both UnlockMonsterID rows the digit after the point matches the order in the name: 2001.1
    // is First Order, 2006.6 Sixth Order.
    const Row rows[] = {
        {7001, "Candy cat sauce", EffectType::Empty, 0, {0}, 1},
        {7010, "Magic pumpkin sponge cake", EffectType::OfflineRevenuePro, 1.1667, {7001}, 1},
        {7022, "Sugar coated Ghost Fire Matsuke", EffectType::OfflineRevenueBestSecondTime, 21600, {7010}, 7},
        {7031, "Soul Magic Matsuke", EffectType::Qimeila, 1, {7030, 7028, 7021}, 40353607},
        {7041, "White magic potion", EffectType::HierarchyLabel, 1, {7055}, 10000000},
        {7056, "Advanced Gold Magic", EffectType::HierarchyLabelBuilding, 2, {7041}, 1920000000},
        {7122, "Witchcraft Bat", EffectType::MonsterOneProduce, 1.1, {7113, 7114, 7115, 7116}, 50},
        {7123, "Soul Bat", EffectType::MinerInitLevel, 5, {7122}, 5000},
        {7538, "Power of Energy First Order", EffectType::UnlockMonsterID, 2001.1, {7001}, 2},
        {7573, "The power of pureSixth Order", EffectType::UnlockMonsterID, 2006.6, {7572}, 2.5E+20},
        {7314, "Blaze Rotating Candy", EffectType::Empty, 0, {7312}, 5.4E+24},
        {7320, "The elf girl screamed", EffectType::Empty, 0, {7319}, 8.5E+23},
    };
    for (const Row& r : rows) {
        const InheritInfo* info = tree_.GetInheritInfosByID(r.id);
        ASSERT_NE(info, nullptr) << r.id;
        EXPECT_EQ(info->Name[2], r.english);
        EXPECT_EQ(info->EffectType, r.effect) << r.id;
        // EXPECT_EQ on doubles is exact, so the stored number must be the same double as the
        // literal, with no rounding allowed.
        EXPECT_EQ(info->DataValue, r.value) << r.id;
        EXPECT_EQ(info->NeedID, r.needs) << r.id;
        EXPECT_EQ(info->BuyCoin, r.price) << r.id;
    }
    // GetName and GetDesc pick the text by the player's SettingsLanguage at the time of the call:
    // 1 gives the second entry, 2 the third.
    control_->m_SData->SettingsLanguage = 1;
    EXPECT_EQ(tree_.GetInheritInfosByID(7001)->GetName(), "糖果貓醬");
    control_->m_SData->SettingsLanguage = 2;
    EXPECT_EQ(tree_.GetInheritInfosByID(7022)->GetDesc(), "Full offline earnings for up to 6 hours");
}

// Texts of nodes that act elsewhere in the game: the words must match what
// buying them does there (gold-switch list nodes only count under 7091, the
// shining veil adds its bonus for 7085, 7086 and 7092, the gold-music pick
// plays on a pumpkin's appearance and on special reports).
TEST_F(InheritsConfigTest, SampleTextsSayWhatTheNodeDoes) {
    struct Text {
        int id;
        const char* name;
        const char* desc;
    };
    const Text texts[] = {
        {7104, "独家报道`獨家報導`exclusive report",
         "小镇播报中可出现配方消息`小鎮播報中可出現配方消息`Recipe news can appear in the town bulletin"},
        {7093, "南瓜节拍`南瓜節拍`Pumpkin Beat",
         "活动中心列出南瓜节拍，可挑选万圣南瓜出现和特别播报时的音效`活動中心列出南瓜節拍，可挑選萬聖南瓜出現和特別播報時"
         "的音效`Lists Pumpkin Beat in the activity panel to choose the sound played when a Halloween pumpkin appears "
         "or a special report comes up"},
        {7099, "恶魔之瞳凝视I`惡魔之瞳凝視I`Devil's Eye Gaze I",
         "拥有恶魔之瞳强化时，恶魔之瞳的攻击加成×1.08`擁有惡魔之瞳強化時，惡魔之瞳的攻擊加成×1.08`With Devil's Eye "
         "Empowerment, the Devil's Eye attack bonus ×1.08"},
        {7253, "恶魔之瞳凝视VI`惡魔之瞳凝視VI`Devil's Eye Gaze VI",
         "拥有恶魔之瞳强化时，恶魔之瞳的攻击加成×1.08`擁有惡魔之瞳強化時，惡魔之瞳的攻擊加成×1.08`With Devil's Eye "
         "Empowerment, the Devil's Eye attack bonus ×1.08"},
        {7085, "南瓜召唤术`南瓜召喚術`Pumpkin Summoning",
         "万圣南瓜的出现间隔×0.9，南瓜福袋的金币加成+0.1`萬聖南瓜的出現間隔×0.9，南瓜福袋的金幣加成+0.1`Halloween "
         "pumpkin interval ×0.9; Pumpkin Lucky Bag gold bonus +0.1"},
        {7092, "南瓜驻留术II`南瓜駐留術II`Pumpkin Lingering II",
         "万圣南瓜的停留时间×1.05，南瓜福袋的金币加成+0.05`萬聖南瓜的停留時間×1.05，南瓜福袋的金幣加成+0.05`Halloween "
         "pumpkin stays ×1.05 as long; Pumpkin Lucky Bag gold bonus +0.05"},
        {7147, "南瓜派对珍藏`南瓜派對珍藏`Pumpkin Party Keepsake",
         "转生后保留南瓜派对已获得的配方`轉生後保留南瓜派對已獲得的配方`Keeps the Pumpkin Party recipes you own through "
         "rebirths"},
    };
    auto joined = [](const std::vector<std::string>& parts) { return parts[0] + "`" + parts[1] + "`" + parts[2]; };
    for (const Text& t : texts) {
        const InheritInfo* info = tree_.GetInheritInfosByID(t.id);
        ASSERT_NE(info, nullptr) << t.id;
        EXPECT_EQ(joined(info->Name), t.name) << t.id;
        EXPECT_EQ(joined(info->Desc), t.desc) << t.id;
    }
    // The six gold-switch list nodes share one text.
    for (int id : {7100, 7101, 7102, 7103}) {
        // 7099 and 7253 were compared in full above, so matching 7099 settles the other four.
        EXPECT_EQ(tree_.GetInheritInfosByID(id)->Desc, tree_.GetInheritInfosByID(7099)->Desc) << id;
    }
}

TEST_F(InheritsConfigTest, EffectsByFamily) {
    std::map<EffectType, int> counts;
    // An effect type absent from expected would add its own key here and fail the comparison. The
    // expected counts add up to 304, one per row.
    for (const auto& [id, info] : tree_.GetInheritInfos()) ++counts[info.EffectType];
    const std::map<EffectType, int> expected = {
        {EffectType::Empty, 188}, {EffectType::MonsterTypeProduce, 2}, {EffectType::GlitterVeilProduce, 6},
        {EffectType::Qimeila, 1}, {EffectType::UnlockMonsterID, 36}, {EffectType::TotalProducePro, 8},
        {EffectType::TotalPricePro, 1}, {EffectType::BuffTotalPricePro, 1}, {EffectType::CandlePricePro, 1},
        {EffectType::GoldenCookiesPro, 1}, {EffectType::GoldenCookiesLoadTimePro, 2},
        {EffectType::MonsterOneProduce, 2}, {EffectType::OfflineRevenuePro, 8}, {EffectType::OmnipotentMiner, 1},
        {EffectType::HierarchyLabel, 19}, {EffectType::HierarchyLabelBuilding, 19}, {EffectType::MinerInitLevel, 1},
        {EffectType::OfflineRevenueBestSecondTime, 7},
    };
    EXPECT_EQ(counts, expected);

    auto value = [&](int id) { return tree_.GetInheritInfosByID(id)->DataValue; };
    // Listed by value, since the ids are not one run: 7054 has 14 and the next, 7240, has 15.
    const int potions[] = {7041, 7042, 7043, 7044, 7045, 7046, 7047, 7048, 7049, 7050,
                           7051, 7052, 7053, 7054, 7240, 7243, 7247, 7257, 7276};
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(value(potions[i]), i + 1) << potions[i];
        // This run starts one higher: 7056 has 2 and 7074 has 20, where the potions go from 1 to
        // 19.
        EXPECT_EQ(value(7056 + i), i + 2) << 7056 + i;
    }
    // Six hours in seconds plus three more per node: 7022 has 21600 and 7028 has 86400, a full
    // day.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(value(7022 + i), 21600 + 10800 * i);
    for (int id : {7129, 7130}) EXPECT_EQ(value(id), 0.05);
    EXPECT_EQ(value(7055), 20);
    EXPECT_EQ(value(7017), 0.9);
}

// Each family's cheapest and dearest node.
TEST_F(InheritsConfigTest, PricesWithinTheirFamilies) {
    struct Family {
        std::vector<int> ids;
        double low, high;
    };
    // Both ends count: run(7022, 7028) gives seven ids.
    auto run = [](int a, int b) {
        std::vector<int> ids;
        for (int id = a; id <= b; ++id) ids.push_back(id);
        return ids;
    };
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Family families[] = {
        {{7010, 7011, 7012, 7013, 7014, 7015, 7020, 7021}, 1, 823543},
        {run(7022, 7028), 7, 823543},
        {{7029, 7030, 7031}, 222222, 40353607},
        {run(7016, 7019), 9000, 9E+11},
        {{7038, 7055, 7209}, 900000, 15000000},
        {join(run(7041, 7054), {7240, 7243, 7247, 7257, 7276}), 1E+7, 6.32E+17},
        {run(7056, 7074), 1.92E+9, 1.9185E+16},
        {join(run(7190, 7208), run(7221, 7239)), 3.2805E+11, 3.76026E+21},
        {{7261, 7262, 7263, 7264, 7265, 7266, 7291, 7294, 7301, 7304, 7312, 7314}, 2E+21, 5.4E+24},
        {run(7538, 7573), 2, 2.5E+20},
        {run(7574, 7578), 8000, 8E+18},
        {run(7579, 7584), 3E+16, 2.5E+22},
        {join(run(7099, 7103), {7253}), 1.5E+10, 4.99E+18},
    };
    for (const Family& family : families) {
        // Both start values lie outside the expected ranges, so the first price replaces them.
        double low = 1E+300, high = 0;
        for (int id : family.ids) {
            const double price = tree_.GetInheritInfosByID(id)->BuyCoin;
            low = std::min(low, price);
            high = std::max(high, price);
        }
        // Only the two ends are pinned; a price between them can change without failing here. The
        // first id names the family in a failure.
        EXPECT_EQ(low, family.low) << family.ids.front();
        EXPECT_EQ(high, family.high) << family.ids.front();
    }
}

TEST_F(InheritsConfigTest, MissingRowLogsAndGivesNull) {
    wf::LogCapture log;
    EXPECT_EQ(tree_.GetInheritInfosByID(7004), nullptr);
    EXPECT_TRUE(log.Has("m_InheritInfos:7004"));
}

TEST_F(InheritsConfigTest, BadRowsAreLoggedAndNothingElseLost) {
    wf::LogCapture log;
    InheritsConfig tree;
    // The value x and the need y do not parse. The row is still filed, with value 0 and the
    // readable need 0 kept, and each bad field is logged with its whole text.
    EXPECT_TRUE(tree.InitInherits(1, "a`b`c", EffectType::Empty, "x", "d`e`f", "0,y", "1e5"));
    // The id is taken, so the first row stays: its price is still 1E+5, not 1, and m_Count remains
    // 1.
    EXPECT_FALSE(tree.InitInherits(1, "a`b`c", EffectType::Empty, "0", "d`e`f", "0", "1"));
    EXPECT_TRUE(log.Has("InitInherits id:1,value:x"));
    EXPECT_TRUE(log.Has("InitInherits id:1,needID:0,y"));
    EXPECT_TRUE(log.Has("InitInherits id:1"));
    ASSERT_EQ(tree.GetInheritInfos().size(), 1u);
    EXPECT_EQ(tree.m_Count, 1);
    const InheritInfo* info = tree.GetInheritInfosByID(1);
    EXPECT_EQ(info->DataValue, 0);
    EXPECT_EQ(info->BuyCoin, 1E+5);
    EXPECT_EQ(info->NeedID, std::vector<int>{0});
}

TEST_F(InheritsConfigTest, NewPlayerHasOnlyTheRootUnlocked) {
    tree_.CheckInheritUlocked();
    EXPECT_EQ(InState(InfoState::U), std::set<int>{7001});

    Buy({7001});
    EXPECT_EQ(InState(InfoState::U), (std::set<int>{7002, 7010, 7038, 7085, 7105, 7112, 7538}));
    EXPECT_EQ(InState(InfoState::B), std::set<int>{7001});
    // 304 records less the bought root and its seven unlocked children.
    EXPECT_EQ(InState(InfoState::N).size(), 296u);
}

TEST_F(InheritsConfigTest, AllPrerequisitesMustBeBought) {
    Buy({7001, 7112, 7113, 7114, 7115});
    EXPECT_EQ(State(7116), InfoState::U);
    // 7116 is unlocked but not bought, which is not enough: 7122 needs all of 7113 to 7116 at B.
    EXPECT_EQ(State(7122), InfoState::N);
    Buy({7116});
    EXPECT_EQ(State(7122), InfoState::U);

    // 7041 needs 7055, filed after it: one pass still unlocks it.
    Buy({7038});
    EXPECT_EQ(State(7041), InfoState::N);
    // Unlocking looks at bought records, and the pass itself buys nothing, so filing order cannot
    // hold a node back.
    Buy({7055});
    EXPECT_EQ(State(7041), InfoState::U);

    // The pass never takes a node back.
    Records().at(7038).S = InfoState::N;
    tree_.CheckInheritUlocked();
    EXPECT_EQ(State(7041), InfoState::U);
    EXPECT_EQ(State(7055), InfoState::B);
}

TEST_F(InheritsConfigTest, OddRecordsDoNotStopThePass) {
    wf::LogCapture log;
    // Two mismatches are set up before the pass: 7112 keeps its row but loses its record, and 9999
    // gets a record without a row.
    Records().Erase(7112);
    Records().Insert(9999, InheritData{});
    Buy({7001});
    EXPECT_TRUE(log.Has("info:7113"));  // prerequisite 7112 has no record
    EXPECT_EQ(State(7113), InfoState::N);
    EXPECT_TRUE(log.Has("m_InheritInfos:9999"));
    EXPECT_EQ(State(7010), InfoState::U);

    // A two-row tree run against the same player. Both rows need 0, yet 7002 is logged and 7001,
    // whose record is at B since the Buy above, is not.
    InheritsConfig tree;
    tree.InitInherits(7001, "a`b`c", EffectType::Empty, "0", "d`e`f", "0", "1");
    tree.InitInherits(7002, "a`b`c", EffectType::Empty, "0", "d`e`f", "0", "1");
    tree.CheckInheritUlocked();
    EXPECT_TRUE(log.Has("id:7002"));
    EXPECT_FALSE(log.Has("id:7001"));
}

TEST_F(InheritsConfigTest, CheckOfPrerequisites) {
    wf::OrderedMap<int, bool> dic;
    Buy({7001, 7112, 7113});
    // Here a prerequisite at U counts as met: 7114 to 7116 were unlocked by the pass but never
    // bought, and still come back true. CheckInheritUlocked asks for B instead.
    EXPECT_TRUE(tree_.GetCheckInheritUlocked(*tree_.GetInheritInfosByID(7122), dic));
    EXPECT_EQ(dic, (wf::OrderedMap<int, bool>{{7113, true}, {7114, true}, {7115, true}, {7116, true}}));
    // Each call refills dic, so the four entries for 7122 are gone. 7122 itself is still at N,
    // because three of its needs are not bought.
    EXPECT_FALSE(tree_.GetCheckInheritUlocked(*tree_.GetInheritInfosByID(7123), dic));
    EXPECT_EQ(dic, (wf::OrderedMap<int, bool>{{7122, false}}));
    // The root's need of 0 leaves no entry in dic, and the answer is false although 7001 is
    // bought.
    EXPECT_FALSE(tree_.GetCheckInheritUlocked(*tree_.GetInheritInfosByID(7001), dic));
    EXPECT_TRUE(dic.empty());
}

// The player has a record for each row but none at B: the root is at U and the rest at N.
TEST_F(InheritsConfigTest, NothingBoughtAppliesNothing) { EXPECT_EQ(tree_.CalcInheritEffect(), 0); }

}  // namespace
