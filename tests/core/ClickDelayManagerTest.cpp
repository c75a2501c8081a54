// The click throttle: a key added with n ticks is held for n ticks.
#include <gtest/gtest.h>

#include "core/loop/ClickDelayManager.h"
#include "engine/Log.h"

TEST(ClickDelayManager, AKeyIsHeldForItsTicks) {
    struct Case {
        int ticks;
        int heldFor;  // ticks after which the key is free again
    };
    // Zero and negative ticks still hold the key until the next Update, so the shortest hold is
    // one tick.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{0, 1}, Case{-2, 1}}) {
        ClickDelayManager throttle;
        // False means the press may go through, and the same call starts the hold.
        EXPECT_FALSE(throttle.Check("Buy", c.ticks)) << c.ticks;
        for (int t = 1; t < c.heldFor; ++t) {
            throttle.Update();
            EXPECT_TRUE(throttle.Check("Buy", c.ticks)) << c.ticks << " after " << t;
        }
        throttle.Update();
        // A key that has run out is removed, so the next Check takes it as new.
        EXPECT_TRUE(throttle.m_Dic.empty()) << c.ticks;
        EXPECT_FALSE(throttle.Check("Buy", c.ticks)) << c.ticks;
    }
}

TEST(ClickDelayManager, KeysAreIndependentAndAHeldPressDoesNotExtendTheHold) {
    ClickDelayManager throttle;
    EXPECT_FALSE(throttle.Check("CDK", 3));
    EXPECT_FALSE(throttle.Check("AD", 1));
    throttle.Update();
    // AD was free again after one tick and is held anew, while CDK keeps its own count.
    EXPECT_FALSE(throttle.Check("AD", 1));
    EXPECT_TRUE(throttle.Check("CDK", 3));
    throttle.Update();
    EXPECT_TRUE(throttle.Check("CDK", 3));
    throttle.Update();
    EXPECT_FALSE(throttle.Check("CDK", 3));
}

TEST(ClickDelayManager, AddingAHeldKeyIsLoggedAndKeepsItsTicks) {
    ClickDelayManager throttle;
    throttle.Add("CDK", 3);
    wf::LogCapture log;
    throttle.Add("CDK", 1);
    EXPECT_TRUE(log.Has("name:CDK"));
    // Had the second Add replaced the 3 with 1, this single Update would have freed the key.
    throttle.Update();
    EXPECT_TRUE(throttle.m_Dic.Contains("CDK")) << "still held for its first three ticks";
}
