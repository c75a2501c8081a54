#include <gtest/gtest.h>

#include "core/net/Timestamp.h"
#include "engine/HeadlessRunner.h"

namespace {

TEST(Timestamp, RunsOnTheRealRunTimeAndTruncatesTheElapsedSeconds) {
    Timestamp clock;
    EXPECT_EQ(clock.GetTime(7.9f), 7);  // before any sync: seconds since start

    ASSERT_TRUE(clock.Resync("1700000000,318", 50.5f));
    EXPECT_EQ(clock.Times, 1700000000);
    EXPECT_EQ(clock.RunTimer, 50.5f);
    EXPECT_EQ(clock.DayOfYear, 318);
    EXPECT_EQ(clock.GetTime(61.0f), 1700000010);  // 10.5 s truncated
    EXPECT_EQ(clock.GetTime(50.5f), 1700000000);

    // The engine's unscaled real time drives it, whatever the time scale.
    wf::HeadlessRunner runner(0.25);
    wf::Time::SetTimeScale(0);
    Timestamp live;
    live.Set(1000, 5);
    runner.Step(7);  // 1.75 s
    EXPECT_EQ(live.GetTime(), 1001);
    runner.Step(1);
    EXPECT_EQ(live.GetTime(), 1002);
}

TEST(Timestamp, ResyncReadsTheFirstFieldOrChangesNothing) {
    struct Case {
        const char* reply;
        bool reads;
        int64_t times;
        int day;  // 9 is the day before the reply
    };
    const Case cases[] = {
        {"5000", true, 5000, 9},                // no comma: the day stays
        {" 5000 , 12 ", true, 5000, 12},        // white space around the fields
        {"5000,12,extra", true, 5000, 12},      // further fields ignored
        {"5000,day", true, 5000, 9},            // an unreadable day keeps the old one
        {"5000,", true, 5000, 9},
        {"+5000,+3", true, 5000, 3},
        {"-20,1", true, -20, 1},
        {"abc,12", false, 111, 9},              // first field not a number
        {"", false, 111, 9},
        {"50.5,12", false, 111, 9},
        {"2147483648,12", true, 2147483648, 12},  // past 2038: the clock is 64-bit
        {"9223372036854775808,12", false, 111, 9},  // beyond 64 bits
        {"+-5,12", false, 111, 9},
        {"5 000,12", false, 111, 9},
        {"<html>error</html>", false, 111, 9},
    };
    for (const Case& c : cases) {
        Timestamp clock;
        clock.Set(111, 9, 1.0f);
        EXPECT_EQ(clock.Resync(c.reply, 4.0f), c.reads) << c.reply;
        EXPECT_EQ(clock.Times, c.times) << c.reply;
        EXPECT_EQ(clock.RunTimer, c.reads ? 4.0f : 1.0f) << c.reply;
        EXPECT_EQ(clock.DayOfYear, c.day) << c.reply;
    }
}

}  // namespace
