#include "minigames/GameBoosts.h"

#include "core/loop/UserControl.h"

namespace {

// Whether the server second is below the end stamp `end` of the player state;
// false without a player.
bool Before(int64_t SavedData::*end) {
    const UserControl* control = UserControl::Instance;
    if (control == nullptr || control->m_SData == nullptr) return false;
    return control->GetTime() < (*control->m_SData).*end;
}

}  // namespace

ActivityStatus GameCandyBar::IsOpen() const {
    const UserControl* control = UserControl::Instance;
    if (control == nullptr || control->m_SData == nullptr) return ActivityStatus::NotSatisfied;
    const int64_t end = control->m_SData->CandyBarStartTimer;
    if (end <= 0) return ActivityStatus::NotSatisfied;
    return control->GetTime() < end ? ActivityStatus::Open : ActivityStatus::Satisfy;
}

bool GameGoldSwitch::IsOpen() const { return Before(&SavedData::GoldSwitchTimer); }

bool MinGameDoubleAtt::IsOpen() const { return Before(&SavedData::DoubleAttTimer); }

bool GameShiningVeil::IsOpen() const { return Before(&SavedData::ShiningVeilTimer); }

bool MinGameDoubleSpeed::IsOpen() const { return Before(&SavedData::DoubleSpeedTimer); }
