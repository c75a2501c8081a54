// VibrationService: the device's vibrator as the game sees it: one short buzz.
// The process has one shared service; tests swap in a recording one with SetShared().
#pragma once

#include <memory>

namespace wf {

class VibrationService {
public:
    static constexpr int kDefaultMilliseconds = 400;

    virtual ~VibrationService() = default;
    // True when the device buzzed.
    virtual bool Vibrate(int milliseconds) = 0;

    // The shared service; the desktop stand-in until one is set.
    static VibrationService& Shared();
    // Replaces the shared service and returns the previous one (null restores the default).
    static std::shared_ptr<VibrationService> SetShared(std::shared_ptr<VibrationService> service);
};

}  // namespace wf
