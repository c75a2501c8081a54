// ButtonBarView: the bottom button bar. For now it only records what it is
// asked to show; the bar itself (buttons, labels, red dots) comes with the
// main panels.
#pragma once

#include <string>

#include "core/state/FunType.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

class ButtonBarView : public wf::Component {
public:
    // Shows or hides the red dot of the button registered for `type`.
    void ShowRedDot(FunType type, bool flag) {
        wf::Log::Info("ShowRedDot:" + NameOf(type) + "," + (flag ? "True" : "False"));
    }
};
