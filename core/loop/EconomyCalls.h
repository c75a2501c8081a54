// EconomyCalls: the purchases' calls into neighbours that are written
// separately (the account operations, the opponents' gold, the recipe price
// on the player's state). While a neighbour lacks the
// operation, the call answers "nothing" (no request, no gold, no row) with a
// warning line; once they all exist these become direct calls.
#pragma once

#include <string>
#include <string_view>

#include "core/state/Callbacks.h"
#include "engine/Log.h"

namespace EconomyCalls {

inline void Missing(std::string_view operation) {
    wf::Log::Warning(std::string(operation) + " is not there yet");
}

// Sends the bottle change; false when no request could be sent.
template <typename Control>
bool DelCurrency(Control& control, int change, const CallbackFun5& callback) {
    if constexpr (requires { control.DelCurrency(callback, change); }) {
        return control.DelCurrency(callback, change);
    } else {
        Missing("UserControl::DelCurrency");
        return false;
    }
}

// Whether an account reply carried a usable account record.
template <typename Control>
bool GetCurrency(Control& control, bool ret, const std::string& str, bool flag) {
    if constexpr (requires { control.GetCurrency(ret, str, flag); }) {
        return static_cast<bool>(control.GetCurrency(ret, str, flag));
    } else {
        Missing("UserControl::GetCurrency");
        return false;
    }
}

// The gold of one defeated opponent at the current level.
template <typename Monsters>
double GetBossCoins(Monsters& monsters, int bossIdx, bool flag) {
    if constexpr (requires { monsters.GetBossCoins(bossIdx, flag); }) {
        return monsters.GetBossCoins(bossIdx, flag);
    } else {
        Missing("MonstersConfig::GetBossCoins");
        return 0;
    }
}

// The current price of a recipe. Until the recipe catalogue reads the player
// itself, `inputs` supplies what its price reads.
template <typename Buffs, typename Inputs>
double GetBuffBuyCoin(Buffs& buffs, int id, Inputs inputs) {
    if constexpr (requires { buffs.GetBuyCoin(id); }) {
        return buffs.GetBuyCoin(id);
    } else {
        return buffs.GetBuyCoin(id, inputs());
    }
}

}  // namespace EconomyCalls
