// The recipe shop on its template: what it lists and in which order, its rows,
// single purchases, buy-all (with entries gone stale and with too little gold),
// re-pricing on the effect table's event, and its red dot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ShopsFixture.h"
#include "core/tools/ToolsManager.h"
#include "engine/EventBus.h"
#include "engine/ui/Image.h"
#include "panels/BuffsView.h"
#include "panels/ButtonBarView.h"
#include "panels/UpgradeItem.h"

namespace {

// The tests take recipe ids from the loaded catalogue through Pick instead of naming them, put
// them on sale with Unlock or by writing S in the save, and read the result back from the shop's
// own dictionary with Listed. What is on screen is checked separately through the list's count and
// the row texts.
class BuffsShop : public ShopsFixture {
protected:
    void SetUp() override {
        ShopsFixture::SetUp();
        // Counting the event, not just noting it, lets a test tell one event per press from one
        // per recipe: the buy-all test expects 1 after a press that buys two.
        bought_ = wf::EventBus::Shared().Subscribe("BuffsStateBuy", [this](std::string_view) { ++boughtEvents_; });
    }
    BuffsView& Shop() { return *UIControl::Find<BuffsView>(ViewType::BuffsView); }
    BuffsConfig& Recipes() { return GameConfig::Instance->m_BuffsConfig; }
    // The first `n` recipes of `type` in catalogue order with distinct prices, cheapest first.
    std::vector<int> Pick(BuffType type, size_t n) {
        std::vector<int> ids;
        std::vector<double> prices;
        // The scan stops at n matches or at the end of the catalogue, so fewer than n ids can come
        // back; callers that depend on the number assert it.
        for (int i = 0; i < Recipes().GetCount() && ids.size() < n; ++i) {
            const BuffInfo* info = Recipes().GetBuffsByIdx(i);
            const double price = Recipes().GetBuyCoin(info->ID);
            // Recipes without a positive price, three fixed ids and repeated prices are passed
            // over. With equal prices the expected order would be ambiguous, and 6225 and 6518 are
            // ids that buy-all leaves on the list.
            if (info->Type != type || price <= 0 || info->ID == 6225 || info->ID == 6226 || info->ID == 6518 ||
                std::find(prices.begin(), prices.end(), price) != prices.end())
                continue;
            ids.push_back(info->ID);
            prices.push_back(price);
        }
        // Sorting comes after the selection, so the result is the first n matches put in price
        // order, not the n cheapest of the catalogue. Prices are read with the factors in force
        // now, so a test that changes a factor must do so before it picks.
        std::sort(ids.begin(), ids.end(), [this](int a, int b) { return Recipes().GetBuyCoin(a) < Recipes().GetBuyCoin(b); });
        return ids;
    }
    // This goes through the control, which reaches a living shop without a rebuild. Writing S
    // straight into the save does not, so tests that do that either rebuild the panel or want the
    // shop out of step.
    void Unlock(const std::vector<int>& ids) {
        for (int id : ids) control_->FunctionUnlockedBuff(id);
    }
    // Ids come in the dictionary's own order, so comparing with a vector checks the sorting as
    // well as the content.
    std::vector<int> Listed() {
        std::vector<int> ids;
        for (const auto& [id, item] : Shop().m_ContentDic) ids.push_back(id);
        return ids;
    }
    double Gold(double amount) { return player_->Coins[CoinType::GoldenCoin] = amount; }
    wf::GameObject* Recipe(int index) { return Row("BuffsView", index); }
    void Open() {
        UIControl::Instance->ViewShow(ViewType::BuffsView);
        // Rows are redrawn as the second passes, so their texts and buttons are current when a
        // test reads them.
        NextSecond();
    }
    std::string Sprite(wf::GameObject* row, const std::string& path) {
        return row->Find(path)->GetComponent<wf::Image>()->sprite;
    }

    wf::Subscription bought_;
    int boughtEvents_ = 0;
};

TEST_F(BuffsShop, TheShopWakesOnTheUnlockedRecipesCheapestFirstWithoutSpecialOnes) {
    std::vector<int> ids = Pick(BuffType::Ordinary, 3);
    const std::vector<int> special = Pick(BuffType::Special, 1);
    ASSERT_EQ(special.size(), 1u);
    // In the save out of price order, a Special one among them.
    for (int id : {ids[2], special[0], ids[0], ids[1]}) player_->BuffDatas.Find(id)->S = InfoState::U;
    // The states were written behind the shop's back; only a new wake reads them from the save.
    RebuildPanel("BuffsView", ViewType::BuffsView);
    // One comparison covers both rules: ids is cheapest first, and the Special recipe is not in
    // it.
    EXPECT_EQ(Listed(), ids);
    EXPECT_TRUE(Shown("Canvas/UIControl/ButtonBarView/View/Buttons/ButtonBuffs/AmountCircle"));
    // An entry made at the wake holds the price rounded down, while one repriced by the effect
    // table's event holds the exact price.
    EXPECT_EQ(Shop().m_ContentDic.ValueAt(0).BuyCoin, std::floor(Recipes().GetBuyCoin(ids[0])));
    EXPECT_FALSE(Shown(View("BuffsView", "ButtonBuy"))) << "no buy-all without node 7038";

    // Showing the shop counts the entries and clears the dot; so does hiding it.
    Open();
    EXPECT_EQ(List("BuffsView")->TotalCount(), 3);
    EXPECT_FALSE(Shown("Canvas/UIControl/ButtonBarView/View/Buttons/ButtonBuffs/AmountCircle"));
    // The dot is lit again by hand, otherwise hiding the shop would have nothing to clear.
    UIControl::Find<ButtonBarView>(ViewType::ButtonBarView)->ShowRedDot(FunType::ButtonBuffs, true);
    UIControl::Instance->ViewShow(ViewType::BuildingsView);
    EXPECT_FALSE(Shown("Canvas/UIControl/ButtonBarView/View/Buttons/ButtonBuffs/AmountCircle"));

    // A recipe listed already, or not in U, is refused.
    wf::LogCapture log;
    const int locked = Pick(BuffType::Ordinary, 4)[3];
    Shop().AddBuffs(ids[0]);
    Shop().AddBuffs(locked);
    EXPECT_EQ(Listed().size(), 3u);
    // Each refusal must leave exactly one log line with the id, and the list stays at three
    // entries.
    EXPECT_EQ(log.Count("id:" + std::to_string(ids[0])), 1u);
    EXPECT_EQ(log.Count("id:" + std::to_string(locked)), 1u);
}

TEST_F(BuffsShop, EqualPricesKeepTheirOrderWhenSorted) {
    // The entries are put in by hand, so neither catalogue prices nor recipe states play a part in
    // the order.
    Shop().m_ContentDic.clear();
    for (auto [id, price] : std::vector<std::pair<int, double>>{{11, 5}, {12, 3}, {13, 5}, {14, 3}, {15, 1}}) {
        Shop().m_ContentDic.Insert(id, ContentItem{id, price, true});
    }
    Shop().SetSiblingIndex();
    // 15 costs 1 and leads, 12 and 14 cost 3, 11 and 13 cost 5. Within each pair the earlier
    // insertion stays in front, which an unstable sort would not guarantee.
    EXPECT_EQ(Listed(), (std::vector<int>{15, 12, 14, 11, 13}));
}

TEST_F(BuffsShop, RowsPriceTheEntryAndBuyByClick) {
    // Prices with fractions: the entry shows the floor, the purchase takes the exact price.
    control_->SetEffectDataValue(EffectType::BuffTotalPricePro, 0, 1.0371);
    const std::vector<int> ids = Pick(BuffType::Ordinary, 2);
    const double exact = Recipes().GetBuyCoin(ids[0]);
    ASSERT_GT(exact, std::floor(exact));
    Unlock(ids);
    // Gold lies halfway between the shown and the exact price: for an exact price of 10.5 it would
    // be 10.25, enough for the 10 on the row but not for the purchase.
    Gold(std::floor(exact) + (exact - std::floor(exact)) / 2);
    Open();
    wf::GameObject* row = Recipe(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(RowText(row, "Name"), Recipes().GetBuffInfosByID(ids[0])->GetName());
    EXPECT_EQ(RowText(row, "ButtonTr/TextBuyCoin"), ToolsManager::NumFormat(std::floor(exact)));
    EXPECT_EQ(Sprite(row, "ButtonTr"), "Art/Buttons/Rectangle/Orange 1");
    // The button compares the gold with the rounded price of the entry, so it is enabled here
    // although the purchase will be refused.
    EXPECT_TRUE(Interactable(row, "ButtonTr"));
    EXPECT_EQ(Sprite(Recipe(1), "ButtonTr"), "Art/Buttons/Rectangle/Gray 1");
    EXPECT_FALSE(Interactable(Recipe(1), "ButtonTr"));
    // Enabled, but the gold is short of the exact price: refused, kept.
    ASSERT_TRUE(ClickIn(row, "ButtonTr"));
    EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
    EXPECT_EQ(Listed(), ids);
    EXPECT_EQ(boughtEvents_, 0);

    // The button is still enabled from the last draw, so the press can follow at once without
    // another second.
    Gold(exact);
    ASSERT_TRUE(ClickIn(row, "ButtonTr"));
    EXPECT_EQ(player_->BuffDatas.Find(ids[0])->S, InfoState::B);
    EXPECT_EQ(Listed(), std::vector<int>{ids[1]});
    // The purchase itself must shorten the list; no redraw is asked for in between.
    EXPECT_EQ(List("BuffsView")->TotalCount(), 1);
    EXPECT_EQ(boughtEvents_, 1);
    // The text takes the number owned, now 1, and the number of recipe records in the save.
    EXPECT_EQ(TextOf(View("BuffsView", "Num")),
              GameConfig::Instance->m_TextConfig.GetText(TextType::WPText37, 1, static_cast<int>(player_->BuffDatas.size())));
}

TEST_F(BuffsShop, BuyAllBuysInOrderSkipsStaleEntriesAndStopsWhenTheGoldRunsShort) {
    // The node has to be owned before the rebuild below, because the buy-all button is decided
    // when the panel wakes.
    Own(7038);
    const std::vector<int> ids = Pick(BuffType::Ordinary, 7);
    ASSERT_EQ(ids.size(), 7u);
    Unlock(ids);
    // The wake lists all seven while they are still in U. Only then are two of them changed in the
    // save, which makes their entries stale.
    RebuildPanel("BuffsView", ViewType::BuffsView);
    // Two entries left U by other roads: one bought, one locked again.
    player_->BuffDatas.Find(ids[0])->S = InfoState::B;
    player_->BuffDatas.Find(ids[2])->S = InfoState::N;
    // Gold for the two cheapest that are still for sale, not for the third.
    Gold(Recipes().GetBuyCoin(ids[1]) + Recipes().GetBuyCoin(ids[3]));
    Open();
    EXPECT_EQ(TextOf(View("BuffsView", "ButtonBuy/Text")), "一键购买");
    // In price order, 0 is stale, 1 is bought, 2 is stale, 3 is bought with the last of the gold,
    // and 4 is too dear, which ends the run.
    ASSERT_TRUE(Click(View("BuffsView", "ButtonBuy")));
    EXPECT_EQ(player_->BuffDatas.Find(ids[1])->S, InfoState::B);
    EXPECT_EQ(player_->BuffDatas.Find(ids[3])->S, InfoState::B);
    // Four of the seven are gone, 0 and 2 as stale and 1 and 3 as bought, and the rest keep their
    // order.
    EXPECT_EQ(Listed(), (std::vector<int>{ids[4], ids[5], ids[6]}));
    EXPECT_EQ(List("BuffsView")->TotalCount(), 3);
    // Two recipes were bought, but the press publishes a single event.
    EXPECT_EQ(boughtEvents_, 1);
    EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);

    // With gold for everything, all go but the recipes bought singly.
    for (int id : {6225, 6518}) control_->FunctionUnlockedBuff(id);
    Gold(1e300);
    ASSERT_TRUE(Click(View("BuffsView", "ButtonBuy")));
    std::vector<int> left = Listed();
    // The shop orders by price and the expected pair is written by id, so the copy is sorted
    // before the comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<int>{6225, 6518}));
    EXPECT_EQ(boughtEvents_, 2);
}

TEST_F(BuffsShop, TheBuyAllButtonDependsOnNode7038WhenThePanelWakes) {
    Own(7038);
    EXPECT_FALSE(Shown(View("BuffsView", "ButtonBuy"))) << "bought after the wake";
    RebuildPanel("BuffsView", ViewType::BuffsView);
    Open();
    EXPECT_TRUE(Shown(View("BuffsView", "ButtonBuy")));
}

TEST_F(BuffsShop, AChangeOfTheEffectTableRepricesAndResorts) {
    const std::vector<int> ordinary = Pick(BuffType::Ordinary, 1);
    const std::vector<int> candles = Pick(BuffType::Candle, 1);
    ASSERT_FALSE(candles.empty());
    // Both prices are noted before the change, since the factor below is worked out from them.
    const double candle = Recipes().GetBuyCoin(candles[0]);
    const double plain = Recipes().GetBuyCoin(ordinary[0]);
    // The candle must start as the dearer one, or the change of order further down would prove
    // nothing.
    ASSERT_GT(candle, plain);
    Unlock({candles[0], ordinary[0]});
    ASSERT_EQ(Listed(), (std::vector<int>{ordinary[0], candles[0]}));
    // Other names are not heard.
    wf::EventBus::Shared().Publish("GoldenCoinChange");
    // With a plain price of 100 and a candle price of 400 the factor is 50.25 / 400 = 0.125625,
    // which brings the candle to 50.25: below 100, so the order flips, and not whole, so rounding
    // would show.
    const double factor = (plain / 2 + 0.25) / candle;  // a price with a fraction, below the other
    control_->MultEffectDataValue(EffectType::CandlePricePro, 0, factor);
    EXPECT_EQ(Listed(), (std::vector<int>{candles[0], ordinary[0]}));
    EXPECT_EQ(Shop().m_ContentDic.Find(candles[0])->BuyCoin, Recipes().GetBuyCoin(candles[0]));
    // Without this check a repricing that rounds down could pass unnoticed; the fraction must
    // survive in the entry.
    EXPECT_NE(Shop().m_ContentDic.Find(candles[0])->BuyCoin, std::floor(Recipes().GetBuyCoin(candles[0])));
}

TEST_F(BuffsShop, AnEntryThatLeftStateUIsDroppedAtItsRowsNextRedraw) {
    const std::vector<int> ids = Pick(BuffType::Ordinary, 3);
    Unlock(ids);
    Gold(1e300);
    Open();
    player_->BuffDatas.Find(ids[1])->S = InfoState::B;  // a festival granted it
    // The capture starts after the state was changed, so the line found below comes from the
    // redraw.
    wf::LogCapture log;
    // The redraw finds the middle entry no longer in U, logs its id and takes it off the list.
    NextSecond();
    EXPECT_TRUE(log.Contains("id:" + std::to_string(ids[1])));
    EXPECT_EQ(Listed(), (std::vector<int>{ids[0], ids[2]}));
    EXPECT_EQ(List("BuffsView")->TotalCount(), 2);
    // The count alone would not show a row that kept its old text, so each row on screen is
    // checked for the dropped name.
    for (const auto& [index, row] : List("BuffsView")->ShownRows()) {
        EXPECT_NE(RowText(row, "Name"), Recipes().GetBuffInfosByID(ids[1])->GetName());
    }
}

TEST_F(BuffsShop, RowsBindOnlyIndicesOfEntries) {
    Unlock(Pick(BuffType::Ordinary, 2));
    Open();
    auto* item = Recipe(0)->GetComponent<UpgradeItem>();
    // Two entries make 0 and 1 valid. Index 2 is the first past the end and -1 lies before the
    // start; a refused index leaves the row bound to 0.
    for (int index : {2, 3, -1}) {
        item->onUpdateItem(index);
        EXPECT_EQ(item->dataIndex, 0) << index;
    }
}

}  // namespace
