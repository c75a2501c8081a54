// E2eSteps: running a headless game against the real server, whose replies
// take real time.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/HeadlessRunner.h"

// Runs frames until `done` holds; false after 20 s of real time.
inline bool StepUntil(wf::HeadlessRunner& runner, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        runner.Step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}
