// BuffsConfig's passes and prices on the live player, and the state change of
// a recipe record, which tells the recipe shop of a recipe just unlocked.
#include "core/loop/UserControl.h"
#include "core/state/BuffData.h"
#include "core/view/ViewPort.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

namespace {

// A borrowed pointer, null while there is no control or no player. The control's shared pointer
// owns the record, so don't keep this one.
SavedData* CurrentPlayer() {
    return UserControl::Instance != nullptr ? UserControl::Instance->m_SData.get() : nullptr;
}

}  // namespace

// The overload walks the player's recipe records and asks the hub about each condition. It returns
// 0 when the player or the hub is missing.
int32_t BuffsConfig::CheckBuffUnlock() const {
    SavedData* player = CurrentPlayer();
    GameConfig* hub = GameConfig::Instance;
    if (player == nullptr || hub == nullptr) return 0;
    return CheckBuffUnlock(player->BuffDatas, [hub](int id, UnlockType type, double primary1, double primary2) {
        return hub->SwitchUnlockType(id, type, primary1, primary2);
    });
}

// False also means that there was no player or hub to apply the effect to.
bool BuffsConfig::CalcBuffEffect(int buffID) const {
    SavedData* player = CurrentPlayer();
    GameConfig* hub = GameConfig::Instance;
    if (player == nullptr || hub == nullptr) return false;
    return CalcBuffEffect(buffID, player->BuffDatas, [hub](int id, EffectType type, int targetID, double targetVal) {
        return hub->SwitchEffectType(id, type, targetID, targetVal);
    });
}

double BuffsConfig::GetBuyCoin(int id) const {
    UserControl* control = UserControl::Instance;
    GameConfig* hub = GameConfig::Instance;
    if (control == nullptr || control->m_SData == nullptr || hub == nullptr) {
        wf::Log::Error("m_SData");
        // This 0 means no price could be worked out, not that the recipe is free; the log line
        // tells the two apart.
        return 0;
    }
    // Everything the price depends on is gathered here from the player, the effects and the boss
    // coins, so the overload calculates from its arguments.
    BuffPriceInputs inputs;
    inputs.ReadPlayer(*control->m_SData);
    inputs.BuffTotalPricePro = control->GetEffectDataValue(EffectType::BuffTotalPricePro);
    inputs.CoordinationTotalPricePro = control->GetEffectDataValue(EffectType::CoordinationTotalPricePro);
    inputs.CandlePricePro = control->GetEffectDataValue(EffectType::CandlePricePro);
    inputs.BossCoins = hub->m_MonstersConfig.GetBossCoins(0, false);
    return GetBuyCoin(id, inputs);
}

const HierarchyLabelInfo* BuffsConfig::GetHierarchyLabelInfos(const BuffInfo& info) const {
    const UserControl* control = UserControl::Instance;
    if (control == nullptr) {
        wf::Log::Error("UserControl");
        return nullptr;
    }
    return GetHierarchyLabelInfos(info, control->GetEffectDataValue(EffectType::HierarchyLabel),
                                  control->GetEffectDataValue(EffectType::HierarchyLabelBuilding));
}

// Setting the state a record already has is logged as an error and changes nothing.
void BuffData::SetState(int id, InfoState state) {
    if (state == S) {
        wf::Log::Error("id:" + std::to_string(id) + ",state:" + NameOf(state));
        return;
    }
    S = state;
    // The state is stored before this check, so it holds even without a hub. Only a change to U
    // goes on to the shop.
    if (state != InfoState::U || GameConfig::Instance == nullptr) return;
    const BuffInfo* info = GameConfig::Instance->m_BuffsConfig.GetBuffInfosByID(id);
    // Special recipes and ids missing from the catalogue are not announced.
    if (info != nullptr && info->Type != BuffType::Special) Views().AddBuffs(id);
}
