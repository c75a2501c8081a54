// The effect table and the record queries on their own.
#include <limits>

#include "engine/EventBus.h"
#include "engine/Log.h"
#include "tests/core/LoopMembers.h"

namespace {

using RecordsAndEffects = LoopMembers;

TEST_F(RecordsAndEffects, TheTableWritesOnlyItsEntriesAndRebuildsFromItsStart) {
    EffectTable::Values values;
    EffectTable table(values);
    int events = 0;
    auto sub = wf::EventBus::Shared().Subscribe("BuffTotalPriceChange", [&](std::string_view) { ++events; });
    wf::LogCapture log;
    table.Mult(EffectType::TotalProducePro, 3001, 2);
    EXPECT_EQ(table.Get(EffectType::TotalProducePro), std::numeric_limits<double>::lowest());
    EXPECT_EQ(events, 0);

    table.Init();
    table.Init();  // a second start adds nothing
    EXPECT_EQ(values.size(), 41u);
    table.Add(EffectType::TotalProducePro, 3001, 2);
    table.Mult(EffectType::TotalProducePro, 3001, 1.5f);
    EXPECT_EQ(table.Get(EffectType::TotalProducePro), 3);
    EXPECT_EQ(events, 1);

    table.Rebuild(nullptr, nullptr);
    EXPECT_TRUE(log.Has("Calc: no GameConfig"));
    EXPECT_EQ(table.Get(EffectType::TotalProducePro), 1);  // a multiplier starts at 1
    EXPECT_EQ(table.Get(EffectType::OfflineRevenuePro), 0.3);
    EXPECT_EQ(table.Get(EffectType::OfflineRevenueBestSecondTime), 10800);
}

// The queries read whatever state the owner's pointer holds now: none, then a load.
TEST_F(RecordsAndEffects, TheQueriesFollowTheLoadedState) {
    std::shared_ptr<SavedData> loaded = std::move(data_);
    EXPECT_EQ(records_.GetBuildingsMinLevel(), 100000);
    EXPECT_EQ(records_.GetBuildingDatasUlockCount(), 0);
    EXPECT_EQ(records_.GetBuildingInfoDataByID(1001), nullptr);
    records_.GetBuildingDatas()[1001].L = 9;  // written into the stand-in, which forgets it
    EXPECT_EQ(records_.GetBuildingLevel(1001), 0);

    loaded->BuildingDatas[1001].L = 4;
    data_ = loaded;
    EXPECT_EQ(records_.GetBuildingLevelMiner(), 4);
    EXPECT_EQ(records_.GetBuildingInfoDataByID(1001), &loaded->BuildingDatas[1001]);
    EXPECT_TRUE(records_.GetBuildingDatasUlockCount() >= 1);
}

}  // namespace
