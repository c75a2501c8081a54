// The two full-screen catalogue lists: opened from the recipe shop and the
// achievement panel, every row of the catalogue on a recycling list, owned
// entries opaque and the rest translucent, and the close button.
#include <gtest/gtest.h>

#include <string>

#include "ShopsFixture.h"
#include "engine/ui/Image.h"
#include "panels/CatalogueList.h"
#include "panels/FullView.h"

namespace {

// Both catalogues are opened inside FullView, whose panels differ only in name, so the helpers
// take the panel's name and serve either. Rows can be read only after the panel is shown and a
// step has run.
class CatalogueLists : public ShopsFixture {
protected:
    static std::string Full(const std::string& path) { return "Canvas/UIControl/FullView/" + path; }
    // A panel that is not there gives null, but Entry uses the result unchecked, so the panel must
    // exist before Entry is called.
    wf::ScrollList* Catalogue(const std::string& panel) {
        wf::GameObject* list = Find(Full(panel + "/Popup/Vertical Scroll View"));
        return list ? list->GetComponent<wf::ScrollList>() : nullptr;
    }
    wf::GameObject* Entry(const std::string& panel, int index) {
        // The list recycles its rows, so only the indices now on screen have one; an index
        // scrolled out of view gives null.
        for (const auto& [i, row] : Catalogue(panel)->ShownRows()) {
            if (i == index) return row;
        }
        return nullptr;
    }
    float Alpha(wf::GameObject* row) { return row->Find("IconBg/Icon")->GetComponent<wf::Image>()->color.a; }
};

TEST_F(CatalogueLists, TheRecipeListShowsEveryRecipeOwnedOnesOpaque) {
    BuffsConfig& recipes = GameConfig::Instance->m_BuffsConfig;
    const int owned = recipes.GetBuffsByIdx(1)->ID;
    // Written before the list opens, because a row takes its tint from the state at the time it is
    // bound.
    player_->BuffDatas.Find(owned)->S = InfoState::B;
    player_->BuffDatas.Erase(recipes.GetBuffsByIdx(2)->ID);  // a save without this record
    UIControl::Instance->ViewShow(ViewType::BuffsView);
    Step();
    // The capture must start before the click: rows are bound while the list opens, and that is
    // when the missing record is logged.
    wf::LogCapture log;
    ASSERT_TRUE(Click(View("BuffsView", "Button")));
    Step();
    EXPECT_TRUE(Shown(Full("WindowBg")));
    ASSERT_TRUE(Shown(Full("ShowBuffsView")));
    EXPECT_EQ(Catalogue("ShowBuffsView")->TotalCount(), 1244);
    EXPECT_EQ(TextOf(Full("ShowBuffsView/Popup/Headline/Text")), "配方");
    EXPECT_EQ(RowText(Entry("ShowBuffsView", 1), "Name"), recipes.GetBuffsByIdx(1)->GetName());
    EXPECT_EQ(RowText(Entry("ShowBuffsView", 1), "Desc"), recipes.GetBuffsByIdx(1)->GetDesc());
    EXPECT_FLOAT_EQ(Alpha(Entry("ShowBuffsView", 1)), 1);
    // Not owned means an alpha of 120 out of 255, about 0.47; the colour is on the icon, not on
    // the whole row.
    EXPECT_FLOAT_EQ(Alpha(Entry("ShowBuffsView", 0)), 120.0f / 255);
    EXPECT_TRUE(log.Contains("null:" + std::to_string(recipes.GetBuffsByIdx(2)->ID)));
    EXPECT_FLOAT_EQ(Alpha(Entry("ShowBuffsView", 2)), 1) << "untinted without a record";

    // Scrolled to the end, the list binds the last rows and nothing past them.
    Catalogue("ShowBuffsView")->SetVerticalNormalizedPosition(0);
    const auto shown = Catalogue("ShowBuffsView")->ShownRows();
    ASSERT_FALSE(shown.empty());
    // With 1244 recipes counted from 0, the last index is 1243.
    EXPECT_EQ(shown.back().first, 1243);
    EXPECT_EQ(RowText(shown.back().second, "Name"), recipes.GetBuffsByIdx(1243)->GetName());

    ASSERT_TRUE(Click(Full("ShowBuffsView/Popup/Close Button")));
    EXPECT_EQ(LastSound(), AudioClipType::ButtonClick);
    EXPECT_FALSE(Shown(Full("ShowBuffsView")));
    EXPECT_FALSE(Shown(Full("WindowBg")));
}

TEST_F(CatalogueLists, TheAchievementListShowsEveryAchievementClaimedOnesOpaque) {
    AchievementsConfig& achievements = GameConfig::Instance->m_AchievementsConfig;
    const AchievementInfo* first = achievements.GetAchByIdx(0);
    // Achievement records are nested, first by unlock type and then by id, so both keys are needed
    // to reach one.
    player_->AchievementDatas.Find(first->unlockType)->Find(first->ID)->S = InfoState::B;
    const AchievementInfo* second = achievements.GetAchByIdx(1);
    // U stands next to B here to show that reaching an achievement is not enough: only the claimed
    // one turns opaque.
    player_->AchievementDatas.Find(second->unlockType)->Find(second->ID)->S = InfoState::U;
    UIControl::Instance->ViewShow(ViewType::AchievementsView);
    Step();
    ASSERT_TRUE(Click(View("AchievementsView", "Button")));
    Step();
    ASSERT_TRUE(Shown(Full("ShowAchieviementsView")));
    EXPECT_EQ(Catalogue("ShowAchieviementsView")->TotalCount(), 591);
    EXPECT_EQ(RowText(Entry("ShowAchieviementsView", 0), "Name"), first->GetName());
    EXPECT_FLOAT_EQ(Alpha(Entry("ShowAchieviementsView", 0)), 1);
    EXPECT_FLOAT_EQ(Alpha(Entry("ShowAchieviementsView", 1)), 120.0f / 255) << "reached, not claimed";
}

TEST_F(CatalogueLists, RowsBindOnlyIndicesOfTheCatalogue) {
    // The panel is opened directly, without the shop's button, since only the binding of its rows
    // matters here.
    UIControl::Find<FullView>(ViewType::FullView)->ShowView(FullViewType::ShowBuffsView, false);
    Step();
    auto* recipe = Entry("ShowBuffsView", 0)->GetComponent<BuffItem>();
    // Index 1244 equals the number of recipes and so lies just past the end; the row must stay on
    // index 0.
    for (int index : {1244, -1}) recipe->onUpdateItem(index);
    EXPECT_EQ(recipe->dataIndex, 0);
    UIControl::Find<FullView>(ViewType::FullView)->ShowView(FullViewType::ShowAchieviementsView, false);
    Step();
    auto* achievement = Entry("ShowAchieviementsView", 0)->GetComponent<AchItem>();
    for (int index : {591, -1}) achievement->onUpdateItem(index);
    EXPECT_EQ(achievement->dataIndex, 0);
    // The last of the 591 entries still binds, which shows that the row was not simply refusing
    // every change.
    achievement->onUpdateItem(590);
    EXPECT_EQ(achievement->dataIndex, 590);
}

}  // namespace
