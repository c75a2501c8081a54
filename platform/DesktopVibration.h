// DesktopVibration: the desktop's stand-in for a phone's vibrator: a short rumble
// on every connected joystick or game controller that can rumble (through its own
// rumble, or its haptic interface). Without such a device it does nothing.
#pragma once

#include "platform/VibrationService.h"

namespace wf {

class DesktopVibration : public VibrationService {
public:
    // True when at least one device rumbled; the length is kept within 1..5000 ms.
    bool Vibrate(int milliseconds) override;
};

}  // namespace wf
