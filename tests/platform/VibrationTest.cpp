// The vibrator: the desktop stand-in copes with no device, and the shared service
// can be swapped and restored.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/DesktopVibration.h"
#include "platform/VibrationService.h"

namespace {

// Passes on machines with and without a controller: the result is pinned down just where SDL
// reports no joystick, and elsewhere the call merely has to return.
TEST(DesktopVibrationTest, NothingToRumbleIsNoFault) {
    wf::DesktopVibration vibration;
    bool rumbled = vibration.Vibrate(wf::VibrationService::kDefaultMilliseconds);
    if (SDL_NumJoysticks() == 0) {
        EXPECT_FALSE(rumbled);
    }
    vibration.Vibrate(-5);  // clamped, no fault
}

// Notes the requested durations in order and reports success, so a test needs no device.
struct Recorder : wf::VibrationService {
    std::vector<int> calls;
    bool Vibrate(int milliseconds) override {
        calls.push_back(milliseconds);
        return true;
    }
};

TEST(VibrationServiceTest, TheSharedServiceIsSwappedAndRestored) {
    auto recorder = std::make_shared<Recorder>();
    // SetShared hands back what was installed before. It has to be put back below, or later tests
    // in this process would reach the recorder.
    std::shared_ptr<wf::VibrationService> previous = wf::VibrationService::SetShared(recorder);
    EXPECT_TRUE(wf::VibrationService::Shared().Vibrate(250));
    EXPECT_EQ(recorder->calls, std::vector<int>{250});
    wf::VibrationService::SetShared(previous);
    EXPECT_NE(&wf::VibrationService::Shared(), recorder.get());
    EXPECT_NE(dynamic_cast<wf::DesktopVibration*>(&wf::VibrationService::Shared()), nullptr)
        << "null restores the desktop stand-in";
}

}  // namespace
