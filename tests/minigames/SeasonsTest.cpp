// The seasons: the registry and which season is current, opening and closing
// for gold, the random drops at their moments of play (scripted draws), the
// threshold seasons and their gold counters, and the level chains.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "core/EconomyFixture.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "minigames/SeasonDrops.h"

namespace {

// The helpers above the protected part are public because a DropCase setup is handed a plain
// SeasonsTest reference. A lambda written inside a test body belongs to the class derived from
// this one, so it could not reach protected members through that reference.
class SeasonsTest : public EconomyFixture {
public:
    // Forwards to the fixture's Own, which gives the setups a public way in.
    void OwnNode(int id) { Own(id); }
    SmallGameManager& Games() { return *control_->m_SmallGameManager; }
    InfoState State(int id) { return Player().BuffDatas.at(id).S; }
    void SetState(int id, InfoState s) { Player().BuffDatas.at(id).S = s; }
    // The ids come back in the list's own order, so the literal vectors the tests compare with
    // must follow that order too.
    std::vector<int> InState(const UpgradeList& list, InfoState s) {
        std::vector<int> ids;
        for (const auto& [id, type] : list) {
            if (State(id) == s) ids.push_back(id);
        }
        return ids;
    }
    // Whether each of the eleven seasons is open, in game-id order.
    std::vector<bool> OpenSeasons() {
        // The position in this vector is what Case::openIndex refers to: 0 is Christmas (9003), 4
        // is the business festival (9007), 9 is National Day (10010) and 10 is the pumpkin cake
        // (10011).
        SmallGameManager& g = Games();
        return {g.Christmas.IsOpen(),   g.Easter.IsOpen(),      g.ValentinesDay.IsOpen(),  g.Halloween.IsOpen(),
                g.BusinessFestival.IsOpen(), g.LaborDay.IsOpen(), g.ChildrenDay.IsOpen(), g.DuanFestival.IsOpen(),
                g.WorldHealthDay.IsOpen(), g.NationalDay.IsOpen(), g.PumpkinCake.IsOpen()};
    }
protected:
    // Script reseeds the generator the game shares, so any draw made between Script and Drawn
    // shifts the result. Script therefore comes after the player and season are set up, just
    // before the call under test.
    ScriptedRandom random_;
};

// ---- Registry, opening and closing --------------------------------------------

TEST_F(SeasonsTest, TheRegistryHoldsThirtySeasonsInFilingOrderWithTheirCoinFactor) {
    // The registry covers all thirty seasons although it is read through the Christmas object.
    const auto& festivals = Games().Christmas.m_Festivals;
    ASSERT_EQ(festivals.size(), 30u);
    // These positions pin the filing order, which is not sorted by id: 9006 stands before 9004.
    EXPECT_EQ(festivals.KeyAt(0), 9003);
    EXPECT_EQ(festivals.KeyAt(1), 9006);
    EXPECT_EQ(festivals.KeyAt(2), 9004);
    EXPECT_EQ(festivals.KeyAt(29), 10032);
    EXPECT_FALSE(festivals.Contains(10014));
    EXPECT_FALSE(festivals.Contains(10015));
    for (const auto& [id, f] : festivals) {
        EXPECT_EQ(f.FestivalID, id);
        // An exact comparison of doubles works here because the stored factors are expected to be
        // the very same literals, not computed values.
        EXPECT_EQ(f.Data, (id == 9003 || id == 9004 || id == 9006) ? 0.98 : 0.95) << id;
        EXPECT_EQ(f.Icon, *config_.m_IconConfig.GetIconsByKey(std::to_string(id))) << id;
    }
    EXPECT_EQ(festivals.at(9005).InheritID, 7109);
    EXPECT_EQ(festivals.at(10032).InheritID, 7319);
}

TEST_F(SeasonsTest, OnlyTheSeasonInGameSeasonIsOpen) {
    // The two expectations are independent. Season 10025 has a registry record but is none of the
    // eleven objects, so it opens nothing in OpenSeasons; 0, 10014 and 1001 have neither.
    struct Case {
        int season;
        int openIndex;  // position in OpenSeasons, -1 for none
        bool record;
    };
    const Case cases[] = {{0, -1, false},    {9003, 0, true},  {9007, 4, true},   {10010, 9, true},
                          {10011, 10, true}, {10025, -1, true}, {10014, -1, false}, {1001, -1, false}};
    for (const Case& c : cases) {
        Player().GameSeason = c.season;
        // Starting from all false makes each row also check that the other seasons are closed.
        std::vector<bool> expected(11, false);
        if (c.openIndex >= 0) expected[static_cast<size_t>(c.openIndex)] = true;
        EXPECT_EQ(OpenSeasons(), expected) << c.season;
        const Festival* f = Games().Christmas.GetFestivalByID();
        EXPECT_EQ(f != nullptr, c.record) << c.season;
        // A missing record has already been reported by the line above; the guard keeps that
        // failure from turning into a null dereference.
        if (f) {
            EXPECT_EQ(f->FestivalID, c.season);
        }
    }
}

TEST_F(SeasonsTest, OpeningPaysTheFullPriceAndReplacesTheCurrentSeasonWithoutRefund) {
    // The one-unit steps below need a positive price small enough for a double to tell price - 1
    // from price, which holds below 2^53.
    const double price = Games().NationalDay.GetOpenCoin();
    ASSERT_GT(price, 0);
    Player().GameSeason = 9003;
    Coin(CoinType::GoldenCoin) = price - 1;
    // The capture spans the whole test, so its count adds up: one for the refused opening, two
    // after the paid one, three after the closing.
    wf::LogCapture log;
    Games().NationalDay.Opened();
    EXPECT_EQ(Player().GameSeason, 9003) << "one unit short";
    EXPECT_EQ(Coin(CoinType::GoldenCoin), price - 1);
    EXPECT_EQ(log.Count("CalcBuildingsProduce"), 1u) << "production is recomputed anyway";

    // The surplus of 5 shows both halves of the rule at once: the full price is taken, and ending
    // season 9003 gives nothing back, or more than 5 would remain.
    Coin(CoinType::GoldenCoin) = price + 5;
    Games().NationalDay.Opened();
    EXPECT_EQ(Player().GameSeason, 10010);
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 5);
    EXPECT_FALSE(Games().Christmas.IsOpen());

    // Closing from any season's panel ends whatever runs.
    Games().Easter.Closed();
    EXPECT_EQ(Player().GameSeason, 0);
    EXPECT_EQ(log.Count("CalcBuildingsProduce"), 3u);
}

// ---- Drops ----------------------------------------------------------------------

struct DropCase {
    const char* name;
    int season;
    std::function<void(SeasonsTest&)> setup;  // nodes and recipes that change the chance
    // The first of the two scripted draws, the one compared with the chance; the test adds the
    // second, the pick.
    ScriptedRandom::Draw roll;
    bool drops;
};

TEST_F(SeasonsTest, EachDropSucceedsExactlyBelowItsChance) {
    using R = ScriptedRandom;
    auto none = [](SeasonsTest&) {};
    // The inner lambda copies the node number, since it is stored in the table and runs after this
    // call has returned.
    auto own = [](int node) { return [node](SeasonsTest& t) { t.OwnNode(node); }; };
    // With these three bonuses together the Easter chance goes from 5 to 35 in 100: a roll of 4
    // wins and 5 loses without them, 34 wins and 35 loses with them.
    auto easterAll = [](SeasonsTest& t) {
        t.OwnNode(7106);
        t.SetState(6410, InfoState::B);
        t.SetState(6517, InfoState::B);
    };
    // Node 7108 multiplies the Halloween chance by 1.1, giving about 0.55. The same float ends one
    // row's range and starts the next, and Float's ranges are half-open, so the two rows meet at
    // the bound without overlapping.
    const float halloweenWithNode = 0.5f * 1.1f;
    // Rows come in pairs around each bound: the highest integer roll that still wins and the
    // lowest that loses. For Christmas, 19 wins and 20 loses, so the chance is 20 in 100; with
    // node 7107 the pair moves to 24 and 25.
    const DropCase cases[] = {
        {"Christmas 19", 9003, none, R::Int(100, 19), true},
        {"Christmas 20", 9003, none, R::Int(100, 20), false},
        {"Christmas 24 with 7107", 9003, own(7107), R::Int(100, 24), true},
        {"Christmas 25 with 7107", 9003, own(7107), R::Int(100, 25), false},
        {"Easter 4", 9004, none, R::Int(100, 4), true},
        {"Easter 5", 9004, none, R::Int(100, 5), false},
        {"Easter 34 all bonuses", 9004, easterAll, R::Int(100, 34), true},
        {"Easter 35 all bonuses", 9004, easterAll, R::Int(100, 35), false},
        {"Halloween below 0.5", 9006, none, R::Float(0.48f, 0.5f), true},
        {"Halloween 0.5 up", 9006, none, R::Float(0.5f, halloweenWithNode), false},
        {"Halloween 0.5 up with 7108", 9006, own(7108), R::Float(0.5f, halloweenWithNode), true},
        {"Halloween 0.55 up with 7108", 9006, own(7108), R::Float(halloweenWithNode, 0.6f), false},
        {"Children 9", 10007, none, R::Int(100, 9), true},
        {"Children 10", 10007, none, R::Int(100, 10), false},
        {"Duan 4", 10008, none, R::Int(100, 4), true},
        {"Duan 5", 10008, none, R::Int(100, 5), false},
        {"World health 0", 10009, none, R::Int(100, 0), true},
        {"World health 1", 10009, none, R::Int(100, 1), false},
        {"National 19", 10010, none, R::Int(100, 19), true},
        {"National 20", 10010, none, R::Int(100, 20), false},
        {"Pumpkin 9", 10011, none, R::Int(100, 9), true},
        {"Pumpkin 10", 10011, none, R::Int(100, 10), false},
    };
    for (const DropCase& c : cases) {
        // A fresh player for each row keeps nodes and recipes from an earlier row out of the
        // chance and out of the list of unlocked recipes.
        NewPlayer();
        c.setup(*this);
        Player().GameSeason = c.season;
        SmallGameManager& g = Games();
        // This array, lists and seasons run in parallel: one index selects the check, the drop
        // list and the id of the same season, so a new entry must go into all three at the same
        // position.
        const std::function<bool()> check[] = {
            [&] { return g.Christmas.CheckBuff(); },      [&] { return g.Easter.CheckBuff(); },
            [&] { return g.Halloween.CheckBuff(); },      [&] { return g.ChildrenDay.CheckBuff(); },
            [&] { return g.DuanFestival.CheckBuff(); },   [&] { return g.WorldHealthDay.CheckBuff(); },
            [&] { return g.NationalDay.CheckBuff(); },    [&] { return g.PumpkinCake.CheckBuff(); }};
        // Christmas, World Health Day and National Day drop from their second list; they are also
        // the seasons whose level chains are tested further down.
        const UpgradeList* lists[] = {&g.Christmas.GetUpgrade2(), &g.Easter.GetUpgrade(),  &g.Halloween.GetUpgrade(),
                                      &g.ChildrenDay.GetUpgrade(), &g.DuanFestival.GetUpgrade(),
                                      &g.WorldHealthDay.GetUpgrade2(), &g.NationalDay.GetUpgrade2(),
                                      &g.PumpkinCake.GetUpgrade()};
        const int seasons[] = {9003, 9004, 9006, 10007, 10008, 10009, 10010, 10011};
        // The search has no end check, so each row's season must be one of the eight ids above.
        size_t i = 0;
        while (seasons[i] != c.season) ++i;
        const size_t count = lists[i]->size();

        // The pick's bound has to equal the number of locked recipes, because a seed is matched by
        // making the same Range call the game makes. With the whole list locked, index 2 is the
        // list's third recipe.
        random_.Script({c.roll, ScriptedRandom::Int(static_cast<int>(count), 2)});
        EXPECT_EQ(check[i](), c.drops) << c.name;
        // A success draws the pick among the locked recipes, in list order, right after the roll.
        const std::vector<int> unlocked = InState(*lists[i], InfoState::U);
        if (c.drops) {
            EXPECT_EQ(unlocked, std::vector<int>{lists[i]->KeyAt(2)}) << c.name;
            EXPECT_TRUE(random_.Drawn(2)) << c.name;
        } else {
            // A losing roll must stop there. The pick was scripted as well, but Drawn(1) replays
            // just the roll and finds the generator still standing right after it.
            EXPECT_TRUE(unlocked.empty()) << c.name;
            EXPECT_TRUE(random_.Drawn(1)) << c.name;
        }
    }
}

TEST_F(SeasonsTest, TheDropPicksAmongTheStillLockedRecipesAndRollsEvenWhenNoneIsLeft) {
    Player().GameSeason = 9003;
    const UpgradeList& drops = Games().Christmas.GetUpgrade2();
    // Six of seven unlocked or bought: the only candidate is the last one, whatever the pick.
    for (size_t i = 0; i + 1 < drops.size(); ++i) SetState(drops.KeyAt(i), i % 2 ? InfoState::B : InfoState::U);
    // With one candidate the pick's range is [0, 1), which can only give 0. It is scripted all the
    // same, because the code still makes that draw and Drawn(2) counts it.
    random_.Script({ScriptedRandom::Int(100, 0), ScriptedRandom::Int(1, 0)});
    EXPECT_TRUE(Games().Christmas.CheckBuff());
    // 6423 is the seventh and last key of the list, the one the loop above left locked.
    EXPECT_EQ(State(6423), InfoState::U);
    EXPECT_TRUE(random_.Drawn(2));

    // All unlocked: the roll is still made, then nothing is left.
    random_.Script({ScriptedRandom::Int(100, 0)});
    // Even a winning roll of 0 returns false when there is no recipe to give.
    EXPECT_FALSE(Games().Christmas.CheckBuff());
    EXPECT_TRUE(random_.Drawn(1));

    // The pick counts only the locked ones: the second locked of Easter's list.
    Player().GameSeason = 9004;
    // With 6501 bought and 6503 unlocked, 17 of the 19 recipes stay locked, starting 6502, 6504.
    // Index 1 is therefore 6504, whereas an index into the whole list would have hit 6502.
    SetState(6501, InfoState::B);
    SetState(6503, InfoState::U);
    random_.Script({ScriptedRandom::Int(100, 0), ScriptedRandom::Int(17, 1)});
    EXPECT_TRUE(Games().Easter.CheckBuff());
    EXPECT_EQ(State(6504), InfoState::U);
}

TEST_F(SeasonsTest, ASeasonThatIsNotCurrentNeverDrawsNorDrops) {
    Player().GameSeason = 10010;  // another season
    // The scripted roll would win for each of the integer chances, so a season that failed to look
    // at GameSeason first would show up both as a drop and as a draw.
    random_.Script({ScriptedRandom::Int(100, 0)});
    SmallGameManager& g = Games();
    EXPECT_FALSE(g.Christmas.CheckBuff());
    EXPECT_FALSE(g.Easter.CheckBuff());
    EXPECT_FALSE(g.Halloween.CheckBuff());
    EXPECT_FALSE(g.ChildrenDay.CheckBuff());
    EXPECT_FALSE(g.DuanFestival.CheckBuff());
    EXPECT_FALSE(g.WorldHealthDay.CheckBuff());
    EXPECT_FALSE(g.PumpkinCake.CheckBuff());
    // Zero draws replayed means the generator must still be exactly where Script left it after all
    // seven calls.
    EXPECT_TRUE(random_.Drawn(0));
}

TEST_F(SeasonsTest, EachMomentOfPlayReachesItsSeason) {
    struct Case {
        const char* moment;
        // A plain function pointer is enough since the hooks take no arguments; the season they
        // serve follows from GameSeason. GoldenCoinTapped appears twice, for Easter and for
        // Christmas.
        void (*hook)();
        int season;
        int dropped;  // the first recipe of its drop list, picked by the scripted draws
        int count;    // recipes in that list
    };
    const Case cases[] = {
        {"golden coin, Easter", &SeasonDrops::GoldenCoinTapped, 9004, 6501, 19},
        {"golden coin, Christmas", &SeasonDrops::GoldenCoinTapped, 9003, 6417, 7},
        {"victory with auto advance", &SeasonDrops::VictoryAdvanced, 10008, 70201, 7},
        {"victory counted", &SeasonDrops::VictoryCounted, 9006, 6701, 7},
        {"attack tap", &SeasonDrops::AttackTapped, 10009, 70213, 7},
        {"gesture", &SeasonDrops::GestureFired, 10007, 70101, 18},
        {"chest reward", &SeasonDrops::ChestReward, 10010, 70406, 9},
        {"shining veil", &SeasonDrops::ShiningVeilStarted, 10011, 70710, 8},
    };
    for (const Case& c : cases) {
        NewPlayer();
        Player().GameSeason = c.season;
        // A success for every chance (the Halloween roll is a float) and the first candidate.
        random_.Script({c.season == 9006 ? ScriptedRandom::Float(0, 0.4f) : ScriptedRandom::Int(100, 0),
                        ScriptedRandom::Int(c.count, 0)});
        c.hook();
        EXPECT_EQ(State(c.dropped), InfoState::U) << c.moment;
        // For a hook shared by several seasons this also shows that those not current make no roll
        // of their own.
        EXPECT_TRUE(random_.Drawn(2)) << c.moment << ": one roll and one pick, nothing else";
    }
}

TEST_F(SeasonsTest, WorldHealthDayLogsItsPick) {
    Player().GameSeason = 10009;
    random_.Script({ScriptedRandom::Int(100, 0), ScriptedRandom::Int(7, 0)});
    wf::LogCapture log;
    EXPECT_TRUE(Games().WorldHealthDay.CheckBuff());
    EXPECT_TRUE(log.Has("CheckBuff"));
}

// ---- Thresholds and the festival gold counters --------------------------------

TEST_F(SeasonsTest, TheGoldCountersCountOnlyWhileTheirSeasonIsCurrent) {
    // With no season running, neither receiving nor spending gold may move a counter.
    Coin(CoinType::GoldenCoin) = 1000;
    control_->SetCoins(CoinType::GoldenCoin, 100, false);
    EXPECT_TRUE(control_->ReduceCoins(CoinType::GoldenCoin, 50));
    EXPECT_EQ(Coin(CoinType::GoldenValentinesDay), 0);
    EXPECT_EQ(Coin(CoinType::GoldenBusinessFestival), 0);

    Player().GameSeason = 9005;
    control_->SetCoins(CoinType::GoldenCoin, 100, false);
    EXPECT_TRUE(control_->ReduceCoins(CoinType::GoldenCoin, 50));
    // The Valentine counter follows gold coming in: the 100 given counts and the 50 spent does not
    // reduce it.
    EXPECT_EQ(Coin(CoinType::GoldenValentinesDay), 100);
    EXPECT_EQ(Coin(CoinType::GoldenBusinessFestival), 0);

    Player().GameSeason = 9007;
    control_->SetCoins(CoinType::GoldenCoin, 100, false);
    EXPECT_TRUE(control_->ReduceCoins(CoinType::GoldenCoin, 50));
    EXPECT_FALSE(control_->ReduceCoins(CoinType::GoldenCoin, 1e9)) << "a refused spend is not counted";
    EXPECT_EQ(Coin(CoinType::GoldenValentinesDay), 100);
    // The business festival counts the opposite flow, gold spent: 50, not the 100 received. The
    // Valentine counter stays at its earlier 100.
    EXPECT_EQ(Coin(CoinType::GoldenBusinessFestival), 50);

    // Closing keeps what was counted; reopening counts on.
    Games().BusinessFestival.Closed();
    // Spent while no season runs, so it is left out: the final figure is 50 + 25 = 75, not 125.
    EXPECT_TRUE(control_->ReduceCoins(CoinType::GoldenCoin, 50));
    Player().GameSeason = 9007;
    EXPECT_TRUE(control_->ReduceCoins(CoinType::GoldenCoin, 25));
    EXPECT_EQ(Coin(CoinType::GoldenBusinessFestival), 75);
}

TEST_F(SeasonsTest, TheGoldThresholdsUnlockEveryReachedRecipeInOneSecond) {
    struct Case {
        int season;
        CoinType counter;
        double amount;
        // Whether node 7105 is owned; both threshold seasons need it, as the rows without it
        // unlock nothing despite a sufficient counter.
        bool node;
        std::vector<int> unlocked;
    };
    // The first two rows fix the bound as inclusive: 49999 unlocks nothing, 5e4 unlocks 6801. The
    // rows with season 0 and with the other season's counter show that a full counter does nothing
    // unless its own season is current.
    const Case cases[] = {
        {9005, CoinType::GoldenValentinesDay, 49999, true, {}},
        {9005, CoinType::GoldenValentinesDay, 5e4, true, {6801}},
        {9005, CoinType::GoldenValentinesDay, 5e10, true, {6801, 6802, 6803}},
        {9005, CoinType::GoldenValentinesDay, 5e22, true, {6801, 6802, 6803, 6804, 6805, 6806, 6807}},
        {9005, CoinType::GoldenValentinesDay, 5e10, false, {}},
        {0, CoinType::GoldenValentinesDay, 5e10, true, {}},
        {9007, CoinType::GoldenBusinessFestival, 5e7, true, {6901, 6902}},
        {9007, CoinType::GoldenBusinessFestival, 5e19, true, {6901, 6902, 6903, 6904, 6905, 6906}},
        {9007, CoinType::GoldenBusinessFestival, 5e7, false, {}},
        {9005, CoinType::GoldenBusinessFestival, 5e7, true, {}},
    };
    for (const Case& c : cases) {
        NewPlayer();
        if (c.node) Own(7105);
        Player().GameSeason = c.season;
        Coin(c.counter) = c.amount;
        // A single call must unlock everything reached: at 5e10 three recipes open together rather
        // than one per update.
        Games().Update();
        // The list is chosen by the counter, not by the season, so a row whose season does not
        // match still looks at the recipes that counter could have opened.
        const UpgradeList& list = c.counter == CoinType::GoldenValentinesDay ? Games().ValentinesDay.GetUpgrade()
                                                                              : Games().BusinessFestival.GetUpgrade();
        EXPECT_EQ(InState(list, InfoState::U), c.unlocked) << c.season << " " << c.amount << " node " << c.node;
    }

    // A recipe already bought stays bought.
    NewPlayer();
    Own(7105);
    Player().GameSeason = 9005;
    SetState(6801, InfoState::B);
    // Enough for both 6801 and 6802, so the second shows that the update did run while the first
    // was left alone.
    Coin(CoinType::GoldenValentinesDay) = 5e7;
    Games().Update();
    EXPECT_EQ(State(6801), InfoState::B);
    EXPECT_EQ(State(6802), InfoState::U);
}

TEST_F(SeasonsTest, BuildingLevelsUnlockLaborDayRecipesAfterAPurchaseWhileItRuns) {
    Player().GameSeason = 10006;
    // So large a balance that the price of a level cannot make the purchases fail.
    Coin(CoinType::GoldenCoin) = 1e300;
    // Writing these values directly unlocks nothing by itself; the purchase below triggers the
    // check. The sum is then 9000 + 998 + 1 = 9999, one short of the last recipe.
    Building(1001).L = 9000;
    Building(1002).L = 998;
    ASSERT_TRUE(control_->BuyBuildingLevel(1003, 1));  // sum 9999
    const UpgradeList& list = Games().LaborDay.GetUpgrade();
    EXPECT_EQ(InState(list, InfoState::U), (std::vector<int>{70001, 70002, 70003, 70004, 70005, 70006}));
    ASSERT_TRUE(control_->BuyBuildingLevel(1003, 1));  // sum 10000
    EXPECT_EQ(State(70007), InfoState::U);

    // Not current: levels alone do nothing.
    NewPlayer();
    Coin(CoinType::GoldenCoin) = 1e300;
    // One purchase brings the sum to 10000, which would open all seven recipes if the season were
    // current.
    Building(1001).L = 9999;
    ASSERT_TRUE(control_->BuyBuildingLevel(1002, 1));
    EXPECT_TRUE(InState(Games().LaborDay.GetUpgrade(), InfoState::U).empty());
    EXPECT_FALSE(Games().LaborDay.CheckBuff());
}

// ---- Level chains -----------------------------------------------------------------

TEST_F(SeasonsTest, LevelUpBuysTheChainInOrderAndRaisesTheGoldThenTheBuyEvent) {
    Coin(CoinType::GoldenCoin) = 1e300;
    std::vector<std::string> events;
    // One listener records both event names in a single vector, so their relative order can be
    // compared, not just their counts.
    wf::Subscription listen = wf::EventBus::Shared().SubscribeAll([&](std::string_view name) {
        if (name == "GoldenCoinChange" || name == "BuffsStateBuy") events.emplace_back(name);
    });
    GameChristmas& season = Games().Christmas;  // not current: the chain is open anyway
    EXPECT_EQ(season.GetUpgrade1NotBuy(), 6402);
    EXPECT_TRUE(season.LevelUp());
    EXPECT_EQ(State(6402), InfoState::B);
    EXPECT_EQ(events, (std::vector<std::string>{"GoldenCoinChange", "BuffsStateBuy"}));
    EXPECT_EQ(season.GetUpgrade1NotBuy(), 6403);

    // Fourteen more after the first purchase complete the chain of fifteen; from then on
    // GetUpgrade1NotBuy answers 0 for "none left".
    for (int i = 0; i < 14; ++i) EXPECT_TRUE(season.LevelUp());
    EXPECT_EQ(season.GetUpgrade1Buy(), 15);
    EXPECT_EQ(season.GetUpgrade1NotBuy(), 0);
    // Cleared so that the emptiness check below speaks of the refused call alone.
    events.clear();
    EXPECT_FALSE(season.LevelUp());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(config_.GetUnlockTypeValue(0, UnlockType::ChristmaLevel, 0, 0), 15) << "the unlock rule counts the chain";
}

TEST_F(SeasonsTest, AFailedLevelUpPutsTheRecipeBackAsItWasAndRaisesNoEvent) {
    Coin(CoinType::GoldenCoin) = 0;
    std::vector<std::string> events;
    // Unfiltered on purpose of the check below: any event at all from either failed attempt would
    // end up in the vector.
    wf::Subscription listen = wf::EventBus::Shared().SubscribeAll([&](std::string_view n) { events.emplace_back(n); });
    GameWorldHealthDay& season = Games().WorldHealthDay;
    EXPECT_FALSE(season.LevelUp());
    EXPECT_EQ(State(70208), InfoState::N);

    // A recipe found unlocked is logged, bought from there, and left unlocked when the gold is short.
    SetState(70208, InfoState::U);
    // The capture starts after the first attempt, so both log checks concern the second one, where
    // the recipe was already unlocked.
    wf::LogCapture log;
    EXPECT_FALSE(season.LevelUp());
    EXPECT_TRUE(log.Has("data:70208,U"));
    EXPECT_FALSE(log.Has("id:70208,state:U")) << "nothing to put back";
    EXPECT_EQ(State(70208), InfoState::U);
    EXPECT_TRUE(events.empty());

    Coin(CoinType::GoldenCoin) = 1e300;
    // The same unlocked recipe can still be bought once there is gold, so the refusals left it
    // usable.
    EXPECT_TRUE(season.LevelUp());
    EXPECT_EQ(State(70208), InfoState::B);
}

TEST_F(SeasonsTest, TheNationalDayChainPaysOutGoldAndLeavesProductionAlone) {
    // The boss reward serves as the unit for the amounts below. It must be positive, or the
    // balance check would compare zero with zero.
    const double t = config_.m_MonstersConfig.GetBossCoins(0, false);
    ASSERT_GT(t, 0);
    // Marks the first four links as bought so that LevelUp takes the one after them, which is the
    // one that pays out gold.
    for (int id : {70401, 70402, 70403, 70404}) SetState(id, InfoState::B);
    Coin(CoinType::GoldenCoin) = 600 * t;
    int gold = 0;
    wf::Subscription listen =
        wf::EventBus::Shared().Subscribe("GoldenCoinChange", [&](std::string_view) { ++gold; });
    wf::LogCapture log;
    EXPECT_TRUE(Games().NationalDay.LevelUp());
    // The balance rises from 600 to 1200 units, so the payout exceeds the price by 600 units.
    EXPECT_DOUBLE_EQ(Coin(CoinType::GoldenCoin), 1200 * t);
    EXPECT_EQ(gold, 2) << "the payment and the payout";
    // Opening and closing a season do log this recomputation; buying this link must not.
    EXPECT_EQ(log.Count("CalcBuildingsProduce"), 0u);
}

// ---- The debug season ------------------------------------------------------------

TEST_F(SeasonsTest, TheDebugSettingMakesItsSeasonCurrentAtTheStart) {
    // The setting has to be in place before Init, which is where it is read.
    wf::Settings::Shared().SetInt(SeasonRules::kDebugSeasonKey, 10009);
    Games().Init();
    // Settings are shared by the whole process, so the key is removed before the checks; otherwise
    // a later Init in another test would start with this season.
    wf::Settings::Shared().DeleteKey(SeasonRules::kDebugSeasonKey);
    EXPECT_EQ(Player().GameSeason, 10009);
    EXPECT_TRUE(Games().WorldHealthDay.IsOpen());
}

}  // namespace
