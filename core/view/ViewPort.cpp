#include "core/view/ViewPort.h"

#include <algorithm>
#include <vector>

namespace {
ViewPort g_Silent;
// The living ports, oldest first; the newest answers.
// Never destroyed: ports going at exit still take themselves out.
std::vector<ViewPort*>& Installed() {
    static auto* ports = new std::vector<ViewPort*>;
    return *ports;
}
}  // namespace

ViewPort::~ViewPort() { UninstallViews(this); }

ViewPort& Views() { return Installed().empty() ? g_Silent : *Installed().back(); }

void InstallViews(ViewPort* port) {
    if (port) Installed().push_back(port);
}

void InstallFallbackViews(ViewPort* port) {
    if (port) Installed().insert(Installed().begin(), port);
}

void UninstallViews(ViewPort* port) { std::erase(Installed(), port); }
