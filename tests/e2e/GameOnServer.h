// GameOnServer: the whole game against the real server on a loopback port: the
// signed-in player id, the real HTTP client, the desktop video stand-in, the
// filled catalogues and the game's own assets. A test makes the runner and
// loads the first scene itself.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "E2eSteps.h"
#include "core/NetSettings.h"
#include "core/RegisterGameComponents.h"
#include "core/net/AppInfo.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/input/EventSystem.h"
#include "platform/RewardedVideoStandIn.h"
#include "server/ServerHarness.h"
#include "tables/GameConfig.h"

class GameOnServer : public ::testing::Test {
protected:
    using ServerHarness = wf::server::test::ServerHarness;

    void SetUp() override {
        ASSERT_GT(server_.port, 0);
        settings_.Server("127.0.0.1", server_.port);
        for (size_t i = 0; i < 3; ++i) settings_.Store().SetString(AppInfo::kSignPieceKeys[i], ServerHarness::kPieces[i]);
        settings_.Store().SetString("TQGUID", ServerHarness::kPlayer);
        previousHttp_ = wf::HttpClient::SetShared(std::make_shared<wf::CurlHttpClient>());
        standIn_ = std::make_shared<RewardedVideoStandIn>();
        previousVideo_ = RewardedVideoService::SetShared(standIn_);
        GameConfig::Instance = &config_;
        config_.Init();
        RegisterGameComponents();
        root_ = wf::Resources::Root();
        wf::Resources::SetRoot(std::string(WF_SOURCE_DIR) + "/assets");
    }
    void TearDown() override {
        input_.reset();
        runner_.reset();
        wf::Resources::SetRoot(root_);
        RewardedVideoService::SetShared(previousVideo_);
        wf::HttpClient::SetShared(previousHttp_);
        GameConfig::Instance = nullptr;
    }
    // A headless game with pointer input, `frame` seconds a frame.
    void MakeGame(double frame) {
        runner_ = std::make_unique<wf::HeadlessRunner>(frame);
        input_ = std::make_unique<wf::EventSystem>(runner_->GetEngine());
    }
    bool StepUntil(const std::function<bool()>& done) { return ::StepUntil(*runner_, done); }

    ServerHarness server_;
    NetSettings settings_;
    GameConfig config_;
    std::shared_ptr<wf::HttpClient> previousHttp_;
    std::shared_ptr<RewardedVideoStandIn> standIn_;
    std::shared_ptr<RewardedVideoService> previousVideo_;
    std::string root_;
    std::unique_ptr<wf::HeadlessRunner> runner_;
    std::unique_ptr<wf::EventSystem> input_;
    wf::LogCapture log_;
};
