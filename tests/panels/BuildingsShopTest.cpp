// The building shop on its template: the buy-amount cycle and the prices its
// rows show, the rows' edge cases, how many rows the list shows, purchases and
// the quality dialog by clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ShopsFixture.h"
#include "core/tools/ToolsManager.h"
#include "panels/BuildingItem.h"
#include "panels/BuildingsView.h"

namespace {

// Expected prices are worked out by the fixture's own Price, apart from the shop's code, and
// compared with the text on the rows. Tests write levels, quality and gold straight into the save,
// so the rows follow only after a second has passed, and the number of rows only after
// CheckItemList2.
class BuildingsShop : public ShopsFixture {
protected:
    BuildingsView& Shop() { return *UIControl::Find<BuildingsView>(ViewType::BuildingsView); }
    wf::GameObject* Building(int index) { return Row("BuildingsView", index); }
    // The price of n levels from `level` by the catalogue's formula, with the
    // multipliers of a new player (all 1).
    double Price(int id, int level, int n) {
        const double buyCoin = config().GetBuildingInfosByID(id)->BuyCoin;
        // Each level costs 1.1487 times the one before, so n levels form a geometric series whose
        // sum is divided by 1.1487 - 1 = 0.1487. From level 0, one level costs exactly BuyCoin.
        // Rounding down happens once, on the total, not for each level.
        return std::floor(buyCoin / 0.1487 * (std::pow(1.1487, level + n) - std::pow(1.1487, level)));
    }
    BuildingsConfig& config() { return GameConfig::Instance->m_BuildingsConfig; }
};

TEST_F(BuildingsShop, TheBuyAmountCyclesThroughItsFiveAmountsAndTheRowsPriceEach) {
    player_->BuildingDatas.Find(1001)->L = 30;
    player_->Coins[CoinType::GoldenCoin] = 5e6;
    // Despite its name the function gives how many levels the gold buys, not the level reached:
    // the MAX row shows this very number.
    const int affordable = config().GetTargetLevel(1001);
    const int toMilestone = GameConfig::Instance->m_OthersConfig.GetLevelUpNode(30) - 30;
    // With only one level affordable, MAX could not be told apart from 1X.
    ASSERT_GT(affordable, 1);
    struct Step {
        const char* label;
        // This is the value the shop stores. 99999 and -1 are markers for MAX and AI, not amounts;
        // levels holds what they come to for this building and this gold.
        int hot;
        int levels;
    };
    // The sixth step repeats the first, which shows that the cycle closes after AI.
    const Step steps[] = {
        {"1X", 1, 1}, {"10X", 10, 10}, {"100X", 100, 100}, {"MAX", 99999, affordable}, {"AI", -1, toMilestone},
        {"1X", 1, 1},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        // The first round makes no press, so it checks the amount the shop starts with.
        if (i > 0) {
            ASSERT_TRUE(Click(View("BuildingsView", "Button")));
        }
        NextSecond();
        const Step& s = steps[i];
        SCOPED_TRACE(s.label);
        EXPECT_EQ(Shop().m_HotNum, s.hot);
        EXPECT_EQ(TextOf(View("BuildingsView", "Button/Text")), s.label);
        if (i > 0) {
            EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
        }
        wf::GameObject* row = Building(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(RowText(row, "ButtonTr/TextNum"), std::to_string(s.levels) + "X");
        const double price = Price(1001, 30, s.levels);
        EXPECT_EQ(RowText(row, "ButtonTr/TextBuyCoin"), "-" + ToolsManager::NumFormat(price));
        // The button depends on the price of the whole amount, so it can be off at 100X while 1X
        // could still be paid.
        EXPECT_EQ(Interactable(row, "ButtonTr"), price <= 5e6);
    }
}

TEST_F(BuildingsShop, RowsShowTheEdgeCasesOfLevelGoldAndQuality) {
    const std::vector<int>& milestones = GameConfig::Instance->m_OthersConfig.GetLevelUpNodes();
    // From the last milestone there is no next one to aim for, which is what brings up the AI edge
    // case.
    const int last = milestones.back();
    player_->BuildingDatas.Find(1001)->L = last;
    // Quality is kept in the statistics record, apart from the level, so building 1002 can have
    // quality 3 while still at level 0.
    player_->BuildingStatisticsDatas.Find(1002)->Q = 3;
    player_->Coins[CoinType::GoldenCoin] = 1;
    // The level was written directly, so the list has to count its rows again.
    Shop().CheckItemList2();
    // AI past the last milestone buys up to level 100000.
    for (int i = 0; i < 4; ++i) Shop().ButtonHot();
    // Four presses lead from 1 through 10, 100 and 99999 to -1.
    ASSERT_EQ(Shop().m_HotNum, -1);
    NextSecond();
    wf::GameObject* first = Building(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RowText(first, "ButtonTr/TextNum"), std::to_string(100000 - last) + "X");
    // The fixture's Price is no use here: 1.1487 to the power 100000 has about six thousand
    // digits, far beyond a double. The catalogue's own function gives the expected value.
    EXPECT_EQ(RowText(first, "ButtonTr/TextBuyCoin"),
              "-" + ToolsManager::NumFormat(config().GetBuildingsBuyCoin(1001, last, 100000 - last)));

    // MAX with gold for nothing still names one level, and the button stays off.
    Shop().ButtonHot();
    Shop().ButtonHot();
    Shop().ButtonHot();
    Shop().ButtonHot();
    // Four more presses wrap round from -1 through 1, 10 and 100 to 99999.
    ASSERT_EQ(Shop().m_HotNum, 99999);
    NextSecond();
    wf::GameObject* second = Building(1);
    ASSERT_NE(second, nullptr);
    // One gold buys no level at all, and the row names the next single level instead of 0X.
    EXPECT_EQ(RowText(second, "ButtonTr/TextNum"), "1X");
    EXPECT_FALSE(Interactable(second, "ButtonTr"));
    // A building at level 0 cannot tell what a level adds.
    EXPECT_EQ(RowText(second, "ButtonTr/TextTimeProduce"), "+???");
    EXPECT_EQ(RowText(second, "ItemIconButtonTr/ItemIconQuality/ItemIconQualityText"), "Lv.3");
    EXPECT_TRUE(second->Find("ItemIconButtonTr/ItemIconQuality")->ActiveSelf());
    EXPECT_TRUE(Interactable(second, "ItemIconButtonTr"));
    // Building 1001 has no quality: no badge, and its icon does nothing.
    EXPECT_FALSE(first->Find("ItemIconButtonTr/ItemIconQuality")->ActiveSelf());
    EXPECT_FALSE(Interactable(first, "ItemIconButtonTr"));
    EXPECT_EQ(RowText(first, "Name"), config().GetBuildingInfosByID(1001)->GetName());
    EXPECT_EQ(RowText(first, "ItemIconBar/Text"), std::to_string(last) + "/100000");
}

TEST_F(BuildingsShop, TheListShowsTheBoughtRunAndOneMore) {
    struct Case {
        std::vector<int> bought;
        int rows;
    };
    // The list has one row more than the unbroken run of bought buildings from the first, and at
    // least two. Three in a row give 4; with 1002 left out the run ends at 1001, so 1003 does not
    // count and the result is 2.
    const Case cases[] = {{{}, 2}, {{1001}, 2}, {{1001, 1002, 1003}, 4}, {{1001, 1003}, 2}};
    for (const Case& c : cases) {
        // All levels go back to 0 first, so a case does not inherit what an earlier one bought.
        for (auto& [id, building] : player_->BuildingDatas) building.L = 0;
        for (int id : c.bought) player_->BuildingDatas.Find(id)->L = 1;
        Shop().CheckItemList2();
        EXPECT_EQ(List("BuildingsView")->TotalCount(), c.rows) << c.bought.size() << " bought";
    }
}

TEST_F(BuildingsShop, APressBuysTheNamedLevelsAndLengthensTheList) {
    player_->Coins[CoinType::GoldenCoin] = 1e9;
    Shop().ButtonHot();  // 10 levels a press
    NextSecond();
    const double price = Price(1001, 0, 10);
    ASSERT_TRUE(ClickIn(Building(0), "ButtonTr"));
    EXPECT_EQ(player_->BuildingDatas.Find(1001)->L, 10);
    // The price taken is the one for ten levels from level 0, calculated before the press.
    EXPECT_DOUBLE_EQ(player_->Coins[CoinType::GoldenCoin], 1e9 - price);
    EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
    // The row shows the next ten levels at once.
    EXPECT_EQ(RowText(Building(0), "ButtonTr/TextBuyCoin"), "-" + ToolsManager::NumFormat(Price(1001, 10, 10)));
    // The bought run is now one long, which still means two rows; buying 1002 as well makes it
    // three.
    EXPECT_EQ(List("BuildingsView")->TotalCount(), 2);
    ASSERT_TRUE(ClickIn(Building(1), "ButtonTr"));
    EXPECT_EQ(player_->BuildingDatas.Find(1002)->L, 10);
    EXPECT_EQ(List("BuildingsView")->TotalCount(), 3);

    // Without the gold the button is off, and a press changes nothing.
    player_->Coins[CoinType::GoldenCoin] = 0;
    // The gold was changed in the save, and the button goes off only when the row is redrawn.
    NextSecond();
    EXPECT_FALSE(Interactable(Building(0), "ButtonTr"));
    // The result of the click is left unchecked on purpose of the rule itself: what counts is that
    // the level stays at 10.
    ClickIn(Building(0), "ButtonTr");
    EXPECT_EQ(player_->BuildingDatas.Find(1001)->L, 10);
}

TEST_F(BuildingsShop, TheIconOpensTheQualityDialogWhoseConfirmAsksTheServer) {
    control_->m_UData.MagicBottle = 100;
    // The icon reacts only for a building with a quality, so 1002 needs one before the click.
    player_->BuildingStatisticsDatas.Find(1002)->Q = 1;
    ASSERT_TRUE(ClickIn(Building(1), "ItemIconButtonTr"));
    EXPECT_TRUE(Shown(Tips("BuildingQuality")));
    // Emptied after the dialog has opened, so the single request counted below belongs to the
    // confirm button.
    fake_->ClearRequests();
    ASSERT_TRUE(Click(Tips("BuildingQuality/Buttons/Play")));
    EXPECT_FALSE(Shown(Tips("BuildingQuality")));
    ASSERT_EQ(fake_->Requests().size(), 1u);
    EXPECT_NE(fake_->Requests()[0].url.find("o=delcurrency"), std::string::npos);
    // At quality 1 the confirmation asks for 20 to be taken, sent as a negative amount, with 100
    // in MagicBottle.
    EXPECT_NE(fake_->Requests()[0].url.find("v=-20"), std::string::npos);

    // Cancelling asks nothing.
    ASSERT_TRUE(ClickIn(Building(1), "ItemIconButtonTr"));
    // Cleared between opening and cancelling, so the check covers the Quit press alone.
    fake_->ClearRequests();
    ASSERT_TRUE(Click(Tips("BuildingQuality/Buttons/Quit")));
    EXPECT_TRUE(fake_->Requests().empty());
}

TEST_F(BuildingsShop, RowsBindOnlyIndicesOfBuildings) {
    wf::GameObject* row = Building(0);
    ASSERT_NE(row, nullptr);
    auto* item = row->GetComponent<BuildingItem>();
    // Twenty buildings make 0 to 19 valid, so 20 is the first index past the end.
    for (int index : {20, 21, -1}) {
        item->onUpdateItem(index);
        EXPECT_EQ(item->dataIndex, 0) << index;
    }
    // The last valid index must still bind: index 19 is building 1001 + 19 = 1020.
    item->onUpdateItem(19);
    EXPECT_EQ(item->dataIndex, 19);
    EXPECT_EQ(RowText(row, "Name"), config().GetBuildingInfosByID(1020)->GetName());
}

}  // namespace
