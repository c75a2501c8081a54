// Vibration: the desktop's stand-in for a phone's vibrator: a short rumble on
// every connected joystick or game controller that can rumble (through its own
// rumble, or its haptic interface).
// Without such a device it does nothing.
#pragma once

namespace wf {

class Vibration {
public:
    static constexpr int kDefaultMilliseconds = 400;

    // True when at least one device rumbled.
    static bool Vibrate(int milliseconds = kDefaultMilliseconds);
};

}  // namespace wf
