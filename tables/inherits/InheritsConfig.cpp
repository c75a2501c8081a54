#include "tables/inherits/InheritsConfig.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"
#include "tables/inherits/InheritRow.h"
#include "tables/small/PlayerState.h"

namespace {

// Row numbers are decimal with "." and an optional exponent ("8.5E+23").
bool ParseNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

double ParseField(int id, std::string_view text) {
    double value = 0;
    if (!ParseNumber(text, value)) {
        wf::Log::Error("InitInherits id:" + std::to_string(id) + ",value:" + std::string(text));
        return 0;
    }
    return value;
}

}  // namespace

void InheritsConfig::Init() {
    for (const InheritRow& r : InheritRows()) {
        InitInherits(r.id, r.name, r.effectType, r.dataValue, r.desc, r.needID, r.buyCoin);
    }
}

bool InheritsConfig::InitInherits(int id, std::string_view name, EffectType effectType, std::string_view dataValue,
                                  std::string_view desc, std::string_view needID, std::string_view buyCoin) {
    if (m_InheritInfos.Contains(id)) {
        wf::Log::Error("InitInherits id:" + std::to_string(id));
        return false;
    }
    InheritInfo info;
    info.ID = id;
    info.InitName(name);
    info.InitDesc(desc);
    info.BuyCoin = ParseField(id, buyCoin);
    info.Icon = "Art/Inherits/" + std::to_string(id);
    for (const std::string& piece : ToolsManager::Split(needID, ',')) {
        int need = 0;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), need);
        if (ec != std::errc() || ptr != piece.data() + piece.size()) {
            wf::Log::Error("InitInherits id:" + std::to_string(id) + ",needID:" + std::string(needID));
            continue;
        }
        info.NeedID.push_back(need);
    }
    info.EffectType = effectType;
    info.DataValue = ParseField(id, dataValue);
    ++m_Count;
    m_InheritInfos.Insert(id, std::move(info));
    return true;
}

const InheritInfo* InheritsConfig::GetInheritInfosByID(int id) const {
    const InheritInfo* info = m_InheritInfos.Find(id);
    if (info == nullptr) wf::Log::Error("m_InheritInfos:" + std::to_string(id));
    return info;
}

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
