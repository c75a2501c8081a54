#include "core/state/BuildingStatisticsData.h"

#include "core/loop/UserControl.h"
#include "tables/buildings/BuildingsConfig.h"

double BuildingStatisticsData::GetPro() const {
    UserControl* control = UserControl::Instance;
    if (!control) return 1;
    // The catalogue multiplies by 1.1 once per bought node, in order: a power
    // of 1.1 gives other doubles for some counts.
    return BuildingsConfig::GetQualityPro([control](int id) { return control->CheckInheritBuy(id); });
}
