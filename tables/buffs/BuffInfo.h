// BuffInfo: one recipe row of the catalogue, immutable once filed. Three
// effect slots (what changes, on which target, by which value) and three
// unlock conditions (kind, subject id, threshold); an empty slot is Empty, 0, 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/GameEnums.h"
#include "tables/buffs/BuffType.h"

class BuffInfo {
public:
    int32_t ID = 0;
    // Resource path of the picture ("Art/Buffs/" + id); the presentation layer loads it.
    std::string Icon;
    BuffType Type = BuffType::Ordinary;
    std::vector<std::string> Name;
    std::vector<std::string> Desc;
    double BuyCoin = 0;
    int32_t stratum = 0;
    int32_t group = 0;
    ::EffectType EffectType = ::EffectType::Empty;
    double targetID = 0;
    double targetVal = 0;
    ::EffectType EffectType2 = ::EffectType::Empty;
    double targetID2 = 0;
    double targetVal2 = 0;
    ::EffectType EffectType3 = ::EffectType::Empty;
    double targetID3 = 0;
    double targetVal3 = 0;
    UnlockType buffUnlockType = UnlockType::Empty;
    double primaryID = 0;
    double primaryVal = 0;
    UnlockType buffUnlockType2 = UnlockType::Empty;
    double primaryID2 = 0;
    double primaryVal2 = 0;
    UnlockType buffUnlockType3 = UnlockType::Empty;
    double primaryID3 = 0;
    double primaryVal3 = 0;

    void InitName(std::string_view str);
    void InitDesc(std::string_view str);
    std::string GetName() const;
    std::string GetDesc() const;
};
