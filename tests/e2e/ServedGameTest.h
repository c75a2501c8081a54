// ServedGameTest: the real server on a loopback port, the game's settings
// pointed at it, the real HTTP client and a filled catalogue hub, all undone
// after the test, for end-to-end tests that build their own engine.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "E2eSteps.h"
#include "TestContext.h"
#include "core/NetSettings.h"
#include "engine/Application.h"
#include "engine/http/CurlHttpClient.h"
#include "server/ServerHarness.h"
#include "tables/GameConfig.h"

class ServedGameTest : public ::testing::Test {
protected:
    using ServerHarness = wf::server::test::ServerHarness;

    void SetUp() override {
        ASSERT_GT(server_.port, 0);
        UseServer(settings_, server_);
        context_.UseHttp(std::make_shared<wf::CurlHttpClient>());
        context_.UseHub(&config_);
        config_.Init();
        wf::Application::ClearQuit();
    }
    void TearDown() override {
        context_.Restore();
        wf::Application::ClearQuit();
    }

    ServerHarness server_;
    NetSettings settings_;
    wf::test::TestContext context_;
    GameConfig config_;
};
