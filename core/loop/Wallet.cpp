/*
 * Credits and debits gold on the loaded save and carries each change on to the currency bar, the
 * festival counters and the change event. Both directions check coin type, amount and loaded state
 * before touching anything, so a refused call leaves the balances as they were. The event is
 * published last, when the balances are already up to date.
 */
#include "core/loop/Wallet.h"

#include <limits>
#include <string>

#include "core/loop/PlayerRecords.h"
#include "core/loop/PurchaseRules.h"
#include "core/state/SavedData.h"
#include "core/tools/ToolsManager.h"
#include "core/view/ViewPort.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

namespace {

void RefusedLine(CoinType type, double val) {
    wf::Log::Error("val:" + ToolsManager::NumberText(val) + ",type:" + NameOf(type));
}

}  // namespace

double Wallet::GetCoins(CoinType type) const {
    if (data_) {
        if (const double* balance = data_->Coins.Find(type)) return *balance;
    }
    wf::Log::Error("GetCoins:" + NameOf(type));
    // An absent balance is below any amount ReduceCoins accepts, so the purchase is refused there
    // without a separate check.
    return std::numeric_limits<double>::lowest();
}

void Wallet::SetCoins(CoinType type, double val, bool flag) {
    // NaN or infinite gold would poison every balance and sum it reaches.
    if (type != CoinType::GoldenCoin || !IsCoinAmount(val) || !data_) return RefusedLine(type, val);
    SavedData& data = *data_;
    data.Coins[CoinType::GoldenCoin] += val;
    if (flag) {
        Views().ShowInformation(TextType::InformationTitle,
                                hub_->m_TextConfig.GetText(TextType::Config142, ToolsManager::NumFormat(val)), 2);
    }
    Views().ChangeCoin(val);
    // Spending leaves this sum and the history alone: earning 100 and then spending 30 moves the
    // balance by 70 but both counters by 100.
    data.Coins[CoinType::GoldenCoinSum] += val;
    data.GoldenCoinHistory += val;
    data.Coins[CoinType::MagicCoinRound] = MagicCoinRoundOf(records_.GetSumMagicCoin(), data.MagicCoinHistory);
    Views().ChangeMagicCoinRound();
    if (festivalID_() == 9005) data.Coins[CoinType::GoldenValentinesDay] += val;
    wf::EventBus::Shared().Publish("GoldenCoinChange");
}

bool Wallet::ReduceCoins(CoinType type, double val) {
    if (type != CoinType::GoldenCoin || !IsCoinAmount(val) || !data_) {
        RefusedLine(type, val);
        return false;
    }
    if (GetCoins(CoinType::GoldenCoin) < val) return false;
    SavedData& data = *data_;
    data.Coins[CoinType::GoldenCoin] -= val;
    Views().ChangeCoin(-val);
    // This festival counts gold spent, while 9005 in SetCoins counts gold earned.
    if (festivalID_() == 9007) data.Coins[CoinType::GoldenBusinessFestival] += val;
    wf::EventBus::Shared().Publish("GoldenCoinChange");
    return true;
}
