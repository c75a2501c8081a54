// The building-level milestones and the candle values. 4501-4514 are the
// candle recipes; 6223 is a news recipe that counts as a candle.
#include "tables/small/OthersConfig.h"

#include "tables/small/CatalogueFiling.h"

namespace {

struct CandleRow {
    int id;
    double value;
};

constexpr CandleRow kCandleRows[] = {
    {4501, 0.1},   {4502, 0.125}, {4503, 0.15},  {4504, 0.175}, {4505, 0.2},
    {4506, 0.2},   {4507, 0.2},   {4508, 0.2},   {4509, 0.2},   {4510, 0.175},
    {4511, 0.15},  {4512, 0.125}, {4513, 0.115}, {4514, 0.11},  {6223, 0.11},
};

constexpr const char* kLevelUpNodes =
    "1,5,10,25,50,100,150,200,250,300,350,400,450,500,550,600,700,800,900,1000,"
    "1100,1200,1300,1400,1500,1600,1700,1800,1900,2000,2100,2200,2300,2400,2500";

}  // namespace

void OthersConfig::Init() {
    InitLevelUpNode(kLevelUpNodes);
    for (const CandleRow& r : kCandleRows) {
        if (!FileCatalogueRow(m_CandleBuffs, "m_CandleBuffs", r.id, r.value)) return;
    }
}
