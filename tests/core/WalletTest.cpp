// The wallet on its own: a player record, a festival answer and a recording screen.
#include <cmath>
#include <limits>

#include "engine/EventBus.h"
#include "engine/Log.h"
#include "tests/core/LoopMembers.h"

namespace {

class WalletTest : public LoopMembers {
protected:
    // Counts the GoldenCoinChange events. It is declared before the subscription whose callback
    // writes to it, so it is destroyed after it.
    int changes_ = 0;
    wf::Subscription sub_ =
        wf::EventBus::Shared().Subscribe("GoldenCoinChange", [this](std::string_view) { ++changes_; });
};

TEST_F(WalletTest, EarningKeepsTheCountersTheBarAndTheSeasonInStep) {
    data_->MagicCoinHistory = 1;
    festivalID_ = 9005;
    wallet_.SetCoins(CoinType::GoldenCoin, 8e12, false);
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 8e12);
    EXPECT_EQ(Coin(CoinType::GoldenCoinSum), 8e12);
    EXPECT_EQ(data_->GoldenCoinHistory, 8e12);
    // The gold earned so far is worth two magic coins and MagicCoinHistory says one was already
    // credited, so only the difference of 1 is added to the round.
    EXPECT_EQ(Coin(CoinType::MagicCoinRound), 1);  // two magic coins earned, one credited already
    EXPECT_EQ(Coin(CoinType::GoldenValentinesDay), 8e12);
    EXPECT_EQ(Coin(CoinType::GoldenBusinessFestival), 0);
    EXPECT_EQ(changes_, 1);
    // With the last argument false no message is shown, so these two calls are all the screen
    // gets; with true, below, ShowInformation comes first.
    ASSERT_EQ(views_.calls.size(), 2u);
    EXPECT_EQ(views_.calls[0].name, "ChangeCoin");
    EXPECT_EQ(views_.calls[1].name, "ChangeMagicCoinRound");

    views_.Clear();
    wallet_.SetCoins(CoinType::GoldenCoin, 1234, true);
    EXPECT_EQ(views_.calls.front().name, "ShowInformation");
    // rfind from position 0 finding 0 is a prefix test: the title is fixed, the amount's text is
    // left open.
    EXPECT_EQ(views_.calls.front().args.rfind("InformationTitle,", 0), 0u);
}

TEST_F(WalletTest, SpendingNeedsTheBalanceAndCountsTheBusinessFestival) {
    // Written straight into the record, past SetCoins, so the lifetime sum stays 0 and can be
    // checked after the spending.
    Coin(CoinType::GoldenCoin) = 100;
    festivalID_ = 9007;
    wf::LogCapture log;
    EXPECT_FALSE(wallet_.ReduceCoins(CoinType::GoldenCoin, 101));
    EXPECT_TRUE(log.Lines().empty());  // a short balance is no error
    EXPECT_TRUE(views_.calls.empty());
    EXPECT_EQ(changes_, 0);

    // Spending the exact balance is allowed: 100 of 100 leaves 0, where 101 was refused.
    EXPECT_TRUE(wallet_.ReduceCoins(CoinType::GoldenCoin, 100));
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 0);
    EXPECT_EQ(Coin(CoinType::GoldenBusinessFestival), 100);
    EXPECT_EQ(Coin(CoinType::GoldenCoinSum), 0);  // spending leaves the lifetime counters
    EXPECT_TRUE(views_.Has("ChangeCoin", "-100"));
    EXPECT_EQ(changes_, 1);
}

// Neither direction moves anything for another currency, an amount that is not
// finite and above 0, or no loaded player.
TEST_F(WalletTest, RefusedChangesMoveNothing) {
    const struct {
        CoinType type;
        double val;
        // The line both calls must log; null leaves the log unchecked for that case.
        const char* line;
    } cases[] = {
        {CoinType::GoldenCoinSum, 5, "val:5,type:GoldenCoinSum"},
        {CoinType::GoldenCoin, 0, "val:0,type:GoldenCoin"},
        {CoinType::GoldenCoin, -5, "val:-5,type:GoldenCoin"},
        {CoinType::GoldenCoin, std::nan(""), "val:NaN,type:GoldenCoin"},
        {CoinType::GoldenCoin, std::numeric_limits<double>::infinity(), nullptr},
    };
    // Far more than any amount in the table, so a refused GoldenCoin reduction cannot be blamed on
    // a short balance.
    Coin(CoinType::GoldenCoin) = 1e9;
    for (const auto& c : cases) {
        wf::LogCapture log;
        wallet_.SetCoins(c.type, c.val, true);
        EXPECT_FALSE(wallet_.ReduceCoins(c.type, c.val));
        if (c.line) {
            // Two lines per case: one from SetCoins and one from ReduceCoins.
            EXPECT_EQ(log.Count(c.line), 2u) << c.line;
        }
    }
    // Moving the pointer out leaves data_ null, which is how the wallet sees that no player is
    // loaded, while kept holds the record for the checks below.
    std::shared_ptr<SavedData> kept = std::move(data_);
    wallet_.SetCoins(CoinType::GoldenCoin, 5, false);
    EXPECT_FALSE(wallet_.ReduceCoins(CoinType::GoldenCoin, 5));
    EXPECT_EQ(kept->Coins[CoinType::GoldenCoin], 1e9);
    EXPECT_EQ(kept->Coins[CoinType::GoldenCoinSum], 0);
    EXPECT_TRUE(views_.calls.empty());
    EXPECT_EQ(changes_, 0);
}

}  // namespace
