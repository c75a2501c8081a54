// The festival family: every member's recipes, chance and opening price, the
// party and costume-ball checks with scripted draws (the chance's edge, the
// pick, the grant and its event, one grant a round, the failed payment), the
// moments of play that reach them, and a rebirth between two rounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScriptedRandom.h"
#include "core/EconomyFixture.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "minigames/SeasonDrops.h"

namespace {

// A member reached by id, whatever its class.
struct Ops {
    // Points into the manager and does not own the member, as does list. An Ops is usable only as
    // long as that manager exists.
    SmallGame* game;
    const UpgradeList* list;
    // Held as a double so that members whose GetInheritPro returns different number types fit one
    // field.
    double chance;
    std::function<bool()> isOpen;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<bool()> checkBuff;
};

// Needs no common base for these calls, only that M has GetUpgrade, GetInheritPro, IsOpen, Opened,
// Closed and CheckBuff. The lambdas capture m by reference, so they act on the manager's own
// member. The values are listed in the order of the fields of Ops.
template <class M>
Ops OpsOf(M& m) {
    return {&m,
            &m.GetUpgrade(),
            static_cast<double>(m.GetInheritPro()),
            [&m] { return m.IsOpen(); },
            [&m] { m.Opened(); },
            [&m] { m.Closed(); },
            [&m] { return m.CheckBuff(); }};
}

Ops Member(SmallGameManager& g, int id) {
    switch (id) {
        case 10012: return OpsOf(g.Festival10012);
        case 10013: return OpsOf(g.Festival10013);
        case 10016: return OpsOf(g.Festival10016);
        case 10017: return OpsOf(g.Festival10017);
        case 10018: return OpsOf(g.Festival10018);
        case 10019: return OpsOf(g.Festival10019);
        case 10020: return OpsOf(g.Festival10020);
        case 10021: return OpsOf(g.Festival10021);
        case 10022: return OpsOf(g.Festival10022);
        case 10023: return OpsOf(g.Festival10023);
        case 10024: return OpsOf(g.Festival10024);
        case 10025: return OpsOf(g.Festival10025);
        case 10026: return OpsOf(g.Festival10026);
        case 10027: return OpsOf(g.Festival10027);
        case 10028: return OpsOf(g.Festival10028);
        case 10029: return OpsOf(g.Festival10029);
        case 10030: return OpsOf(g.Festival10030);
        case 10031: return OpsOf(g.Festival10031);
        // Any id without its own case ends up here as well. A new row in kRows that has no case
        // would get 10032, which the GameID check in the first test reports.
        default: return OpsOf(g.Festival10032);
    }
}

struct Row {
    int id;
    bool ball;
    int first;  // the first recipe; a party has eight, a ball four
    // In percent. A ball compares it with a whole draw out of 100, a party with a fractional one.
    int chance;
    int node;
};

// A member's recipes have consecutive ids, so first and the count describe them all: 10024 has
// 70881 to 70884, and 10025 starts at 70885. The tests work out the expected recipe as first plus
// the index drawn.
constexpr Row kRows[] = {
    {10012, false, 70733, 30, 7249}, {10013, false, 70757, 30, 7254}, {10016, true, 70781, 20, 7259},
    {10017, true, 70793, 5, 7268},   {10018, true, 70805, 30, 7271},  {10019, false, 70817, 20, 7274},
    {10020, true, 70833, 40, 7278},  {10021, true, 70845, 1, 7281},   {10022, false, 70857, 20, 7284},
    {10023, false, 70873, 20, 7287}, {10024, true, 70881, 50, 7289},  {10025, false, 70885, 20, 7292},
    {10026, true, 70893, 50, 7295},  {10027, false, 70905, 20, 7298}, {10028, true, 70921, 30, 7302},
    {10029, false, 70933, 20, 7306}, {10030, true, 70947, 30, 7309},  {10031, true, 70969, 30, 7316},
    {10032, true, 70980, 30, 7319},
};

int Count(const Row& r) { return r.ball ? 4 : 8; }

class FestivalsTest : public EconomyFixture {
protected:
    SmallGameManager& Games() { return *control_->m_SmallGameManager; }
    InfoState State(int id) { return Player().BuffDatas.at(id).S; }
    // Writes only the state: no gold is taken, no round is stamped and no event is raised.
    void SetState(int id, InfoState s) { Player().BuffDatas.at(id).S = s; }
    // A draw that passes the member's chance by the smallest margin, or fails it so.
    static ScriptedRandom::Draw Roll(const Row& r, bool pass) {
        const float p = static_cast<float>(r.chance);
        // The draw must be strictly below the chance. With a chance of 5, draw 4 passes and 5
        // fails; with 10021's chance of 1, only 0 passes.
        if (r.ball) return ScriptedRandom::Int(100, pass ? r.chance - 1 : r.chance);
        // Brackets the same strict limit for a fractional draw: with a chance of 30, 29.95 up to
        // 30 passes, and from 30 on it fails.
        return pass ? ScriptedRandom::Float(p - 0.05f, p) : ScriptedRandom::Float(p, p + 0.001f);
    }

    ScriptedRandom random_;
    // Counts BuffsStateBuy events. A ball raises one for each recipe it buys, a party's unlock
    // none.
    int buys_ = 0;
    // The callback writes to buys_ through this. Members are destroyed in reverse order, so
    // declaring the subscription last makes it go before the counter.
    wf::Subscription listen_ = wf::EventBus::Shared().Subscribe("BuffsStateBuy", [this](std::string_view) { ++buys_; });
};

TEST_F(FestivalsTest, EveryMemberHasItsRecipesChanceNodeAndOpenPrice) {
    const double boss = config_.m_MonstersConfig.GetBossCoins(0, false);
    // With a boss value of 0 the prices of parties and balls would both be 0, and the factors 20
    // and 200 would go unchecked.
    ASSERT_GT(boss, 0);
    for (const Row& r : kRows) {
        Ops m = Member(Games(), r.id);
        EXPECT_EQ(m.game->GameID, r.id);
        EXPECT_EQ(m.game->TagetID, r.node) << r.id;
        ASSERT_NE(m.game->Info, nullptr) << r.id;
        EXPECT_EQ(m.chance, r.chance) << r.id;
        ASSERT_EQ(m.list->size(), static_cast<size_t>(Count(r))) << r.id;
        for (int k = 0; k < Count(r); ++k) {
            // The order matters too, because a drop picks by index among the locked recipes.
            EXPECT_EQ(m.list->KeyAt(static_cast<size_t>(k)), r.first + k) << r.id;
            EXPECT_EQ(m.list->ValueAt(static_cast<size_t>(k)), UpgradeType::Buff) << r.id;
        }

        // A party costs 20 troublemakers' gold, a ball 200; one unit short opens nothing.
        const double price = (r.ball ? 200 : 20) * boss;
        Coin(CoinType::GoldenCoin) = price - 1;
        m.opened();
        EXPECT_EQ(Player().GameSeason, 0) << r.id;
        EXPECT_EQ(Coin(CoinType::GoldenCoin), price - 1) << r.id;
        Coin(CoinType::GoldenCoin) = price;
        m.opened();
        EXPECT_EQ(Player().GameSeason, r.id);
        EXPECT_EQ(Coin(CoinType::GoldenCoin), 0) << r.id;
        EXPECT_TRUE(m.isOpen()) << r.id;
        // Also prepares the next row, whose first check expects GameSeason to be 0 after a refused
        // opening.
        m.closed();
        EXPECT_EQ(Player().GameSeason, 0) << r.id;
        EXPECT_FALSE(m.isOpen()) << r.id;
    }
}

TEST_F(FestivalsTest, EachMemberDropsOnlyWhileCurrentAndBelowItsChance) {
    for (const Row& r : kRows) {
        NewPlayer();
        Ops m = Member(Games(), r.id);
        const int picked = r.first + 1;
        // The fixture lives through all the rows, and each ball leaves this at 2.
        buys_ = 0;

        // Not current: no draw at all.
        Player().GameSeason = r.id == 10012 ? 10013 : 10012;
        random_.Script({Roll(r, true)});
        EXPECT_FALSE(m.checkBuff()) << r.id;
        EXPECT_TRUE(random_.Drawn(0)) << r.id;

        // Current, the draw just at the chance: nothing.
        Player().GameSeason = r.id;
        random_.Script({Roll(r, false)});
        EXPECT_FALSE(m.checkBuff()) << r.id;
        // One draw means that the roll was made and failed, and no recipe was picked.
        EXPECT_TRUE(random_.Drawn(1)) << r.id;
        EXPECT_EQ(State(picked), InfoState::N) << r.id;

        // Just below: the second of the locked recipes. A party unlocks it for
        // the shop, silently; a ball buys it for 1 gold, stamps the round and tells.
        Coin(CoinType::GoldenCoin) = 10;
        // Index 1 gives first + 1. For 10017 the draws are 4 out of 100 and 1 out of 4, which buys
        // 70794; for 10012 the pick is 1 out of 8, which unlocks 70734.
        random_.Script({Roll(r, true), ScriptedRandom::Int(Count(r), 1)});
        EXPECT_TRUE(m.checkBuff()) << r.id;
        EXPECT_TRUE(random_.Drawn(2)) << r.id;
        EXPECT_EQ(State(picked), r.ball ? InfoState::B : InfoState::U) << r.id;
        EXPECT_EQ(Coin(CoinType::GoldenCoin), r.ball ? 9 : 10) << r.id;
        EXPECT_EQ(buys_, r.ball ? 1 : 0) << r.id;
        for (int k = 0; k < Count(r); ++k) {
            if (r.first + k != picked) {
                EXPECT_EQ(State(r.first + k), InfoState::N) << r.id;
            }
        }
        if (!r.ball) {
            // A party has no limit per round, so it writes no stamp.
            EXPECT_FALSE(Player().BuffNum.Contains(picked)) << r.id;
            continue;
        }
        // The stamp is the value of MagicArrayNum at the time of the grant. A ball whose recipes
        // carry the current value has spent its round.
        EXPECT_EQ(Player().BuffNum.at(picked), Player().MagicArrayNum) << r.id;

        // A ball grants once a round: no draw until the next round.
        random_.Script({Roll(r, true), ScriptedRandom::Int(Count(r) - 1, 0)});
        EXPECT_FALSE(m.checkBuff()) << r.id;
        EXPECT_TRUE(random_.Drawn(0)) << r.id;
        // The stamp no longer matches, so the draws scripted above are now used. The picked recipe
        // is owned, which leaves index 0 of the other locked ones, the first recipe.
        Player().MagicArrayNum += 1;
        EXPECT_TRUE(m.checkBuff()) << r.id;
        EXPECT_EQ(State(r.first), InfoState::B) << r.id;
        EXPECT_EQ(buys_, 2) << r.id;
    }
}

// The stamp is written before the payment and is not taken back when the payment fails. The result
// of CheckBuff therefore says that a recipe was picked, not that it was granted.
TEST_F(FestivalsTest, ABallsFailedPaymentStillSpendsItsRound) {
    Player().GameSeason = 10017;
    Coin(CoinType::GoldenCoin) = 0;
    // Has to exist before CheckBuff runs, since the refused payment shows up only in the log.
    wf::LogCapture log;
    random_.Script({ScriptedRandom::Int(100, 4), ScriptedRandom::Int(4, 0)});
    EXPECT_TRUE(Games().Festival10017.CheckBuff()) << "true also when the purchase failed";
    EXPECT_TRUE(log.Has("buffID:70793,货币不足"));
    EXPECT_EQ(State(70793), InfoState::N);
    // 0 is a real stamp here, the new player's MagicArrayNum. A recipe that was never stamped
    // holds -1.
    EXPECT_EQ(Player().BuffNum.at(70793), 0);
    EXPECT_EQ(buys_, 0);
    // Gold now, but the round is spent.
    Coin(CoinType::GoldenCoin) = 10;
    random_.Script({ScriptedRandom::Int(100, 0), ScriptedRandom::Int(4, 0)});
    EXPECT_FALSE(Games().Festival10017.CheckBuff());
    EXPECT_TRUE(random_.Drawn(0));
}

TEST_F(FestivalsTest, NothingLockedMeansNothingDropsAndNoRoundIsSpent) {
    // The party's recipes are all in the shop or owned, the ball's all owned.
    for (int id = 70733; id <= 70740; ++id) SetState(id, id % 2 ? InfoState::U : InfoState::B);
    for (int id = 70781; id <= 70784; ++id) SetState(id, InfoState::B);
    Coin(CoinType::GoldenCoin) = 10;
    Player().GameSeason = 10012;
    // This draw passes the chance of 30, so it is the lack of locked recipes that ends the check.
    // Both U and B count as not locked for a party.
    random_.Script({ScriptedRandom::Float(0, 1)});
    EXPECT_FALSE(Games().Festival10012.CheckBuff());
    EXPECT_TRUE(random_.Drawn(1)) << "the roll is made, the pick is not";
    Player().GameSeason = 10016;
    random_.Script({ScriptedRandom::Int(100, 0)});
    EXPECT_FALSE(Games().Festival10016.CheckBuff());
    EXPECT_TRUE(random_.Drawn(1));
    // Still the initial value, so the ball could grant in this same round if a recipe were locked
    // again.
    for (int id = 70781; id <= 70784; ++id) EXPECT_EQ(Player().BuffNum.at(id), -1);
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 10);
    EXPECT_EQ(buys_, 0);
}

TEST_F(FestivalsTest, APickedBallRecipeWithoutAStampIsNeitherStampedNorBought) {
    // Removes the entry altogether, unlike the -1 of an unstamped recipe. The draws below pick
    // index 2, which is 70845 + 2 = 70847, the recipe without an entry.
    Player().BuffNum.Erase(70847);
    Player().GameSeason = 10021;
    Coin(CoinType::GoldenCoin) = 10;
    random_.Script({ScriptedRandom::Int(100, 0), ScriptedRandom::Int(4, 2)});
    EXPECT_TRUE(Games().Festival10021.CheckBuff());
    EXPECT_EQ(State(70847), InfoState::N);
    EXPECT_FALSE(Player().BuffNum.Contains(70847));
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 10);
    EXPECT_EQ(buys_, 0);
}

TEST_F(FestivalsTest, EachMomentOfPlayReachesItsFestivals) {
    struct Case {
        const char* moment;
        void (*hook)();
        int festival;
        int first;
        bool ball;
    };
    // Several festivals can hang on one moment, and one festival on several: the gold switch
    // reaches 10012, 10016 and 10026, and 10016 also answers the golden coin. Each pairing has its
    // own case.
    const Case cases[] = {
        {"gold switch, first", &SeasonDrops::GoldSwitchStarted, 10012, 70733, false},
        {"gold switch, second", &SeasonDrops::GoldSwitchStarted, 10016, 70781, true},
        {"gold switch, third", &SeasonDrops::GoldSwitchStarted, 10026, 70893, true},
        {"free chest, first", &SeasonDrops::FreeChestOpened, 10013, 70757, false},
        {"free chest, second", &SeasonDrops::FreeChestOpened, 10020, 70833, true},
        {"golden coin", &SeasonDrops::GoldenCoinTapped, 10016, 70781, true},
        {"victory counted", &SeasonDrops::VictoryCounted, 10021, 70845, true},
        {"attack tap", &SeasonDrops::AttackTapped, 10017, 70793, true},
        {"chest reward", &SeasonDrops::ChestReward, 10018, 70805, true},
        {"shining veil", &SeasonDrops::ShiningVeilStarted, 10024, 70881, true},
    };
    for (const Case& c : cases) {
        NewPlayer();
        Player().GameSeason = c.festival;
        Coin(CoinType::GoldenCoin) = 10;
        // The lowest draws pass every chance in the table, so a failing case points to the hook
        // and not to the roll.
        random_.Script({c.ball ? ScriptedRandom::Int(100, 0) : ScriptedRandom::Float(0, 1),
                        ScriptedRandom::Int(c.ball ? 4 : 8, 0)});
        c.hook();
        EXPECT_EQ(State(c.first), c.ball ? InfoState::B : InfoState::U) << c.moment;
        EXPECT_TRUE(random_.Drawn(2)) << c.moment << ": only the current festival rolls";
    }
}

TEST_F(FestivalsTest, ARebirthClosesTheBallAndFreesItsRoundAndTheKeepNodeKeepsItsGrant) {
    for (bool keep : {false, true}) {
        NewPlayer();
        // Node 7260 decides whether the recipe granted by ball 10016 survives the rebirth.
        if (keep) Own(7260);
        Coin(CoinType::GoldenCoin) = 10;
        Player().GameSeason = 10016;
        random_.Script({ScriptedRandom::Int(100, 0), ScriptedRandom::Int(4, 0)});
        ASSERT_TRUE(Games().Festival10016.CheckBuff());
        ASSERT_EQ(State(70781), InfoState::B);

        // Moves MagicArrayNum from 0 to 1 and clears the season. The old stamp of 0 needs no
        // clearing, as it simply stops matching the new round.
        config_.m_InheritsConfig.StartInherit();
        EXPECT_EQ(Player().GameSeason, 0) << keep;
        EXPECT_FALSE(Games().Festival10016.IsOpen()) << keep;
        EXPECT_EQ(Player().MagicArrayNum, 1);
        EXPECT_EQ(Player().BuffNum.at(70781), 0) << "the stamp outlives the rebirth";
        EXPECT_EQ(State(70781), keep ? InfoState::B : InfoState::N) << keep;

        // Paid for again, the ball grants again in the new round.
        Coin(CoinType::GoldenCoin) = 10 * Games().Festival10016.GetOpenCoin() + 1;
        Games().Festival10016.Opened();
        ASSERT_TRUE(Games().Festival10016.IsOpen());
        // With the node, 70781 is still owned, so 3 recipes are locked and index 0 is 70782.
        // Without it all 4 are locked again and index 0 is 70781.
        random_.Script({ScriptedRandom::Int(100, 0), ScriptedRandom::Int(keep ? 3 : 4, 0)});
        EXPECT_TRUE(Games().Festival10016.CheckBuff());
        EXPECT_EQ(State(keep ? 70782 : 70781), InfoState::B) << keep;
        EXPECT_EQ(Player().BuffNum.at(keep ? 70782 : 70781), 1);
    }
}

}  // namespace
