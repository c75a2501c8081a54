// InheritInfo: one node of the rebirth tree, read-only once filed: its
// trilingual name and description, price in magic coins, prerequisites and
// the effect it feeds into the effect table while bought.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/GameEnums.h"

class InheritInfo {
public:
    int ID = 0;
    std::vector<std::string> Name;
    std::vector<std::string> Desc;
    // Resource path of the picture ("Art/Inherits/" + id); the presentation layer loads it.
    std::string Icon;
    double BuyCoin = 0;
    // Prerequisite node ids; {0} for the root, which needs nothing.
    std::vector<int> NeedID;
    ::EffectType EffectType = ::EffectType::Empty;
    double DataValue = 0;

    void InitName(std::string_view str);
    void InitDesc(std::string_view str);
    // The variant of the player's language.
    std::string GetName() const;
    std::string GetDesc() const;
};
