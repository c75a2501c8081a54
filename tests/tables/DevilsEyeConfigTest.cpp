/*
 * Checks the five weighted outcomes and their texts by language. The weights sum to 100, so each
 * one reads directly as a percentage.
 */
#include <gtest/gtest.h>

#include "CatalogueFilingTestSupport.h"
#include "engine/Log.h"
#include "tables/small/DevilsEyeConfig.h"

TEST(DevilsEyeConfig, FiveOutcomesWhoseWeightsAreTheirChances) {
    DevilsEyeConfig c;
    c.Init();
    const auto& rows = c.GetDevilsEyes();
    ASSERT_EQ(rows.size(), 5u);
    const int weights[] = {70, 20, 6, 3, 1};
    const int values[] = {30, 45, 50, 60, 90};
    int sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DevilsEyeInfo& row = rows.ValueAt(i);
        EXPECT_EQ(row.ID, static_cast<int>(i) + 1);
        EXPECT_EQ(row.Pro, weights[i]);
        EXPECT_EQ(row.Value1, values[i]);
        EXPECT_EQ(row.Type, DevilsEyeType::CoinTimer);
        ASSERT_EQ(row.Name.size(), 3u);
        // The first two languages share one name, which is why language 1 shows the same
        // characters as language 0 would.
        EXPECT_EQ(row.Name[0], row.Name[1]);
        sum += row.Pro;
    }
    EXPECT_EQ(sum, 100);
}

TEST(DevilsEyeConfig, TextsByLanguageAndMisses) {
    const DevilsEyeConfig& c = FilledCatalogue<DevilsEyeConfig>();
    ScopedPlayer player(2);
    // Outcome 3 says 48 and pays 50.
    EXPECT_EQ(c.GetDevilsEyeByID(3)->GetDesc(), "Immediately repel 48 troublemakers");
    EXPECT_EQ(c.GetDevilsEyeByID(5)->GetName(), "The Terminator of the prank");
    player.state().SettingsLanguage = 1;
    EXPECT_EQ(c.GetDevilsEyeByID(1)->GetName(), "欢乐的驱散者");

    wf::LogCapture log;
    // Ids run from 1 to 5, so 6 is the first miss above them; it gives null and logs the id.
    EXPECT_EQ(c.GetDevilsEyeByID(6), nullptr);
    EXPECT_TRUE(log.Has("id:6"));
}
