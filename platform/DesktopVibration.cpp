/*
 * Sends one rumble to each device in a list kept between calls. Vibrate starts SDL's subsystems on
 * first use, refreshes the list, and then uses the haptic handle where Refresh opened one and the
 * joystick's own rumble elsewhere.
 */
#include "platform/DesktopVibration.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace wf {

namespace {

// Every joystick (game controllers included), with its haptic interface when the
// joystick cannot rumble by itself. Devices stay open: closing one cuts its rumble short.
struct Devices {
    struct Device {
        SDL_Joystick* joystick;
        SDL_Haptic* haptic;
    };
    std::vector<Device> open;
    // Matches no device count, so the first Refresh opens the devices.
    int seen = -1;

    void Refresh() {
        int count = SDL_NumJoysticks();
        // The count alone misses a swap: one device unplugged and another plugged in leaves it
        // unchanged.
        bool attached = std::all_of(open.begin(), open.end(), [](const Device& d) { return SDL_JoystickGetAttached(d.joystick); });
        if (count == seen && attached) return;
        Close();
        seen = count;
        for (int i = 0; i < count; ++i) {
            SDL_Joystick* j = SDL_JoystickOpen(i);
            if (!j) continue;
            SDL_Haptic* h = nullptr;
            if (!SDL_JoystickHasRumble(j) && SDL_JoystickIsHaptic(j) == SDL_TRUE) {
                h = SDL_HapticOpenFromJoystick(j);
                if (h && SDL_HapticRumbleInit(h) != 0) {
                    SDL_HapticClose(h);
                    h = nullptr;
                }
            }
            open.push_back({j, h});
        }
    }
    void Close() {
        for (const Device& d : open) {
            // SDL wants a haptic device closed before the joystick it was opened from.
            if (d.haptic) SDL_HapticClose(d.haptic);
            SDL_JoystickClose(d.joystick);
        }
        open.clear();
    }
};

bool Ready() {
    // Falls back to joysticks alone when haptics cannot start; the result is kept for the whole
    // run.
    static const bool ready = SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC) == 0 ||
                              SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    return ready;
}

}  // namespace

bool DesktopVibration::Vibrate(int milliseconds) {
    if (!Ready()) return false;
    static Devices devices;
    devices.Refresh();
    // Clamped before the unsigned cast, which would turn -1 into a huge length: -1 becomes 1 and
    // 9000 becomes 5000.
    auto length = static_cast<Uint32>(std::clamp(milliseconds, 1, 5000));
    bool rumbled = false;
    for (const Devices::Device& d : devices.open) {
        bool ok = d.haptic ? SDL_HapticRumblePlay(d.haptic, 0.75f, length) == 0
                           : SDL_JoystickRumble(d.joystick, 0xC000, 0xC000, length) == 0;
        rumbled = rumbled || ok;
    }
    return rumbled;
}

}  // namespace wf
