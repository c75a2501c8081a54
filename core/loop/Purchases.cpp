/*
 * Runs purchases as a sequence: find the record, check that it may be bought, take the payment,
 * and only then change the state and start what depends on it. Gold and magic coins are settled
 * within the call. Quality is settled in two halves: BuyQuality sends the bottle request, and
 * CallbackBuyQuality raises the level once the reply is accepted. Building, recipe and quality
 * records are looked up again after the payment or the wait, because a pointer found earlier may
 * no longer be the current record.
 */
#include "core/loop/Purchases.h"

#include <string>

#include "core/loop/CloudSaveChain.h"
#include "core/loop/PlayerRecords.h"
#include "core/loop/ProductionRun.h"
#include "core/loop/PurchaseRules.h"
#include "core/loop/Wallet.h"
#include "core/state/SavedData.h"
#include "core/tools/ToolsManager.h"
#include "core/view/MiniGamePort.h"
#include "core/view/ViewPort.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

namespace {

std::string Num(double v) { return ToolsManager::NumberText(v); }

void Toast(TextType title, const std::string& text, float time) { Views().ShowInformation(title, text, time); }

}  // namespace

BuildingData* Purchases::BuildingRecord(int id, int level) {
    BuildingData* record = records_.GetBuildingInfoDataByID(id);
    if (record == nullptr) wf::Log::Error("Building id:" + std::to_string(id) + ",level:" + std::to_string(level));
    return record;
}

bool Purchases::BuyBuildingLevel(int id, int level) {
    BuildingData* record = BuildingRecord(id, level);
    if (record == nullptr) return false;
    // The price depends on the level before the purchase, so it has to be computed before L is
    // raised.
    const double price = hub_->m_BuildingsConfig.GetBuildingsBuyCoin(id, record->L, level);
    if (!wallet_.ReduceCoins(CoinType::GoldenCoin, price)) return false;
    // Looked up again: the gold event's handlers ran in between.
    record = records_.GetBuildingInfoDataByID(id);
    if (record == nullptr) return false;
    record->L += level;
    // Holds from level 100 on, not only when 100 is crossed: 94 + 5 gives 0.99 and publishes
    // nothing, 95 + 5 gives 1 and does, and so does each later purchase while node 7131 is bought.
    if (records_.CheckInheritBuy(7131) && static_cast<float>(record->L) / 100 >= 1) {
        wf::EventBus::Shared().Publish("BuffTotalPriceChange");
    }
    // Must follow the change of L, since the first step of the run executes inside this call.
    production_.CalcBuildingsProduce();
    if (smallGames_) {
        if (MiniGamePort* games = MiniGames()) games->CheckLaborDayBuff();
    }
    return true;
}

bool Purchases::SellBuildingLevel(int id, int level) {
    BuildingData* record = BuildingRecord(id, level);
    if (record == nullptr) return false;
    // A negative count would add levels for nothing.
    if (level < 0 || record->L < level) return false;
    // Selling every level is allowed and leaves the record in place with L at 0.
    record->L -= level;
    return true;
}

bool Purchases::BuyInherit(int inheritID) {
    InheritData* record = records_.GetInheritDatasByID(inheritID);
    if (record == nullptr) {
        wf::Log::Error("inheritID:" + std::to_string(inheritID));
        return false;
    }
    // N is still locked and B is already owned, so a node cannot be charged twice.
    if (record->S != InfoState::U) {
        wf::Log::Error("inheritID:" + std::to_string(inheritID) + ",state:" + NameOf(record->S));
        return false;
    }
    // A record without its catalogue row has no price: refused (the lookup logs).
    const InheritInfo* info = hub_->m_InheritsConfig.GetInheritInfosByID(inheritID);
    if (info == nullptr) return false;
    // The payment is the last check: when it fails, the node keeps state U and can be tried again.
    if (!data_->DelMagicCoinCurrent(info->BuyCoin)) {
        wf::Log::Error("inheritID:" + std::to_string(inheritID) + ",buyCoin:" + Num(info->BuyCoin));
        return false;
    }
    record->S = InfoState::B;
    hub_->m_InheritsConfig.CheckInheritUlocked();
    return true;
}

bool Purchases::BuyBuff(int buffID, bool flag) {
    BuffData* record = records_.GetBuffDatasByID(buffID);
    if (record == nullptr) {
        wf::Log::Error("buffID:" + std::to_string(buffID));
        return false;
    }
    // Without `flag` the state is not looked at, so the caller decides whether the recipe may be
    // bought.
    if (flag && record->GetState() != InfoState::U) {
        wf::Log::Error("buffID:" + std::to_string(buffID) + ",state:" + NameOf(record->GetState()));
        return false;
    }
    const double price = hub_->m_BuffsConfig.GetBuyCoin(buffID);
    // A price of 0 counts as no price: the recipe is refused, not given away.
    if (price == 0) {
        wf::Log::Error("buffID:" + std::to_string(buffID));
        return false;
    }
    if (!wallet_.ReduceCoins(CoinType::GoldenCoin, price)) {
        wf::Log::Info("buffID:" + std::to_string(buffID) + ",货币不足");
        return false;
    }
    if (BuffData* bought = records_.GetBuffDatasByID(buffID)) bought->SetState(buffID, InfoState::B);
    hub_->m_BuffsConfig.CalcBuffEffect(buffID);
    // The grant is worked out after the price is gone. With 1000 gold and a price of 200, recipe
    // 6225 takes 0.5 of the remaining 800 and grants 400.
    if (const BuffGrant* grant = FindBuffGrant(buffID)) {
        const double base = grant->base == BuffGrant::Base::Gold ? wallet_.GetCoins(CoinType::GoldenCoin)
                                                                 : hub_->m_MonstersConfig.GetBossCoins(0, false);
        wallet_.SetCoins(CoinType::GoldenCoin, base * grant->factor, true);
    }
    return true;
}

bool Purchases::BuyQuality(int id) {
    BuildingStatisticsData* record = data_ ? data_->BuildingStatisticsDatas.Find(id) : nullptr;
    if (record == nullptr) {
        wf::Log::Error("BuildingStatisticsDatas:" + std::to_string(id));
        return false;
    }
    const int cap = QualityCap(id, [this](int node) { return records_.CheckInheritBuy(node); });
    // With neither node bought, a building at Q 10 stops here with a message, and no request is
    // sent.
    if (record->Q >= cap) {
        Toast(TextType::Config84, hub_->m_TextConfig.GetText(TextType::Config85), 2);
        return false;
    }
    // Holds only the latest request; a second one overwrites it, which is why the reply carries
    // its own id.
    buyQualityID_ = id;
    // Negative because bottles are taken, and dearer with each level: a QualityCount of 10 and Q
    // at 2 give -30.
    const int change = -(hub_->QualityCount * (record->Q + 1));
    // The reply raises the building this request paid for, whatever was asked after it.
    const auto paid = [this, id](bool ret, const std::string& str, int magicBottle) {
        CallbackBuyQuality(ret, str, magicBottle, id);
    };
    cloud_.DelCurrency(paid, change);
    return true;
}

void Purchases::CallbackBuyQuality(bool ret, const std::string& str, int magicBottle, int id) {
    // A reply that is not accepted ends here, before the bottle display or the quality level
    // changes.
    if (!cloud_.GetCurrency(ret, str, true)) return;
    if (magicBottle != 0) {
        Views().ChangeMagicBottle(magicBottle);
    }
    const BuildingInfo* info = hub_->m_BuildingsConfig.GetBuildingInfosByID(id);
    if (info == nullptr) return;
    // The state may have been replaced (a load) while the request was out.
    BuildingStatisticsData* record = data_ ? data_->BuildingStatisticsDatas.Find(id) : nullptr;
    if (record == nullptr) {
        wf::Log::Error("CallbackBuyQuality BuildingStatisticsDatas:" + std::to_string(id));
        return;
    }
    // Raised only now, not when the request was sent, so the production run started next already
    // reads the new level.
    record->Q += 1;
    production_.CalcBuildingsProduce();
    Toast(TextType::Config83,
          hub_->m_TextConfig.GetText(TextType::Config87, info->GetName(), std::to_string(record->Q)), 1);
}

bool Purchases::BuySeason(int gameID, double openCoin) {
    // Payment comes first, so a season the player cannot afford leaves GameSeason as it was.
    if (!wallet_.ReduceCoins(CoinType::GoldenCoin, openCoin)) return false;
    data_->GameSeason = gameID;
    return true;
}

InfoState Purchases::FunctionUnlockedBuff(int buffID) {
    BuffData* record = records_.GetBuffDatasByID(buffID);
    if (record == nullptr) return InfoState::N;
    // Only N moves to U; a recipe already in U or B keeps its state, so repeated calls are
    // harmless.
    if (record->GetState() == InfoState::N) record->SetState(buffID, InfoState::U);
    return record->GetState();
}

