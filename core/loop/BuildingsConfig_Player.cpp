// BuildingsConfig's prices and quality on the live player (the statistics
// record's quality factor with them).
#include <limits>

#include "core/loop/UserControl.h"
#include "core/state/BuildingStatisticsData.h"
#include "engine/Log.h"
#include "tables/buildings/BuildingsConfig.h"

double BuildingsConfig::GetBuildingsBuyCoin(int id, int level, int targetLevel) const {
    UserControl* control = UserControl::Instance;
    if (control == nullptr) {
        wf::Log::Error("GetBuildingsBuyCoin: no UserControl");
        return std::numeric_limits<double>::max();
    }
    return GetBuildingsBuyCoin(id, level, targetLevel, control->GetEffectDataValue(EffectType::TotalPricePro),
                               control->GetEffectDataValue(EffectType::BuildingTotalPricePro));
}

int BuildingsConfig::GetTargetLevel(int id) const {
    UserControl* control = UserControl::Instance;
    if (control == nullptr) {
        wf::Log::Error("GetTargetLevel: no UserControl");
        return 1;
    }
    if (m_BuildingInfos.Find(id) == nullptr) return GetTargetLevel(id, 0, 0);
    const BuildingData* record = control->GetBuildingInfoDataByID(id);
    return GetTargetLevel(id, record ? record->L : 0, control->GetCoins(CoinType::GoldenCoin));
}

double BuildingStatisticsData::GetPro() const {
    UserControl* control = UserControl::Instance;
    if (!control) return 1;
    // The catalogue multiplies by 1.1 once per bought node, in order: a power
    // of 1.1 gives other doubles for some counts.
    return BuildingsConfig::GetQualityPro([control](int id) { return control->CheckInheritBuy(id); });
}
