/*
 * Checks four small engine services without a scene or a main loop: a map that keeps insertion
 * order, an event bus, log capture and a random source. Each test builds its own objects, but the
 * log switch is static and has to be turned on again. The bus test rests on Subscription owning
 * its registration: resetting it or letting it go out of scope removes the handler, even in the
 * middle of a dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventBus.h"
#include "engine/Log.h"
#include "engine/OrderedMap.h"
#include "engine/Random.h"

using namespace wf;

TEST(OrderedMap, WalksIndexesAndErasesInInsertionOrder) {
    OrderedMap<int, std::string> m;
    m[30] = "c";
    m.Insert(10, "a");
    m[20] = "b";
    m.Insert(30, "C");  // existing key keeps its place
    // TryAdd leaves an existing key alone, where Insert above replaces its value.
    EXPECT_FALSE(m.TryAdd(10, "x"));
    std::vector<int> keys;
    for (auto& [k, v] : m) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(m.ValueAt(0), "C");
    EXPECT_EQ(m.IndexOf(20), 2);
    EXPECT_TRUE(m.Erase(10));
    // Erasing closes the gap: the order 30, 10, 20 becomes 30, 20, so key 20 moves from index 2 to
    // 1.
    EXPECT_EQ(m.KeyAt(1), 20);
    EXPECT_EQ(m.IndexOf(20), 1);
    EXPECT_EQ(m.Find(10), nullptr);
    EXPECT_EQ(m.IndexOf(10), -1);
    m[10] = "again";  // re-inserted keys go to the end
    EXPECT_EQ(m.KeyAt(2), 10);
}

TEST(EventBus, HandlersMayJoinAndLeaveDuringDispatch) {
    EventBus bus;
    std::vector<std::string> heard;
    // Declared before the first handler, which captures both by reference and changes them while
    // it runs.
    Subscription late, second;
    Subscription first = bus.Subscribe("Tick", [&](std::string_view n) {
        heard.push_back("first:" + std::string(n));
        second.Reset();  // removed during dispatch: must not be called now
        late = bus.SubscribeAll([&](std::string_view m) { heard.push_back("late:" + std::string(m)); });
    });
    second = bus.Subscribe("Tick", [&](std::string_view) { heard.push_back("second"); });
    Subscription other = bus.Subscribe("Other", [&](std::string_view) { heard.push_back("other"); });

    bus.Publish("Tick");
    // Neither the handler removed nor the one added during this Tick is called; late is first
    // heard on the next event.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:Tick"}));
    heard.clear();
    first.Reset();
    bus.Publish("Other");
    EXPECT_EQ(heard, (std::vector<std::string>{"other", "late:Other"}));
    // The two left are other and late; first and second were reset.
    EXPECT_EQ(bus.HandlerCount(), 2u);
    {
        Subscription scoped = bus.SubscribeAll([](std::string_view) {});
        EXPECT_EQ(bus.HandlerCount(), 3u);
    }
    EXPECT_EQ(bus.HandlerCount(), 2u);
}

TEST(Log, CaptureSeesLinesEvenWhenPrintingIsOff) {
    LogCapture capture;
    Log::SetEnabled(false);
    Log::Info("GetCoins:3");
    Log::Error("Buildings:9999");
    Log::SetEnabled(true);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_TRUE(capture.Has("GetCoins:3"));
    EXPECT_TRUE(capture.Contains("9999"));
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Error);
}

TEST(Random, BoundsAndSeeding) {
    Random r;
    r.Seed(42);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, giving 3, 4 or 5, while the float range
        // below may return its maximum.
        int v = r.Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        sawMin |= v == 3;
        float f = r.Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(r.Range(2.0f, 1.0f), 2.0f);
    Random a, b;
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}
