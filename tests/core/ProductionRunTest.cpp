// The production run on its own: the records, an effect table and a recording screen.
#include "tests/core/LoopMembers.h"
#include "tests/core/RunRoutinesOut.h"

namespace {

// Sets up two producing buildings, 1001 and 1002, so a run still has frames to wait for when the
// call returns; Finish steps those out before totals are checked.
class ProductionRunTest : public LoopMembers {
protected:
    void Finish() { RunRoutinesOut(runner_); }
    void SetUp() override {
        LoopMembers::SetUp();
        effects_.Rebuild(hub_, data_.get());
        data_->BuildingDatas[1001].L = 1;
        data_->BuildingDatas[1002].L = 3;
    }
};

TEST_F(ProductionRunTest, TheNewestRunWritesTheTotalsAndAnOlderOneStops) {
    production_.CalcBuildingsProduce();
    const double firstCO = data_->BuildingDatas[1001].CO;
    EXPECT_GT(firstCO, 0) << "the first step runs within the call";
    // The first run is still waiting here, so the second call overlaps it and the two would
    // compete for the same totals.
    data_->BuildingDatas[1002].L = 0;  // the newer run sees one producing building
    production_.CalcBuildingsProduce();
    Finish();
    EXPECT_EQ(views_.Count("ChangeAttack"), 1);
    // Only 1001 still produces, so the sum must come from its CO alone.
    EXPECT_EQ(data_->BuildingsProduceSum, BuildingsProduceSumOf(data_->BuildingDatas[1001].CO));
    EXPECT_GT(data_->BuildingsProduceSum2, 0);
}

TEST_F(ProductionRunTest, ARunOverAReplacedStateWritesNothing) {
    production_.CalcBuildingsProduce();
    // Keeps the first record alive past the swap so that both records can be checked for writes.
    const std::shared_ptr<SavedData> old = data_;
    data_ = std::make_shared<SavedData>();
    data_->Init();
    Finish();
    EXPECT_EQ(views_.Count("ChangeAttack"), 0);
    EXPECT_EQ(old->BuildingsProduceSum, 0);
    EXPECT_EQ(data_->BuildingsProduceSum, 0);
}

}  // namespace
