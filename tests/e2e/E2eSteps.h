// E2eSteps: running a headless game against the real server, whose replies
// take real time, and pointing the game's settings at that server.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "core/NetSettings.h"
#include "core/net/AppInfo.h"
#include "engine/HeadlessRunner.h"
#include "server/ServerHarness.h"

// The game's settings name the test server: its loopback port and its signature pieces.
inline void UseServer(NetSettings& settings, const wf::server::test::ServerHarness& server) {
    settings.Server("127.0.0.1", server.port);
    for (size_t i = 0; i < 3; ++i) {
        settings.Store().SetString(AppInfo::kSignPieceKeys[i], wf::server::test::ServerHarness::kPieces[i]);
    }
}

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
