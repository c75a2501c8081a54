// The rules that apply bought rows to the effect table, test unlock
// conditions and pay rewards. Until the rules are in, every rule refuses.
#include "engine/Log.h"
#include "tables/GameConfig.h"

bool GameConfig::SwitchEffectType(int id, EffectType effectType, int, double) {
    wf::Log::Error("id:" + std::to_string(id) + ",effectType:" + NameOf(effectType));
    return false;
}

bool GameConfig::AddSpecial(int id, EffectType effectType, int, double) {
    wf::Log::Error("id:" + std::to_string(id) + ",effectType:" + NameOf(effectType));
    return false;
}

bool GameConfig::SwitchUnlockType(int id, UnlockType unlockType, double, double) {
    wf::Log::Error("id:" + std::to_string(id) + ",UnlockType:" + NameOf(unlockType));
    return false;
}

double GameConfig::GetUnlockTypeValue(int id, UnlockType unlockType, double, double) {
    wf::Log::Error("id:" + std::to_string(id) + ",UnlockType:" + NameOf(unlockType));
    return 0;
}

bool GameConfig::ReceiveOther(RewardType type, int value) { return Receive(type, value, false); }

bool GameConfig::Receive(RewardType type, int value, bool) {
    wf::Log::Error("RewardType:" + NameOf(type) + ",Value:" + std::to_string(value));
    return false;
}

void GameConfig::CallbackReceive(bool, const std::string&, int) {}
