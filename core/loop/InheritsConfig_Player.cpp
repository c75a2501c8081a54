// InheritsConfig's passes over the live player's rebirth nodes, and the
// rebirth itself.
#include <string>
#include <vector>

#include "core/loop/PlayerState.h"
#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

int InheritsConfig::CalcInheritEffect() {
    SavedData* data = PlayerState();
    if (data == nullptr) return 0;
    std::vector<const InheritInfo*> bought;
    for (const auto& [id, record] : data->InheritDatas) {
        if (record.S != InfoState::B) continue;
        // A record left over from an older catalogue has no row and no effect.
        if (const InheritInfo* info = GetInheritInfosByID(id)) bought.push_back(info);
    }
    // Form nodes go first: the count of unlocked magic balls (effect 6) must
    // see the forms this pass unlocks. After a rebirth every ball is locked
    // again, so in record order a rebirth and a start from a saved state
    // would build different tables.
    for (bool forms : {true, false}) {
        for (const InheritInfo* info : bought) {
            if ((info->EffectType == EffectType::UnlockMonsterID) != forms) continue;
            GameConfig::Instance->SwitchEffectType(info->ID, info->EffectType, 0, info->DataValue);
        }
    }
    return static_cast<int>(bought.size());
}

void InheritsConfig::CheckInheritUlocked() {
    SavedData* data = PlayerState();
    if (data == nullptr) return;
    for (auto& [id, record] : data->InheritDatas) {
        const InheritInfo* info = GetInheritInfosByID(id);
        if (info == nullptr) continue;
        bool all = true;
        for (int need : info->NeedID) {
            if (need == 0) {
                if (id != 7001) wf::Log::Warning("id:" + std::to_string(id));
                continue;
            }
            const InheritData* prerequisite = data->InheritDatas.Find(need);
            if (prerequisite == nullptr) {
                // A prerequisite the save does not hold cannot have been bought.
                wf::Log::Info("info:" + std::to_string(id));
                all = false;
                continue;
            }
            all = all && prerequisite->S == InfoState::B;
        }
        if (all && record.S == InfoState::N) record.S = InfoState::U;
    }
}

bool InheritsConfig::GetCheckInheritUlocked(const InheritInfo& info, wf::OrderedMap<int, bool>& dic) const {
    dic.clear();
    const SavedData* data = PlayerState();
    bool any = false;
    for (int need : info.NeedID) {
        if (need == 0) continue;
        const InheritData* record = data != nullptr ? data->InheritDatas.Find(need) : nullptr;
        const bool open = record != nullptr && (record->S == InfoState::U || record->S == InfoState::B);
        dic.Insert(need, open);
        any = any || open;
    }
    return any;
}

bool InheritsConfig::StartInherit() {
    SavedData* data = PlayerState();
    if (data == nullptr) return false;
    // The round's magic coins were credited when the rebirth started; nodes,
    // magic coins, kill counters, equipment, chests and settings stay.
    data->Reset();
    data->CandyBarStartTimer = 0;
    data->MagicArrayNumUpTimer = 0;
    data->MagicArrayNum += 1;
    data->GameSeason = 0;
    // Saves (uploaded on the first tick back in StartGame) and reloads "Main",
    // whose start rebuilds the effect table from the kept nodes.
    UserControl::Instance->SetGameState(GameState::ReStartGame);
    return false;
}
