/*
 * Checks how the player's gold, magic coins and bottles are earned and spent, and what each
 * purchase changes in return. Purchases are judged by their return value, by the player's records,
 * by events counted on the bus, and by calls recorded from the views. Effect factors set by hand
 * last until Calc rebuilds them, so Calc is called between price cases. Quality is bought in two
 * steps, a request and then a reply that raises the level; the other purchases finish within the
 * call. The last test covers the registry that maps button types to scene objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/EconomyFixture.h"
#include "core/tools/ToolsManager.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "engine/http/FakeHttpClient.h"
#include "tests/RecordingViewPort.h"

namespace {

// Each counter has its own heap allocation, so the reference Count returns stays valid when a
// later call makes counts_ grow. The handlers hold raw pointers to the counters; subs_ is declared
// after counts_ and is therefore destroyed before it.
class UserControlCoinsTest : public EconomyFixture {
protected:
    // Counts the events of one name from now on.
    int& Count(const std::string& name) {
        counts_.push_back(std::make_unique<int>(0));
        int* n = counts_.back().get();
        subs_.push_back(wf::EventBus::Shared().Subscribe(name, [n](std::string_view) { ++*n; }));
        return *n;
    }
    std::vector<std::unique_ptr<int>> counts_;
    std::vector<wf::Subscription> subs_;
    RecordingViewPort views_;
};

// Amounts that must not move coins in either direction. NaN needs care in the checks, because
// every ordered comparison with it is false, so a test for "zero or less" alone lets it through.
const double kBadAmounts[] = {0, -5, std::nan(""), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};

TEST_F(UserControlCoinsTest, GetCoinsOfAMissingKey) {
    wf::LogCapture log;
    // A missing key answers the lowest finite double, which is below any price, so a caller
    // comparing it with a cost finds too little. A key that is present answers its real 0.
    EXPECT_EQ(control_->GetCoins(CoinType::Empty), -1.7976931348623157e308);
    EXPECT_TRUE(log.Has("GetCoins:Empty"));
    EXPECT_EQ(control_->GetCoins(CoinType::GoldenCoin), 0);
}

TEST_F(UserControlCoinsTest, SetCoinsEarnsGoldAndKeepsTheCounters) {
    const int& changes = Count("GoldenCoinChange");
    wf::LogCapture log;
    // One gain raises three numbers: the balance, the sum and the history. The magic coins of the
    // round are worked out again too, and their view is told even though the result is still 0.
    control_->SetCoins(CoinType::GoldenCoin, 5, false);
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 5);
    EXPECT_EQ(Coin(CoinType::GoldenCoinSum), 5);
    EXPECT_EQ(Player().GoldenCoinHistory, 5);
    EXPECT_EQ(Coin(CoinType::MagicCoinRound), 0);
    EXPECT_EQ(Coin(CoinType::GoldenValentinesDay), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(views_.Has("ChangeCoin", "5"));
    EXPECT_EQ(views_.Count("ChangeMagicCoinRound"), 1);
    EXPECT_EQ(views_.Count("ShowInformation"), 0);

    // The last argument asks for the message to the player; the call above passed false and showed
    // none.
    control_->SetCoins(CoinType::GoldenCoin, 1234, true);
    EXPECT_TRUE(views_.Has("ShowInformation", "InformationTitle,恭喜您，获得金币：" + ToolsManager::NumFormat(1234) + ",2"));
    EXPECT_EQ(changes, 2);
}

TEST_F(UserControlCoinsTest, SetCoinsRefusesOtherTypesAndBadAmounts) {
    const int& changes = Count("GoldenCoinChange");
    views_.Clear();  // the set-up's own letter (no account reply) is not the refusals' business
    wf::LogCapture log;
    // GoldenCoinSum is a counter kept by earning gold, so it cannot be credited directly.
    control_->SetCoins(CoinType::GoldenCoinSum, 5, false);
    EXPECT_TRUE(log.Has("val:5,type:GoldenCoinSum"));
    // Passed with the message flag on, so the empty view log below proves that a refusal comes
    // before the balance, the counters, the event and the message.
    for (double bad : kBadAmounts) control_->SetCoins(CoinType::GoldenCoin, bad, true);
    EXPECT_TRUE(log.Has("val:0,type:GoldenCoin"));
    EXPECT_TRUE(log.Has("val:NaN,type:GoldenCoin"));
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 0);
    EXPECT_EQ(Coin(CoinType::GoldenCoinSum), 0);
    EXPECT_EQ(Player().GoldenCoinHistory, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(views_.calls.empty());
}

TEST_F(UserControlCoinsTest, MagicCoinsOfTheRound) {
    const struct {
        double history, credited, round;
    } cases[] = {{1e12, 0, 1}, {8e12, 0, 2}, {27e12, 0, 3}, {64e12, 0, 3}, {64e12, 5, 0}, {125e12, 2, 2}};
    // The results fit the whole part of the cube root of history / 1e12, less what is credited and
    // not below 0. 8e12 gives 2. 64e12 gives 3, as a power of 1/3 in doubles lands just under 4;
    // 125e12 likewise gives 4, less 2 credited is 2. Another way of taking the root could change
    // these exact cubes.
    for (const auto& c : cases) {
        // One short of the target, so that earning 1 gold lands exactly on it and triggers the
        // recount. These totals are small enough for doubles to hold each whole number.
        Player().GoldenCoinHistory = c.history - 1;
        Player().MagicCoinHistory = c.credited;
        control_->SetCoins(CoinType::GoldenCoin, 1, false);
        EXPECT_EQ(Coin(CoinType::MagicCoinRound), c.round) << c.history << " " << c.credited;
    }
}

TEST_F(UserControlCoinsTest, ReduceCoinsSpendsOnlyWhatIsThere) {
    const int& changes = Count("GoldenCoinChange");
    Coin(CoinType::GoldenCoin) = 99;
    wf::LogCapture log;
    // Being short of gold is an ordinary answer: false, with no log line and no event. Refused
    // types, by contrast, are logged further down.
    EXPECT_FALSE(control_->ReduceCoins(CoinType::GoldenCoin, 100));
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 99);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(changes, 0);

    Coin(CoinType::GoldenCoin) = 100;
    EXPECT_TRUE(control_->ReduceCoins(CoinType::GoldenCoin, 100));
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 0);
    EXPECT_TRUE(views_.Has("ChangeCoin", "-100"));
    EXPECT_EQ(changes, 1);
    // Spending leaves the earning counters alone.
    EXPECT_EQ(Coin(CoinType::GoldenCoinSum), 0);
    EXPECT_EQ(Player().GoldenCoinHistory, 0);

    // Plenty of gold, so that a shortage cannot be the reason why 0, -5 or the wrong coin type is
    // refused.
    Coin(CoinType::GoldenCoin) = 1e300;
    for (double bad : kBadAmounts) EXPECT_FALSE(control_->ReduceCoins(CoinType::GoldenCoin, bad)) << bad;
    EXPECT_FALSE(control_->ReduceCoins(CoinType::GoldenCoinSum, 1));
    EXPECT_TRUE(log.Has("val:1,type:GoldenCoinSum"));
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 1e300);
    EXPECT_EQ(changes, 1);
}

TEST_F(UserControlCoinsTest, BuildingLevels) {
    // The first level of 1001 costs 15, so 14 must leave the level alone and 15 must end at a
    // balance of 0. A successful purchase also starts a new production run, seen by its log line.
    Coin(CoinType::GoldenCoin) = 14;
    EXPECT_FALSE(control_->BuyBuildingLevel(1001, 1));
    EXPECT_EQ(Building(1001).L, 0);
    Coin(CoinType::GoldenCoin) = 15;
    wf::LogCapture log;
    EXPECT_TRUE(control_->BuyBuildingLevel(1001, 1));
    EXPECT_EQ(Building(1001).L, 1);
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 0);
    EXPECT_TRUE(log.Has("CalcBuildingsProduce"));

    // A count of 0 costs 0, which is refused.
    Coin(CoinType::GoldenCoin) = 1e30;
    EXPECT_FALSE(control_->BuyBuildingLevel(1001, 0));
    EXPECT_FALSE(control_->BuyBuildingLevel(999, 1));
    EXPECT_TRUE(log.Has("Building id:999,level:1"));

    // Node 7131 makes recipe prices follow building levels from 100 on.
    Own(7131);
    const int& priceChanges = Count("BuffTotalPriceChange");
    // 80 + 10 = 90 stays below 100 and announces nothing. 95 + 10 = 105 passes it and announces
    // once, and from there even a single level, 105 + 1, announces again.
    Building(1002).L = 80;
    EXPECT_TRUE(control_->BuyBuildingLevel(1002, 10));
    EXPECT_EQ(priceChanges, 0);
    Building(1002).L = 95;
    EXPECT_TRUE(control_->BuyBuildingLevel(1002, 10));
    EXPECT_EQ(priceChanges, 1);
    EXPECT_TRUE(control_->BuyBuildingLevel(1002, 1));
    EXPECT_EQ(priceChanges, 2);

    // 106 - 6 = 100. Selling 101 of the 100 levels is refused, and so is a negative count, which
    // would otherwise add levels.
    EXPECT_TRUE(control_->SellBuildingLevel(1002, 6));
    EXPECT_EQ(Building(1002).L, 100);
    EXPECT_FALSE(control_->SellBuildingLevel(1002, 101));
    EXPECT_FALSE(control_->SellBuildingLevel(1002, -5));
    EXPECT_EQ(Building(1002).L, 100);
}

TEST_F(UserControlCoinsTest, BuildingPricesAndCountsReadThePlayersState) {
    BuildingsConfig& buildings = config_.m_BuildingsConfig;
    Building(1001).L = 1;
    Coin(CoinType::GoldenCoin) = 1000;
    // The short form reads level and gold from the player, so it must agree with the long form
    // given the same numbers: level 1 for 1001, level 0 for 1002, and 1000 gold for both.
    EXPECT_EQ(buildings.GetTargetLevel(1001), buildings.GetTargetLevel(1001, 1, 1000));
    EXPECT_EQ(buildings.GetTargetLevel(1002), buildings.GetTargetLevel(1002, 0, 1000));

    // The price is the base price times BuyPro, TotalPricePro (16) and
    // BuildingTotalPricePro (17), floored once at the end.
    const struct {
        double e16, e17, buyPro;
        int level, count;
        double price;
    } cases[] = {
        {1, 1, 1, 0, 1, 15}, {2, 1, 1, 0, 1, 30}, {1, 3, 1, 0, 1, 45},
        {2, 3, 0.5, 0, 1, 45}, {0.5, 0.5, 1, 1, 1, 4}, {1, 1, 1, 0, 10, 302},
    };
    // Calc puts the factors back before each case, so they do not multiply up from row to row.
    // BuyPro sits in the building's config row and is simply written each time. In the fourth row
    // 2 x 3 x 0.5 = 3, which turns the 15 of the first row into 45.
    for (const auto& c : cases) {
        control_->Calc();
        control_->SetEffectDataValue(EffectType::TotalPricePro, 0, c.e16);
        control_->SetEffectDataValue(EffectType::BuildingTotalPricePro, 0, c.e17);
        buildings.GetBuildingInfosByID(1001)->BuyPro = c.buyPro;
        EXPECT_EQ(buildings.GetBuildingsBuyCoin(1001, c.level, c.count), c.price)
            << c.e16 << " " << c.e17 << " " << c.buyPro << " " << c.level << "+" << c.count;
        EXPECT_EQ(buildings.GetBuildingsBuyCoin(1001, c.level, c.count), buildings.GetBuildingsBuyCoin(1001, c.level, c.count, c.e16, c.e17));
    }

    // A purchase pays that price.
    control_->Calc();
    // The last row left BuyPro at 1, so the price is 15 x 2 = 30, and 100 - 30 leaves 70.
    control_->SetEffectDataValue(EffectType::TotalPricePro, 0, 2);
    Building(1001).L = 0;
    Coin(CoinType::GoldenCoin) = 100;
    ASSERT_TRUE(control_->BuyBuildingLevel(1001, 1));
    EXPECT_EQ(Coin(CoinType::GoldenCoin), 70);
}

TEST_F(UserControlCoinsTest, RecipesThatGrantTheGoldOfBosses) {
    const struct {
        int id;
        double bosses;
    } cases[] = {{6226, 1000}, {70401, 200}, {70402, 300}, {70403, 400}, {70404, 600}, {70405, 1200}};
    for (const auto& c : cases) {
        Coin(CoinType::GoldenCoin) = 1e30;
        // Read before the purchase, while it is still the price the purchase will pay. The boss's
        // coins are read afterwards, so they include whatever the recipe itself changed.
        const double price = config_.m_BuffsConfig.GetBuyCoin(c.id);
        ASSERT_GT(price, 0) << c.id;
        ASSERT_TRUE(control_->BuyBuff(c.id, false)) << c.id;
        const double bossCoins = config_.m_MonstersConfig.GetBossCoins(0, false);
        ASSERT_GT(bossCoins, 0);
        // The grant comes after the payment and is added in that order here too. Doubles near 1e30
        // lie about 1.4e14 apart, so another order could round differently and break the exact
        // comparison.
        EXPECT_EQ(Coin(CoinType::GoldenCoin), (1e30 - price) + bossCoins * c.bosses) << c.id;
    }
}

TEST_F(UserControlCoinsTest, RecipesAndTheirGrants) {
    Player().BuffDatas[6225].S = InfoState::U;
    // A factor of 0 brings the price to 0. Calc further down restores the factor, so that the next
    // refusal is due to the empty purse and not to the price.
    control_->SetEffectDataValue(EffectType::BuffTotalPricePro, 0, 0);
    wf::LogCapture log;
    // A price of 0 is refused before any gold moves.
    EXPECT_FALSE(control_->BuyBuff(6225, true));
    EXPECT_TRUE(log.Has("buffID:6225"));
    control_->Calc();

    Coin(CoinType::GoldenCoin) = 0;
    EXPECT_FALSE(control_->BuyBuff(6225, true));
    EXPECT_TRUE(log.Has("buffID:6225,货币不足"));
    EXPECT_EQ(Player().BuffDatas[6225].S, InfoState::U);

    // A new player's price is the row's with every factor at 1; 6225 then
    // grants half of what is left: 1000 - 200 leaves 800, plus 400.
    const double price = config_.m_BuffsConfig.GetBuyCoin(6225, BuffPriceInputs{});
    ASSERT_GT(price, 0);
    // Scales the row's price to 200 whatever the config says. Dividing and multiplying again can
    // leave a rounding error, so the balance is compared with a tolerance.
    control_->SetEffectDataValue(EffectType::BuffTotalPricePro, 0, 200 / price);
    Coin(CoinType::GoldenCoin) = 1000;
    ASSERT_TRUE(control_->BuyBuff(6225, true));
    EXPECT_EQ(Player().BuffDatas[6225].S, InfoState::B);
    EXPECT_NEAR(Coin(CoinType::GoldenCoin), 1200, 1e-9);
    // Finding the text at position 0 makes this a prefix check, which leaves the formatted amount
    // open.
    EXPECT_EQ(views_.Last("ShowInformation").rfind("InformationTitle,恭喜您，获得金币：", 0), 0u);
    control_->Calc();

    // With flag the state must be U; without it (festival drops) it is not tested.
    Player().BuffDatas[6518].S = InfoState::N;
    EXPECT_FALSE(control_->BuyBuff(6518, true));
    EXPECT_TRUE(log.Has("buffID:6518,state:N"));
    Coin(CoinType::GoldenCoin) = 1e15;
    // 6518 grants a twentieth of what is left after paying, so the expected balance starts from
    // the remainder and not from the full 1e15.
    const double left = 1e15 - config_.m_BuffsConfig.GetBuyCoin(6518, BuffPriceInputs{});
    EXPECT_TRUE(control_->BuyBuff(6518, false));
    EXPECT_EQ(Player().BuffDatas[6518].S, InfoState::B);
    EXPECT_EQ(Coin(CoinType::GoldenCoin), left + left * 0.05);

    EXPECT_FALSE(control_->BuyBuff(1, true));
    EXPECT_TRUE(log.Has("buffID:1"));
}

TEST_F(UserControlCoinsTest, RebirthNodesWithMagicCoins) {
    const double price = config_.m_InheritsConfig.GetInheritInfosByID(7001)->BuyCoin;
    Player().InheritDatas[7001].S = InfoState::U;
    Player().InheritDatas[7002].S = InfoState::N;
    // One coin short: refused, with the price in the log and the node still at U. With the exact
    // price it succeeds and leaves 0.
    Player().MagicCoinCurrent = price - 1;
    wf::LogCapture log;
    EXPECT_FALSE(control_->BuyInherit(7001));
    EXPECT_TRUE(log.Has("inheritID:7001,buyCoin:" + ToolsManager::NumberText(price)));
    EXPECT_EQ(Player().InheritDatas[7001].S, InfoState::U);
    Player().MagicCoinCurrent = price;
    const auto unlocked = [&] {
        int n = 0;
        for (const auto& [id, record] : Player().InheritDatas) n += record.S == InfoState::U;
        return n;
    };
    const int before = unlocked();
    EXPECT_TRUE(control_->BuyInherit(7001));
    // The root's children open up.
    EXPECT_GT(unlocked(), before - 1);
    EXPECT_EQ(Player().InheritDatas[7001].S, InfoState::B);
    EXPECT_EQ(Player().MagicCoinCurrent, 0);
    // The balance is 0 here as well, yet the log names the state, so the state is tested before
    // the price.
    EXPECT_FALSE(control_->BuyInherit(7001));
    EXPECT_TRUE(log.Has("inheritID:7001,state:B"));
    EXPECT_FALSE(control_->BuyInherit(1));
    EXPECT_TRUE(log.Has("inheritID:1"));
}

TEST_F(UserControlCoinsTest, QualityCapAndRequest) {
    Player().BuildingStatisticsDatas[1005].Q = 10;
    Own(7193);
    wf::LogCapture log;
    // True means that the request went out, not that the level has risen. The id is stored for the
    // reply, and is cleared below to show that a refusal at level 20 does not write it.
    EXPECT_TRUE(control_->BuyQuality(1005));
    EXPECT_EQ(control_->m_BuyQualityID, 1005);
    Player().BuildingStatisticsDatas[1005].Q = 20;
    control_->m_BuyQualityID = 0;
    EXPECT_FALSE(control_->BuyQuality(1005));
    EXPECT_EQ(control_->m_BuyQualityID, 0);
    EXPECT_EQ(views_.Last("ShowInformation").rfind("Config84,", 0), 0u);
    Player().BuildingStatisticsDatas.Erase(1006);
    EXPECT_FALSE(control_->BuyQuality(1006));
    EXPECT_TRUE(log.Has("BuildingStatisticsDatas:1006"));
}

TEST_F(UserControlCoinsTest, EachQualityReplyRaisesTheBuildingItPaidFor) {
    const std::string ok = R"({"ret":"OK","value":-10,"timestamp":100,"dayOfYear":5})";
    // A second request (1006) went out before the first reply came back.
    control_->m_BuyQualityID = 1006;
    // The fourth argument says which building was paid for, and it wins over m_BuyQualityID.
    // Without that argument, as in the next call, the stored id decides, so 1006 rises.
    control_->CallbackBuyQuality(true, ok, -10, 1005);
    EXPECT_EQ(Player().BuildingStatisticsDatas[1005].Q, 1);
    EXPECT_EQ(Player().BuildingStatisticsDatas[1006].Q, 0);
    control_->CallbackBuyQuality(true, ok, -10);
    EXPECT_EQ(Player().BuildingStatisticsDatas[1006].Q, 1);

    wf::LogCapture log;
    control_->CallbackBuyQuality(false, "timeout", -10, 1005);
    EXPECT_EQ(Player().BuildingStatisticsDatas[1005].Q, 1);
    // The record went away (a load) while the request was out.
    Player().BuildingStatisticsDatas.Erase(1007);
    // The building must be looked up again when the reply arrives, since its record may be gone by
    // then. That case is logged.
    control_->CallbackBuyQuality(true, ok, -10, 1007);
    EXPECT_TRUE(log.Has("CallbackBuyQuality BuildingStatisticsDatas:1007"));
}

TEST_F(UserControlCoinsTest, AQualityPurchaseFromRequestToReply) {
    auto& http = dynamic_cast<wf::FakeHttpClient&>(wf::HttpClient::Shared());
    // Drops requests recorded so far, so the counts below concern this purchase alone. The reply
    // has to be queued before BuyQuality sends.
    http.ClearRequests();
    http.Reply("", wf::FakeReply::Ok(R"({"ret":"OK","value":-110,"timestamp":100,"dayOfYear":5})"));
    control_->m_UData.MagicBottle = 500;
    Player().BuildingStatisticsDatas[1005].Q = 10;
    Own(7193);
    wf::LogCapture log;
    ASSERT_TRUE(control_->BuyQuality(1005));
    // 10 bottles per level of the next quality: 10 x 11.
    ASSERT_EQ(http.Requests().size(), 1u);
    EXPECT_NE(http.Requests()[0].url.find("o=delcurrency"), std::string::npos);
    EXPECT_NE(http.Requests()[0].url.find("&v=-110&"), std::string::npos) << http.Requests()[0].url;
    // A request for another building before the reply does not take this one's level.
    control_->m_BuyQualityID = 1006;
    // Stops at the frame in which the level changes, with five as the limit, so the exact delay of
    // the reply does not matter. If no reply comes, the next expectation fails instead of the loop
    // hanging.
    for (int i = 0; i < 5 && Player().BuildingStatisticsDatas[1005].Q == 10; ++i) runner_.Step();
    EXPECT_EQ(Player().BuildingStatisticsDatas[1005].Q, 11);
    EXPECT_EQ(Player().BuildingStatisticsDatas[1006].Q, 0);
    EXPECT_TRUE(views_.Has("ChangeMagicBottle", "-110"));
    EXPECT_TRUE(log.Has("CalcBuildingsProduce"));
    EXPECT_TRUE(views_.Has("ShowInformation", "Config83,恭喜您，邪恶魔法品质提升至11级,1"));

    // At the cap: the toast and no request.
    Player().BuildingStatisticsDatas[1005].Q = 20;
    EXPECT_FALSE(control_->BuyQuality(1005));
    EXPECT_TRUE(views_.Has("ShowInformation", "Config84,已经是最高品质,2"));
    EXPECT_EQ(http.Requests().size(), 1u);
}

TEST_F(UserControlCoinsTest, SeasonsAndUnlocks) {
    Coin(CoinType::GoldenCoin) = 99;
    EXPECT_FALSE(control_->BuySeason(9005, 100));
    EXPECT_EQ(Player().GameSeason, 0);
    Coin(CoinType::GoldenCoin) = 100;
    EXPECT_TRUE(control_->BuySeason(9005, 100));
    EXPECT_EQ(Player().GameSeason, 9005);

    // Unlocking moves N to U but leaves a bought recipe at B, so it cannot take a purchase back.
    // An id without a record answers N.
    Player().BuffDatas[6225].S = InfoState::N;
    EXPECT_EQ(control_->FunctionUnlockedBuff(6225), InfoState::U);
    Player().BuffDatas[6226].S = InfoState::B;
    EXPECT_EQ(control_->FunctionUnlockedBuff(6226), InfoState::B);
    EXPECT_EQ(control_->FunctionUnlockedBuff(1), InfoState::N);
}

TEST_F(UserControlCoinsTest, ButtonRegistry) {
    wf::Engine& engine = runner_.GetEngine();
    wf::GameObject* first = engine.CreateObject("First");
    wf::GameObject* second = engine.CreateObject("Second");
    control_->InitFunDic(FunType::ButtonNews, first, true);
    control_->InitFunDic(FunType::ButtonBuffs, first, true);
    // Registering a type again replaces its object but keeps its place: there are still two
    // entries, with ButtonNews first.
    control_->InitFunDic(FunType::ButtonNews, second, true);
    ASSERT_EQ(control_->m_FunDic.size(), 2u);
    EXPECT_EQ(control_->m_FunDic.KeyAt(0), FunType::ButtonNews);
    FunInfo* news = control_->GetFunDic(FunType::ButtonNews);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->Go.Get(), second);
    EXPECT_EQ(news->Type, FunType::ButtonNews);
    EXPECT_TRUE(news->Active);

    // The button goes with its scene; the entry then answers no object.
    engine.DestroyImmediate(second);
    EXPECT_EQ(control_->GetFunDic(FunType::ButtonNews)->Go.Get(), nullptr);

    wf::LogCapture log;
    EXPECT_EQ(control_->GetFunDic(FunType::ButtonMagicBook), nullptr);
    EXPECT_TRUE(log.Has("type:ButtonMagicBook"));
}

}  // namespace
