#include "core/view/ViewPort.h"

namespace {
ViewPort g_Silent;
ViewPort* g_Installed = nullptr;
}  // namespace

ViewPort& Views() { return g_Installed ? *g_Installed : g_Silent; }

void InstallViews(ViewPort* port) { g_Installed = port; }

void UninstallViews(ViewPort* port) {
    if (g_Installed == port) g_Installed = nullptr;
}
