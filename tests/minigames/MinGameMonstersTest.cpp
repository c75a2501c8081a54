// The attacker gems and the skill charge: the draw, the charge step up to the
// cooldown (a fractional charge passes it), the spend of a full charge, and
// ids without an entry.
#include <gtest/gtest.h>

#include <map>

#include "core/EconomyFixture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "minigames/MinGameMonsters.h"

namespace {

class MinGameMonstersTest : public EconomyFixture {
protected:
    MinGameMonsters& Gems() { return control_->m_SmallGameManager->MinMonsters; }
    MonsterData& Ball() { return Player().MonsterDatas[2001]; }  // cooldown 150 in form 0
};

TEST_F(MinGameMonstersTest, EveryAttackerHasAGemAndTheDrawIsUniform) {
    std::vector<int> ids;
    for (const auto& [id, info] : Gems().m_Dic) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{2000, 2001, 2002, 2003, 2004, 2005, 2006}));
    // A fixed seed makes the counts the same on every run.
    wf::Random::Shared().Seed(105);
    std::map<std::string, int> counts;
    for (int i = 0; i < 8000; ++i) ++counts[MinGameMonsters::GetGem()];
    // Checked before the loop, because counts[gem] would add a missing name with a count of 0.
    ASSERT_EQ(counts.size(), 8u) << "only the eight names, never UNKNOWN";
    for (const char* gem : MinGameMonsters::kGems) {
        // 8000 draws over eight names average 1000 each; the bounds allow 150 either way.
        EXPECT_GT(counts[gem], 850) << gem;
        EXPECT_LT(counts[gem], 1150) << gem;
    }
}

TEST_F(MinGameMonstersTest, TheChargeGrowsByWholeStepsPastAFractionAndStaysFull) {
    // Half a step below the cooldown of 150: the next update adds a whole 1 and lands on 150.5,
    // and the one after adds nothing.
    Ball().M = 149.5;
    EXPECT_EQ(Gems().GetMaxValue(2001), 150);
    EXPECT_TRUE(Gems().Opened(2001)) << "still charging: nothing spent";
    EXPECT_EQ(Ball().M, 149.5);
    Gems().Update(2001);
    EXPECT_EQ(Gems().GetValue(2001), 150.5);
    Gems().Update(2001);
    EXPECT_EQ(Ball().M, 150.5) << "a full charge stays";
    // Opened returns false just when the charge is full, and the same call resets M to 0, so
    // asking is also spending.
    EXPECT_FALSE(Gems().Opened(2001)) << "full: fire";
    EXPECT_EQ(Ball().M, 0);
    EXPECT_TRUE(Gems().Opened(2001)) << "a second spend in the same second finds it empty";
}

TEST_F(MinGameMonstersTest, AnIdWithoutAnEntryHasNoGem) {
    wf::LogCapture log;
    EXPECT_EQ(Gems().GetGem(1999), "UNKNOWN");
    EXPECT_TRUE(log.Has("id:1999"));
    // Drawing a gem for an unknown id must not add an entry to m_Dic.
    Gems().RandomGem(1999);
    EXPECT_FALSE(Gems().m_Dic.Contains(1999));
}

}  // namespace
