// Helpers of the catalogue tests: one filled catalogue per type, and a player
// state with a chosen language for the duration of a scope.
#pragma once

#include <memory>

#include "core/loop/UserControl.h"

// A catalogue of type C filled by its Init(), shared by the tests of a program.
template <typename C>
const C& FilledCatalogue() {
    static const C catalogue = [] {
        C c;
        c.Init();
        return c;
    }();
    return catalogue;
}

// Installs a UserControl holding a new player state in `language`; removes it
// again at the end of the scope.
class ScopedPlayer {
public:
    explicit ScopedPlayer(int language) {
        user_.m_SData = std::make_shared<SavedData>();
        user_.m_SData->SettingsLanguage = language;
        UserControl::Instance = &user_;
    }
    ~ScopedPlayer() { UserControl::Instance = nullptr; }
    ScopedPlayer(const ScopedPlayer&) = delete;
    ScopedPlayer& operator=(const ScopedPlayer&) = delete;

    SavedData& state() { return *user_.m_SData; }

private:
    UserControl user_;
};
