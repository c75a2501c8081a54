// PlayerState: the controller and player state the catalogues' rules read.
// While no player is loaded both give nullptr and log "m_SData".
#pragma once

#include "core/loop/UserControl.h"
#include "engine/Log.h"

inline UserControl* ControlWithPlayer() {
    if (UserControl::Instance == nullptr || UserControl::Instance->m_SData == nullptr) {
        wf::Log::Error("m_SData");
        return nullptr;
    }
    return UserControl::Instance;
}

inline SavedData* PlayerState() {
    UserControl* control = ControlWithPlayer();
    return control ? control->m_SData.get() : nullptr;
}
