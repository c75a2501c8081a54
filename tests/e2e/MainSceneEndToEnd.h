// MainSceneEndToEnd: the game's own scenes, headless at 30 frames a second,
// against the real server on a loopback port, with simulated pointer input.
// A test creates UserControl to start the chain from StartGame into Main.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "E2eSteps.h"
#include "core/NetSettings.h"
#include "core/RegisterGameComponents.h"
#include "engine/Application.h"
#include "engine/HeadlessRunner.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/input/EventSystem.h"
#include "server/ServerHarness.h"
#include "tables/GameConfig.h"

class MainSceneEndToEnd : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    void SetUp() override {
        ASSERT_GT(server_.port, 0);
        UseServer(settings_, server_);
        previous_ = wf::HttpClient::SetShared(std::make_shared<wf::CurlHttpClient>());
        GameConfig::Instance = &config_;
        config_.Init();
        wf::Application::ClearQuit();
        RegisterGameComponents();
    }
    void TearDown() override {
        wf::HttpClient::SetShared(previous_);
        GameConfig::Instance = nullptr;
        wf::Application::ClearQuit();
    }

    wf::server::test::ServerHarness server_;
    NetSettings settings_;
    std::shared_ptr<wf::HttpClient> previous_;
    GameConfig config_;
    wf::HeadlessRunner runner_{kFrame};
    wf::EventSystem events_{runner_.GetEngine()};
};
