#include "core/view/MiniGamePort.h"

namespace {
MiniGamePort* g_Installed = nullptr;
}  // namespace

MiniGamePort* MiniGames() { return g_Installed; }

void InstallMiniGames(MiniGamePort* port) { g_Installed = port; }

void UninstallMiniGames(MiniGamePort* port) {
    if (g_Installed == port) g_Installed = nullptr;
}
