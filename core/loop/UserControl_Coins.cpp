// UserControl: currencies, purchases and the button registry. Only the
// balance lookup is here so far; earning and spending come with the economy.
#include <limits>

#include "core/loop/UserControl.h"
#include "engine/Log.h"

double UserControl::GetCoins(CoinType type) {
    const double* balance = m_SData ? m_SData->Coins.Find(type) : nullptr;
    if (!balance) {
        wf::Log::Error("GetCoins:" + NameOf(type));
        return std::numeric_limits<double>::lowest();
    }
    return *balance;
}

void UserControl::SetCoins(CoinType type, double val, bool /*flag*/) {
    wf::Log::Error("SetCoins is not written yet: type:" + NameOf(type) + ",val:" + std::to_string(val));
}
