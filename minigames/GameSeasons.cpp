#include "minigames/GameSeasons.h"

#include "core/loop/UserControl.h"
#include "tables/GameConfig.h"

int TwoListSeason::GetUpgrade1Buy() const {
    UserControl* control = UserControl::Instance;
    if (!control) return 0;
    int bought = 0;
    for (const auto& [id, type] : m_Upgrade1) {
        if (control->CheckBuffBuy(id)) ++bought;
    }
    return bought;
}

int GameEaster::GetInheritPro() const {
    int pro = GameConfig::Instance ? GameConfig::Instance->EasterPro : 5;
    UserControl* control = UserControl::Instance;
    if (!control) return pro;
    if (control->CheckInheritBuy(7106)) pro += 10;
    if (control->CheckBuffBuy(6410)) pro += 10;
    if (control->CheckBuffBuy(6517)) pro += 10;
    return pro;
}
