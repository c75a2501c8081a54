// Currencies, purchases and the button registry of UserControl. Every gold
// change goes through SetCoins (earning) and ReduceCoins (spending), which
// keep the balances, the round's magic coins, the festival counters, the
// currency bar and the "GoldenCoinChange" event in step.
#include <limits>
#include <string>

#include "core/loop/PurchaseRules.h"
#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "minigames/SmallGameManager.h"
#include "panels/BaseBarView.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

std::string Num(double v) { return ToolsManager::NumberText(v); }

BaseBarView* Bar() { return UIControl::Find<BaseBarView>(ViewType::BaseBarView); }

// Without a TipsView the message is dropped, so no purchase depends on the panel being present.
void Toast(TextType title, const std::string& text, float time) {
    if (TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView)) tips->ShowInformation(title, text, time);
}

// GameConfig::Instance must exist before any call that comes through here: unlike Calc, this does
// not test for null.
GameConfig& Config() { return *GameConfig::Instance; }

// The record a level purchase or sale changes; nullptr (logged) without one.
BuildingData* BuildingRecord(UserControl& control, int id, int level) {
    BuildingData* record = control.GetBuildingInfoDataByID(id);
    // GetBuildingInfoDataByID has already logged the missing id; this second line adds the level
    // count that was asked for.
    if (record == nullptr) wf::Log::Error("Building id:" + std::to_string(id) + ",level:" + std::to_string(level));
    return record;
}

}  // namespace

// The festival id of the season being played, 0 when none runs.
int UserControl::CurrentFestivalID() const {
    if (!m_SmallGameManager) return 0;
    const Festival* festival = m_SmallGameManager->Christmas.GetFestivalByID();
    return festival ? festival->FestivalID : 0;
}

// A missing balance is logged and answered with the lowest double, not 0. ReduceCoins relies on
// this: such a balance compares below an ordinary price, so the purchase is refused.
double UserControl::GetCoins(CoinType type) {
    if (m_SData) {
        if (const double* balance = m_SData->Coins.Find(type)) return *balance;
    }
    wf::Log::Error("GetCoins:" + NameOf(type));
    return std::numeric_limits<double>::lowest();
}

// Earns gold: val is added to the balance, not stored in its place. flag only decides whether the
// player sees a message. Other coin types are logged and refused.
void UserControl::SetCoins(CoinType type, double val, bool flag) {
    // NaN or infinite gold would poison every balance and sum it reaches.
    if (type != CoinType::GoldenCoin || !IsCoinAmount(val) || !m_SData) {
        wf::Log::Error("val:" + Num(val) + ",type:" + NameOf(type));
        return;
    }
    SavedData& data = *m_SData;
    data.Coins[CoinType::GoldenCoin] += val;
    if (flag) {
        Toast(TextType::InformationTitle,
              Config().m_TextConfig.GetText(TextType::Config142, ToolsManager::NumFormat(val)), 2);
    }
    if (BaseBarView* bar = Bar()) bar->ChangeCoin(val);
    data.Coins[CoinType::GoldenCoinSum] += val;
    data.GoldenCoinHistory += val;
    // Must follow the history update, because GetSumMagicCoin derives its total from
    // GoldenCoinHistory; computed earlier, the round's coins would lag one payment behind.
    data.Coins[CoinType::MagicCoinRound] = MagicCoinRoundOf(GetSumMagicCoin(), data.MagicCoinHistory);
    if (BaseBarView* bar = Bar()) bar->ChangeMagicCoinRound();
    if (CurrentFestivalID() == 9005) data.Coins[CoinType::GoldenValentinesDay] += val;
    // Published last, so handlers that read the balances see all of this payment, the festival
    // counter included.
    wf::EventBus::Shared().Publish("GoldenCoinChange");
}

// Spends gold, or returns false with nothing changed. GoldenCoinSum and GoldenCoinHistory are left
// alone, so spending never lowers the magic coins worked out from the history.
bool UserControl::ReduceCoins(CoinType type, double val) {
    if (type != CoinType::GoldenCoin || !IsCoinAmount(val) || !m_SData) {
        wf::Log::Error("val:" + Num(val) + ",type:" + NameOf(type));
        return false;
    }
    if (GetCoins(CoinType::GoldenCoin) < val) return false;
    SavedData& data = *m_SData;
    data.Coins[CoinType::GoldenCoin] -= val;
    if (BaseBarView* bar = Bar()) bar->ChangeCoin(-val);
    // Festival 9007 counts gold spent, hence the positive val; festival 9005 in SetCoins counts
    // gold earned.
    if (CurrentFestivalID() == 9007) data.Coins[CoinType::GoldenBusinessFestival] += val;
    wf::EventBus::Shared().Publish("GoldenCoinChange");
    return true;
}

// Raises the building by level steps, priced from its current L. The gold goes first, and the
// level moves only once ReduceCoins has accepted the price.
bool UserControl::BuyBuildingLevel(int id, int level) {
    BuildingData* record = BuildingRecord(*this, id, level);
    if (record == nullptr) return false;
    const double price = Config().m_BuildingsConfig.GetBuildingsBuyCoin(id, record->L, level);
    if (!ReduceCoins(CoinType::GoldenCoin, price)) return false;
    // Looked up again: the gold event's handlers ran in between.
    record = GetBuildingInfoDataByID(id);
    if (record == nullptr) return false;
    record->L += level;
    // Holds from level 100 on: 95 plus 5 gives 1.0 and publishes, 94 plus 5 gives 0.99 and does
    // not. With node 7131 bought, each later purchase publishes again, not just the one that
    // reaches 100.
    if (CheckInheritBuy(7131) && static_cast<float>(record->L) / 100 >= 1) {
        wf::EventBus::Shared().Publish("BuffTotalPriceChange");
    }
    CalcBuildingsProduce();
    if (m_SmallGameManager) m_SmallGameManager->LaborDay.CheckBuff();
    return true;
}

// Moves only the level: this call pays no gold and does not recalculate production. Selling more
// levels than the building has is refused whole, so L cannot drop below 0 here.
bool UserControl::SellBuildingLevel(int id, int level) {
    BuildingData* record = BuildingRecord(*this, id, level);
    if (record == nullptr) return false;
    // A negative count would add levels for nothing.
    if (level < 0 || record->L < level) return false;
    record->L -= level;
    return true;
}

// Takes a node from state U to B, paid in magic coins through DelMagicCoinCurrent and not through
// ReduceCoins. A found record implies a loaded state, which is why m_SData is used below without a
// test.
bool UserControl::BuyInherit(int inheritID) {
    InheritData* record = GetInheritDatasByID(inheritID);
    if (record == nullptr) {
        wf::Log::Error("inheritID:" + std::to_string(inheritID));
        return false;
    }
    if (record->S != InfoState::U) {
        wf::Log::Error("inheritID:" + std::to_string(inheritID) + ",state:" + NameOf(record->S));
        return false;
    }
    // A record without its catalogue row has no price: refused (the lookup logs).
    const InheritInfo* info = Config().m_InheritsConfig.GetInheritInfosByID(inheritID);
    if (info == nullptr) return false;
    if (!m_SData->DelMagicCoinCurrent(info->BuyCoin)) {
        wf::Log::Error("inheritID:" + std::to_string(inheritID) + ",buyCoin:" + Num(info->BuyCoin));
        return false;
    }
    // Set before CheckInheritUlocked runs, so that check already finds this node bought.
    record->S = InfoState::B;
    Config().m_InheritsConfig.CheckInheritUlocked();
    return true;
}

// Pays for a recipe, marks it B, applies its effect and then pays out its gold grant if it has
// one. With flag false the state is not examined, so a record in any state goes on to payment.
bool UserControl::BuyBuff(int buffID, bool flag) {
    BuffData* record = GetBuffDatasByID(buffID);
    if (record == nullptr) {
        wf::Log::Error("buffID:" + std::to_string(buffID));
        return false;
    }
    if (flag && record->GetState() != InfoState::U) {
        wf::Log::Error("buffID:" + std::to_string(buffID) + ",state:" + NameOf(record->GetState()));
        return false;
    }
    const double price = Config().m_BuffsConfig.GetBuyCoin(buffID);
    // A price of 0 is taken as no valid price and refused, so no recipe is given away through this
    // path.
    if (price == 0) {
        wf::Log::Error("buffID:" + std::to_string(buffID));
        return false;
    }
    if (!ReduceCoins(CoinType::GoldenCoin, price)) {
        wf::Log::Info("buffID:" + std::to_string(buffID) + ",货币不足");
        return false;
    }
    // Fetched afresh because ReduceCoins has published the gold event since the first lookup, and
    // its handlers may have changed the records.
    if (BuffData* bought = GetBuffDatasByID(buffID)) bought->SetState(buffID, InfoState::B);
    Config().m_BuffsConfig.CalcBuffEffect(buffID);
    if (const BuffGrant* grant = FindBuffGrant(buffID)) {
        // The gold base is read after the price is paid: with 1000 gold, a price of 200 and a
        // factor of 0.1, the grant is 80, not 100. Calc reapplies the effects of bought recipes
        // but does not come through here, so a rebuild does not repeat this payment.
        const double base = grant->base == BuffGrant::Base::Gold ? GetCoins(CoinType::GoldenCoin)
                                                                 : Config().m_MonstersConfig.GetBossCoins(0, false);
        SetCoins(CoinType::GoldenCoin, base * grant->factor, true);
    }
    return true;
}

// Starts a quality purchase paid in magic bottles. True does not mean the quality has risen: Q
// changes in CallbackBuyQuality, once the server has accepted.
bool UserControl::BuyQuality(int id) {
    BuildingStatisticsData* record = m_SData ? m_SData->BuildingStatisticsDatas.Find(id) : nullptr;
    if (record == nullptr) {
        wf::Log::Error("BuildingStatisticsDatas:" + std::to_string(id));
        return false;
    }
    // The cap can depend on which nodes are bought, so it is worked out anew for each attempt.
    const int cap = QualityCap(id, [this](int node) { return CheckInheritBuy(node); });
    if (record->Q >= cap) {
        Toast(TextType::Config84, Config().m_TextConfig.GetText(TextType::Config85), 2);
        return false;
    }
    m_BuyQualityID = id;
    // Negative because DelCurrency takes a signed change, and the cost grows with each step: with
    // QualityCount 10 and Q at 2 it is -(10 * 3) = -30.
    const int change = -(Config().QualityCount * (record->Q + 1));
    // The reply raises the building this request paid for, whatever was asked after it.
    const auto paid = [this, id](bool ret, const std::string& str, int magicBottle) {
        CallbackBuyQuality(ret, str, magicBottle, id);
    };
    DelCurrency(paid, change);
    return true;
}

// Uses the building asked for last. BuyQuality binds its own id instead, since another request may
// overwrite m_BuyQualityID before the reply arrives.
void UserControl::CallbackBuyQuality(bool ret, const std::string& str, int magicBottle) {
    CallbackBuyQuality(ret, str, magicBottle, m_BuyQualityID);
}

void UserControl::CallbackBuyQuality(bool ret, const std::string& str, int magicBottle, int id) {
    // GetCurrency also stores the user info the reply carries, so the bottle balance is up to date
    // before the bar is told of the change.
    if (!GetCurrency(ret, str, true)) return;
    if (magicBottle != 0) {
        if (BaseBarView* bar = Bar()) bar->ChangeMagicBottle(magicBottle);
    }
    const BuildingInfo* info = Config().m_BuildingsConfig.GetBuildingInfosByID(id);
    if (info == nullptr) return;
    // The state may have been replaced (a load) while the request was out.
    BuildingStatisticsData* record = m_SData ? m_SData->BuildingStatisticsDatas.Find(id) : nullptr;
    if (record == nullptr) {
        wf::Log::Error("CallbackBuyQuality BuildingStatisticsDatas:" + std::to_string(id));
        return;
    }
    record->Q += 1;
    CalcBuildingsProduce();
    Toast(TextType::Config83,
          Config().m_TextConfig.GetText(TextType::Config87, info->GetName(), std::to_string(record->Q)), 1);
}

bool UserControl::BuySeason(int gameID, double openCoin) {
    if (!ReduceCoins(CoinType::GoldenCoin, openCoin)) return false;
    // ReduceCoins fails without a loaded state, so m_SData is set once this line is reached.
    m_SData->GameSeason = gameID;
    return true;
}

// Moves a recipe from N to U and returns the resulting state; U and B stay as they are, so
// repeated calls are harmless. An unknown id answers N, the same as a locked one, and logs
// nothing.
InfoState UserControl::FunctionUnlockedBuff(int buffID) {
    BuffData* record = GetBuffDatasByID(buffID);
    if (record == nullptr) return InfoState::N;
    if (record->GetState() == InfoState::N) record->SetState(buffID, InfoState::U);
    return record->GetState();
}

// Registering a type again overwrites its object and active flag.
void UserControl::InitFunDic(FunType type, wf::GameObject* go, bool active) {
    FunInfo& info = m_FunDic[type];
    info.Type = type;
    info.Go = go;
    info.Active = active;
}

FunInfo* UserControl::GetFunDic(FunType type) {
    FunInfo* info = m_FunDic.Find(type);
    if (info == nullptr) wf::Log::Error("type:" + NameOf(type));
    return info;
}
