/*
 * Keeps a list of ports in order of installation and answers with the last; the list does not own
 * them, so a port has to be uninstalled before it is destroyed.
 */
#include "core/view/MiniGamePort.h"

#include <algorithm>
#include <vector>

namespace {
// The living managers, oldest first; the newest answers.
std::vector<MiniGamePort*>& Installed() {
    static std::vector<MiniGamePort*> ports;
    return ports;
}
}  // namespace

MiniGamePort* MiniGames() { return Installed().empty() ? nullptr : Installed().back(); }

void InstallMiniGames(MiniGamePort* port) {
    if (port) Installed().push_back(port);
}

void UninstallMiniGames(MiniGamePort* port) { std::erase(Installed(), port); }
