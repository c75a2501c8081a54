/*
 * Owns a manually advanced clock and an engine, and runs frames by moving the clock and then
 * stepping the engine.
 */
#include "engine/HeadlessRunner.h"

#include "engine/Template.h"

namespace wf {

namespace {
std::unique_ptr<ManualClock> MakeClock(ManualClock*& out) {
    auto clock = std::make_unique<ManualClock>();
    out = clock.get();
    return clock;
}
}  // namespace

// clock_ is declared before engine_, so its nullptr is set first and MakeClock then overwrites it
// while building the engine's argument.
HeadlessRunner::HeadlessRunner(double frameSeconds)
    : clock_(nullptr), engine_(MakeClock(clock_)), frameSeconds_(frameSeconds) {}

bool HeadlessRunner::LoadSceneFile(const std::string& file, const std::string& name) {
    auto scene = Template::LoadFile(file);
    if (!scene) return false;
    engine_.LoadScene(std::move(scene), name);
    return true;
}

void HeadlessRunner::Step(int frames) { Step(frames, frameSeconds_); }

void HeadlessRunner::Step(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(frameSeconds);
        engine_.Step();
    }
}

}  // namespace wf
