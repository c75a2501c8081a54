/*
 * Turns each moment of play into CheckBuff calls on the seasons and festivals tied to it. The
 * entries hold no state: each fetches the manager anew from UserControl, and does nothing when
 * there is none. A new festival takes part in a moment only once its check is added to that entry
 * here.
 */
#include "minigames/SeasonDrops.h"

#include "core/loop/UserControl.h"
#include "minigames/SmallGameManager.h"

namespace {

SmallGameManager* Manager() {
    UserControl* control = UserControl::Instance;
    // The manager is handed out only while the player state exists too, so no drop check starts
    // without a state behind it.
    return control && control->m_SData ? control->m_SmallGameManager.get() : nullptr;
}

}  // namespace

void SeasonDrops::GoldenCoinTapped() {
    if (SmallGameManager* m = Manager()) {
        m->Easter.CheckBuff();
        m->Festival10016.CheckBuff();
        m->Christmas.CheckBuff();
    }
}

void SeasonDrops::VictoryAdvanced() {
    if (SmallGameManager* m = Manager()) m->DuanFestival.CheckBuff();
}

void SeasonDrops::VictoryCounted() {
    if (SmallGameManager* m = Manager()) {
        m->Halloween.CheckBuff();
        m->Festival10021.CheckBuff();
    }
}

void SeasonDrops::AttackTapped() {
    if (SmallGameManager* m = Manager()) {
        m->WorldHealthDay.CheckBuff();
        m->Festival10017.CheckBuff();
    }
}

void SeasonDrops::GestureFired() {
    if (SmallGameManager* m = Manager()) m->ChildrenDay.CheckBuff();
}

void SeasonDrops::ChestReward() {
    if (SmallGameManager* m = Manager()) {
        m->NationalDay.CheckBuff();
        m->Festival10018.CheckBuff();
    }
}

void SeasonDrops::ShiningVeilStarted() {
    if (SmallGameManager* m = Manager()) {
        m->PumpkinCake.CheckBuff();
        m->Festival10024.CheckBuff();
    }
}

void SeasonDrops::GoldSwitchStarted() {
    if (SmallGameManager* m = Manager()) {
        m->Festival10012.CheckBuff();
        // Festival 10016 is also checked in GoldenCoinTapped, so it has two moments at which it
        // may drop.
        m->Festival10016.CheckBuff();
        m->Festival10026.CheckBuff();
    }
}

void SeasonDrops::FreeChestOpened() {
    if (SmallGameManager* m = Manager()) {
        m->Festival10013.CheckBuff();
        m->Festival10020.CheckBuff();
    }
}
