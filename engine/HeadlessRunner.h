// HeadlessRunner: an engine on a ManualClock for tests and headless runs. Build a
// scene (a template file, a resource name or objects made in code), step frames
// of an exact length, then inspect the objects. No window, no sleeping.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

namespace wf {

class HeadlessRunner {
public:
    explicit HeadlessRunner(double frameSeconds = 1.0 / 60.0);

    Engine& GetEngine() { return engine_; }
    ManualClock& Clock() { return *clock_; }

    // A scene from a template file path; false (with the template's error line) when it does not load.
    bool LoadSceneFile(const std::string& file, const std::string& name = "Test");
    // Advances the clock by the frame time, then runs one frame; `frames` times.
    void Step(int frames = 1);
    void Step(int frames, double frameSeconds);
    void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }

    GameObject* Find(const ObjectPath& path) const { return engine_.Find(path); }

private:
    ManualClock* clock_;
    Engine engine_;
    double frameSeconds_;
};

}  // namespace wf
