/*
 * Checks how a text is split at backquotes into language variants and how one of them is picked
 * for the player.
 */
#include <gtest/gtest.h>

#include "CatalogueFilingTestSupport.h"
#include "tables/small/TextVariants.h"

TEST(TextVariants, SplitKeepsEveryPiece) {
    EXPECT_EQ(SplitTextVariants("甲`乙`C"), (TextVariantList{"甲", "乙", "C"}));
    EXPECT_EQ(SplitTextVariants("one"), (TextVariantList{"one"}));
    EXPECT_EQ(SplitTextVariants(""), (TextVariantList{""}));
    // Empty pieces count, even after a trailing separator: this gives four.
    EXPECT_EQ(SplitTextVariants("a``c`"), (TextVariantList{"a", "", "c", ""}));
}

TEST(TextVariants, PickFollowsThePlayersLanguage) {
    const TextVariantList three{"简", "繁", "En"};
    // No player is set up yet, so the first variant is used.
    EXPECT_EQ(PickTextVariant(three), "简");
    EXPECT_EQ(PickTextVariant({}), "");
    ScopedPlayer player(1);
    EXPECT_EQ(PickTextVariant(three), "繁");
    EXPECT_EQ(PickTextVariant({"only"}), "only");
    // An empty variant that exists is shown empty.
    EXPECT_EQ(PickTextVariant({"a", ""}), "");
    // Index 3 is past the three variants, so the choice falls back to the first.
    player.state().SettingsLanguage = 3;
    EXPECT_EQ(PickTextVariant(three), "简");
}
