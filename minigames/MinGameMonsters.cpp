/*
 * Keeps one gem name per attacker in a map filled at construction, and runs the skill charge
 * directly on the attacker's saved record, so gem and charge share only the id. Update raises M by
 * one per call up to the cooldown, and Opened tests M against that same cooldown before emptying
 * it.
 */
#include "minigames/MinGameMonsters.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

namespace {

MonsterData* Record(int id) { return UserControl::Instance ? UserControl::Instance->GetMonsterDataByID(id) : nullptr; }

// The cooldown of the record's current form; 0 without the catalogue.
double Cooldown(const MonsterData& data) {
    return GameConfig::Instance ? GameConfig::Instance->m_MonstersConfig.GetCD(data) : 0.0;
}

}  // namespace

MinGameMonsters::MinGameMonsters(int ID, int tagetID) : SmallGame(ID, tagetID) {
    for (int id = 2000; id <= 2006; ++id) InitMinGameMonstersInfo(id);
}

void MinGameMonsters::InitMinGameMonstersInfo(int id) { m_Dic.Insert(id, MinGameMonstersInfo{GetGem()}); }

std::string MinGameMonsters::GetGem() {
    constexpr int count = static_cast<int>(std::size(kGems));
    // The count, 8, is one past the last index, 7, so this relies on GetRandom leaving its upper
    // bound out.
    return kGems[ToolsManager::GetRandom(0, count)];
}

std::string MinGameMonsters::GetGem(int id) const {
    const MinGameMonstersInfo* info = m_Dic.Find(id);
    if (!info) {
        wf::Log::Error("id:" + std::to_string(id));
        return kUnknown;
    }
    return info->SkillID;
}

void MinGameMonsters::RandomGem(int id) {
    if (MinGameMonstersInfo* info = m_Dic.Find(id)) info->SkillID = GetGem();
}

void MinGameMonsters::Update(int id) {
    MonsterData* data = Record(id);
    // With a cooldown of 3, M goes 0, 1, 2, 3 and then stays there until Opened takes it.
    if (data && data->M < Cooldown(*data)) data->M += 1;
}

double MinGameMonsters::GetValue(int id) const {
    const MonsterData* data = Record(id);
    return data ? data->M : 0.0;
}

double MinGameMonsters::GetMaxValue(int id) const {
    const MonsterData* data = Record(id);
    return data ? Cooldown(*data) : 0.0;
}

bool MinGameMonsters::Opened(int id, int /*idx*/) {
    MonsterData* data = Record(id);
    // An id without a record gets the same answer as one still charging.
    if (!data || data->M < Cooldown(*data)) return true;
    data->M = 0;
    return false;
}
