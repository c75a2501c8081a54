// Helpers of the catalogue tests: one filled catalogue per type, and a player
// state with a chosen language for the duration of a scope.
#pragma once

#include "TestContext.h"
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

// Installs a UserControl holding a new player state in `language`; puts back
// what was installed before at the end of the scope.
class ScopedPlayer {
public:
    explicit ScopedPlayer(int language) : user_(context_.NewPlayer(language)) {}

    SavedData& state() { return *user_.m_SData; }

private:
    wf::test::TestContext context_;
    UserControl& user_;
};
