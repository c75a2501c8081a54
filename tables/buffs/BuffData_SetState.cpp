// BuffData::SetState lives with the recipe rules: it reads the catalogue row
// to decide whether a newly unlocked recipe goes into the recipe shop.
#include "core/state/BuffData.h"

#include "engine/Log.h"
#include "tables/GameConfig.h"

void BuffData::SetState(int id, InfoState state) {
    if (state == S) {
        wf::Log::Error("id:" + std::to_string(id) + ",state:" + NameOf(state));
        return;
    }
    S = state;
    if (state != InfoState::U || GameConfig::Instance == nullptr) return;
    const BuffInfo* info = GameConfig::Instance->m_BuffsConfig.GetBuffInfosByID(id);
    if (info != nullptr && info->Type != BuffType::Special && BuffsConfig::m_AddBuffsHook) {
        BuffsConfig::m_AddBuffsHook(id);
    }
}
