#include "core/state/BuildingStatisticsData.h"

#include <cmath>

#include "core/loop/UserControl.h"

namespace {
// The rebirth nodes that each raise every building's quality factor by a tenth.
constexpr int kLollipops[] = {7261, 7262, 7263, 7264, 7265, 7266, 7291, 7294, 7301, 7304, 7312, 7314};
}  // namespace

double BuildingStatisticsData::GetPro() const {
    UserControl* control = UserControl::Instance;
    if (!control) return 1;
    int bought = 0;
    for (int id : kLollipops) bought += control->CheckInheritBuy(id);
    return bought == 0 ? 1 : std::pow(1.1, bought);
}
