// UserControl: the player state, the one-second loop, the economy and the web
// API, alive for the whole run and reached through Instance.
#pragma once

#include <memory>

#include "core/state/SavedData.h"

class UserControl {
public:
    static UserControl* Instance;

    // Replaced when a save is loaded or a new player is created; shared so that
    // a running routine never holds a record that a load has thrown away.
    std::shared_ptr<SavedData> m_SData;
};
