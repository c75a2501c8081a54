// The player-state procedures that walk the catalogues: a new player (Init,
// CheckData), the rebuild of a round (Reset), the festival keep rule
// (CheckFestival), the repair of a loaded record, and the round stamps the
// festival family registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "minigames/SmallGameManager.h"
#include "tests/core/SpineFixture.h"

using SavedDataCataloguesTest = SpineFixture;

namespace {
// Lists the keys in the map's own order, so comparing two lists checks order as well as content.
template <typename Map>
std::vector<typename Map::value_type::first_type> Keys(const Map& map) {
    std::vector<typename Map::value_type::first_type> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// Marks an inherit node as bought directly in the record, with no price or prerequisite check.
void Buy(SavedData& data, int node) { data.InheritDatas.Insert(node, InheritData{InfoState::B}); }
}  // namespace

TEST_F(SavedDataCataloguesTest, ANewPlayer) {
    // Read before the player is made; the stamps below must equal it exactly, so the clock must
    // not move on in between.
    const int now = control_->GetTime();
    SavedData& data = NewPlayer();

    EXPECT_EQ(data.Version, wf::Application::Version());
    EXPECT_EQ(data.FirstStartTimer, now);
    EXPECT_EQ(data.GameDevilsEyeTimer, now);
    EXPECT_EQ(data.LastStartTimer, now);
    EXPECT_EQ(data.SettingsLanguage, 0);

    // The order matters here: these five balances are listed in the order they were put in.
    EXPECT_EQ(Keys(data.Coins), (std::vector<CoinType>{CoinType::GoldenCoin, CoinType::GoldenCoinSum,
                                                        CoinType::GoldenValentinesDay,
                                                        CoinType::GoldenBusinessFestival, CoinType::MagicCoinRound}));
    for (const auto& [type, balance] : data.Coins) EXPECT_EQ(balance, 0);

    ASSERT_EQ(data.MonsterDatas.size(), 7u);
    for (const auto& [id, monster] : data.MonsterDatas) {
        EXPECT_EQ(monster.ID, id);
        EXPECT_EQ(monster.Idx, 0);
        // Only the first monster, 2000, starts unlocked; the others start locked.
        EXPECT_EQ(monster.S, id == 2000 ? InfoState::U : InfoState::N) << id;
    }
    EXPECT_EQ(data.MonsterDatas.KeyAt(0), 2000);
    EXPECT_EQ(Keys(data.CharacterDatas), Keys(data.MonsterDatas));

    EXPECT_EQ(data.BuildingDatas.size(), 20u);
    EXPECT_EQ(data.BuildingDatas.KeyAt(0), 1001);
    // Statistics have to cover the same buildings in the same order as the building records.
    EXPECT_EQ(Keys(data.BuildingStatisticsDatas), Keys(data.BuildingDatas));
    EXPECT_EQ(static_cast<int>(data.BuffDatas.size()), hub_->m_BuffsConfig.GetCount());
    EXPECT_EQ(control_->GetBuffDatasUlockCount(), 0);
    int achievements = 0;
    // Achievements are grouped by kind, so the group sizes are added up to compare with the
    // catalogue's total.
    for (const auto& [kind, group] : data.AchievementDatas) achievements += static_cast<int>(group.size());
    EXPECT_EQ(achievements, hub_->m_AchievementsConfig.GetCount());
    EXPECT_EQ(data.AchievementDatas.size(), hub_->m_AchievementsConfig.GetAch().size());
    EXPECT_EQ(control_->GetAchievementDatasUlockCount(), 0);

    ASSERT_EQ(data.ChallengeBossDatas.size(), 64u);
    EXPECT_EQ(data.ChallengeBossDatas.KeyAt(63), 63);
    EXPECT_EQ(Keys(data.Chests), (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_EQ(Keys(data.ChestDatas), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    for (int slot = 0; slot < 7; ++slot) {
        const ChestData& chest = data.ChestDatas.at(slot);
        // Slots 0, 1 and 2 hold free chests 3, 4 and 5 stamped with the start time; slots 3 to 6
        // are default, that is empty.
        const ChestData expected = slot < 3 ? ChestData{3 + slot, static_cast<double>(now), ChestType::Free} : ChestData{};
        EXPECT_EQ(chest, expected) << slot;
    }

    EXPECT_EQ(Keys(data.InheritDatas), Keys(hub_->m_InheritsConfig.GetInheritInfos()));
    EXPECT_EQ(data.InheritDatas.size(), 304u);
    EXPECT_EQ(data.InheritDatas.at(7001).S, InfoState::U);
    // Nothing is bought yet: only nodes without a prerequisite are unlocked.
    for (const auto& [id, info] : hub_->m_InheritsConfig.GetInheritInfos()) {
        // A NeedID of 0 means no prerequisite, and all_of is also true for an empty list, so such
        // a node counts as free too.
        const bool free = std::all_of(info.NeedID.begin(), info.NeedID.end(), [](int need) { return need == 0; });
        EXPECT_EQ(data.InheritDatas.at(id).S, free ? InfoState::U : InfoState::N) << id;
    }
    EXPECT_EQ(data.IsGameState, GameState::Empty);
}

TEST_F(SavedDataCataloguesTest, ResetRebuildsTheRoundAndKeepsTheRest) {
    SavedData& data = NewPlayer();
    control_->m_SmallGameManager = std::make_unique<SmallGameManager>();
    // A copy of the untouched new player, which is what the round's maps must return to.
    SavedData before = data;
    // What a round changes.
    data.BuildingsProduceSum = 5;
    // Every field but the last differs from its starting value; the last 40 is expected to survive
    // the reset.
    data.ChallengeDatas = ChallengeData{40, false, false, 12, 40};
    data.Coins.at(CoinType::GoldenCoin) = 100;
    data.MonsterDatas.at(2001).S = InfoState::U;
    data.BuildingDatas.at(1001).L = 10;
    data.BuffDatas.at(3001).S = InfoState::B;
    // These references are taken before Reset and read after it, so they rely on Reset changing
    // the achievement records in place; erasing and rebuilding that map would leave them dangling.
    auto& kindA = data.AchievementDatas.ValueAt(0).ValueAt(0);
    auto& kindB = data.AchievementDatas.ValueAt(0).ValueAt(1);
    kindA.S = InfoState::U;
    kindB.S = InfoState::B;
    kindB.T = RewardType::G;
    // What survives.
    data.MagicCoinCurrent = 5;
    data.MagicCoinHistory = 6;
    data.GoldenCoinHistory = 7;
    data.HalloweenCandy = 8;
    data.SettingsMusicVolume = 30;
    data.GameSeason = 9005;
    data.BuffNum.Insert(70781, 2);
    data.BuildingStatisticsDatas.at(1002).Q = 3;
    data.ChallengeBossDatas.at(5).Num = 9;
    data.CharacterDatas.at(2000).L0 = 4;
    data.ChestDatas.at(4).F = 2;
    data.Chests.at(1).C = 6;
    data.IsGameState = GameState::StopGame;
    Buy(data, 7147);
    // Copied after all the changes and before Reset, so it holds the values that have to survive.
    SavedData kept = data;

    data.Reset();

    EXPECT_EQ(data.BuildingsProduceSum, 0);
    // The first four fields go back to 1, true, true and 0, while the 40 at the end stays.
    EXPECT_EQ(data.ChallengeDatas, (ChallengeData{1, true, true, 0, 40}));
    EXPECT_EQ(data.Coins, before.Coins);
    EXPECT_EQ(data.MonsterDatas, before.MonsterDatas);
    EXPECT_EQ(data.BuildingDatas, before.BuildingDatas);
    EXPECT_EQ(data.BuffDatas, before.BuffDatas);
    // An achievement that was only unlocked is locked again, while a bought one keeps both its
    // state and its reward type.
    EXPECT_EQ(kindA.S, InfoState::N);
    EXPECT_EQ(kindB.S, InfoState::B);
    EXPECT_EQ(kindB.T, RewardType::G);
    // Everything else is as it was.
    kept.BuildingsProduceSum = 0;
    // The parts checked above are taken over from the reset record, so the comparison of the saved
    // texts below can only fail on something Reset should have left alone.
    kept.ChallengeDatas = data.ChallengeDatas;
    kept.Coins = data.Coins;
    kept.MonsterDatas = data.MonsterDatas;
    kept.BuildingDatas = data.BuildingDatas;
    kept.BuffDatas = data.BuffDatas;
    kept.AchievementDatas = data.AchievementDatas;
    EXPECT_EQ(ToolsJson::SaveJsonFile2(data), ToolsJson::SaveJsonFile2(kept));
}

TEST_F(SavedDataCataloguesTest, BoughtFestivalRecipesSurviveWithTheirKeepNode) {
    SavedData& data = NewPlayer();
    control_->m_SmallGameManager = std::make_unique<SmallGameManager>();
    struct Case {
        int recipe;
        int node;  // bought before the rebirth; 0: none
        InfoState after;
    };
    // Each row sets one recipe to bought, owns at most one node, and gives the state after Reset.
    // Recipe 6417 stays bought with node 7147 and is locked without it; 6518 comes back unlocked
    // in both cases.
    const Case cases[] = {
        {6417, 7147, InfoState::B},   {6417, 0, InfoState::N},      // Christmas drop list
        {6402, 7147, InfoState::N},                                 // its level chain is not kept
        {6501, 7146, InfoState::B},   {6501, 0, InfoState::N},      // Easter
        {6518, 7146, InfoState::U},   {6518, 0, InfoState::U},      // comes back unlocked
        {6201, 7172, InfoState::B},   {6225, 7172, InfoState::N},   // news, 6225 and 6226 refused
        {6226, 7172, InfoState::N},   {70406, 7213, InfoState::B},  // national day drop list
        {70401, 7213, InfoState::N},  {70833, 7279, InfoState::B},  // festivals asked out of id order
        {70817, 7275, InfoState::B},  {70983, 7320, InfoState::B},
        {70983, 7319, InfoState::N},  // the unlock node is not the keep node
        {3001, 7147, InfoState::N},   // an ordinary recipe
    };
    for (const Case& c : cases) {
        // Clearing the nodes makes the row's node the only one owned, so no earlier row can keep a
        // recipe.
        data.InheritDatas.clear();
        if (c.node) Buy(data, c.node);
        ASSERT_TRUE(data.BuffDatas.Contains(c.recipe)) << c.recipe;
        data.BuffDatas.at(c.recipe).S = InfoState::B;
        data.Reset();
        EXPECT_EQ(data.BuffDatas.at(c.recipe).S, c.after) << c.recipe << " with node " << c.node;
        // CheckFestival answers only whether a recipe stays bought, so it is false for 6518 even
        // though that one ends unlocked.
        EXPECT_EQ(data.CheckFestival(c.recipe), c.after == InfoState::B) << c.recipe;
        // Locks the recipe again so that the next row does not start with one left over from this
        // row.
        data.BuffDatas.at(c.recipe).S = InfoState::N;
    }
    EXPECT_FALSE(data.CheckFestival(6515));
    // An unlocked (not bought) recipe goes back to locked whatever is owned.
    Buy(data, 7147);
    // Node 7147 kept this same recipe when it was bought, so the difference here comes from the
    // state alone.
    data.BuffDatas.at(6417).S = InfoState::U;
    data.Reset();
    EXPECT_EQ(data.BuffDatas.at(6417).S, InfoState::N);
}

// A text saved before a catalogue grew, or lacking whole maps, gains what it
// misses; nothing it holds changes.
TEST_F(SavedDataCataloguesTest, CheckDataOnlyAdds) {
    // A bare record, without Init, holding only a few entries that differ from what CheckData
    // would create.
    auto loaded = std::make_shared<SavedData>();
    SavedData& data = *loaded;
    data.Coins.Insert(CoinType::GoldenCoin, 50);
    // Inserted ahead of the rest, so 1007 must still be first after the repair; a rebuilt or
    // sorted map would start with 1001.
    data.BuildingDatas.Insert(1007, BuildingData{7, 2.5});
    data.BuffDatas.Insert(3005, BuffData{InfoState::B});
    data.CharacterDatas.Insert(2003, CharacterData{});
    data.CharacterDatas.at(2003).L2 = 5;
    data.MonsterDatas.Insert(2004, MonsterData{InfoState::U, 1, 2, 3, 2004, 4});
    // Takes the third achievement of the second kind, so the repair has to fill in whole groups as
    // well as gaps around an existing entry.
    const UnlockType kind = hub_->m_AchievementsConfig.GetAch().KeyAt(1);
    const int id = hub_->m_AchievementsConfig.GetAch().ValueAt(1).KeyAt(2);
    data.AchievementDatas[kind].Insert(id, AchievementData{InfoState::U, RewardType::M});
    // Key 70 lies outside the 0 to 63 that the repair creates, so it must be kept as an extra
    // entry.
    data.ChallengeBossDatas.Insert(70, ChallengeBossData{3});
    data.ChestDatas.Insert(1, ChestData{2, 99, ChestType::GoldCoin});
    data.SettingsLanguage = 2;
    // The record is installed before it is repaired; data still refers to the same object, which
    // loaded keeps alive.
    control_->InstallPlayerData(loaded);
    data.CheckData();

    EXPECT_EQ(data.Coins.KeyAt(0), CoinType::GoldenCoin);
    EXPECT_EQ(data.Coins.at(CoinType::GoldenCoin), 50);
    // One balance was present and four are added, which gives the five of a new player.
    EXPECT_EQ(data.Coins.size(), 5u);
    EXPECT_EQ(data.BuildingDatas.KeyAt(0), 1007);
    EXPECT_EQ(data.BuildingDatas.at(1007), (BuildingData{7, 2.5}));
    EXPECT_EQ(data.BuildingDatas.size(), 20u);
    EXPECT_EQ(data.BuildingStatisticsDatas.size(), 20u);
    EXPECT_EQ(data.BuffDatas.KeyAt(0), 3005);
    EXPECT_EQ(data.BuffDatas.at(3005).S, InfoState::B);
    EXPECT_EQ(static_cast<int>(data.BuffDatas.size()), hub_->m_BuffsConfig.GetCount());
    EXPECT_EQ(data.CharacterDatas.KeyAt(0), 2003);
    EXPECT_EQ(data.CharacterDatas.at(2003).L2, 5);
    EXPECT_EQ(data.CharacterDatas.size(), 7u);
    EXPECT_EQ(data.MonsterDatas.at(2004), (MonsterData{InfoState::U, 1, 2, 3, 2004, 4}));
    // Monster 2000 is added in its unlocked starting state even though another monster was already
    // there.
    EXPECT_EQ(data.MonsterDatas.at(2000).S, InfoState::U);
    EXPECT_EQ(data.MonsterDatas.size(), 7u);
    EXPECT_EQ(data.AchievementDatas.KeyAt(0), kind);
    EXPECT_EQ(data.AchievementDatas.at(kind).at(id), (AchievementData{InfoState::U, RewardType::M}));
    // Only the achievement put in above counts, because the added ones start locked.
    EXPECT_EQ(control_->GetAchievementDatasUlockCount(), 1);
    // 64 created entries and the extra one at 70 make 65.
    EXPECT_EQ(data.ChallengeBossDatas.size(), 65u);
    EXPECT_EQ(data.ChallengeBossDatas.at(70).Num, 3);
    // Chest slots are made only for a record that has none.
    EXPECT_EQ(Keys(data.ChestDatas), std::vector<int>{1});
    EXPECT_EQ(Keys(data.Chests), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(data.SettingsLanguage, 2);

    // A second repair changes nothing.
    SavedData once = data;
    // The repair has to be repeatable: with nothing missing, the whole record compares equal to
    // the copy.
    data.CheckData();
    EXPECT_TRUE(data == once);
}

TEST_F(SavedDataCataloguesTest, TheRoundDropFestivalsStampTheirRecipesOnce) {
    SavedData& data = NewPlayer();
    // One stamp is set before the session starts, to show that registering the festivals does not
    // overwrite it.
    data.BuffNum.Insert(70782, 3);
    wf::LogCapture log;
    control_->StartSession();
    EXPECT_FALSE(log.Contains("GameID:"));  // every object with an id has its catalogue row
    // Eleven festivals of four recipes each; a stamp already there stays.
    EXPECT_EQ(data.BuffNum.size(), 44u);
    // 70782 was there first and holds position 0, so the first stamp added by the session follows
    // at position 1.
    EXPECT_EQ(data.BuffNum.KeyAt(1), 70781);
    EXPECT_EQ(data.BuffNum.at(70782), 3);
    // A recipe without an earlier stamp gets -1, whereas 70782 keeps its 3.
    EXPECT_EQ(data.BuffNum.at(70983), -1);
    EXPECT_FALSE(data.BuffNum.Contains(70733));  // festival 10012 drops without stamps
    EXPECT_TRUE(data.CheckBuffNum(70781));
    // With MagicArrayNum equal to the stamp of 3, the check on 70782 fails; the -1 on 70781 passed
    // above.
    data.MagicArrayNum = 3;
    EXPECT_FALSE(data.CheckBuffNum(70782));
}
