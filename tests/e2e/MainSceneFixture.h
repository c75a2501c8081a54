// MainSceneFixture: the game from its StartGame scene against the real server
// on a loopback port, with a save the test uploads first, clicked through by an
// event system; the offline panel of the first main scene is collected.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSteps.h"
#include "core/NetSettings.h"
#include "core/RegisterGameComponents.h"
#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "engine/Application.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/input/EventSystem.h"
#include "server/ServerHarness.h"
#include "tables/GameConfig.h"

class MainSceneFixture : public ::testing::Test {
protected:
    using ServerHarness = wf::server::test::ServerHarness;
    static constexpr const char* kOffline = "Canvas/UIControl/SmallGameView/GameOffLineView";

    void SetUp() override {
        ASSERT_GT(server_.port, 0);
        settings_.Server("127.0.0.1", server_.port);
        for (size_t i = 0; i < 3; ++i) settings_.Store().SetString(AppInfo::kSignPieceKeys[i], ServerHarness::kPieces[i]);
        settings_.Store().SetString("TQGUID", ServerHarness::kPlayer);
        previousHttp_ = wf::HttpClient::SetShared(std::make_shared<wf::CurlHttpClient>());
        GameConfig::Instance = &config_;
        config_.Init();
        RegisterGameComponents();
        root_ = wf::Resources::Root();
        wf::Resources::SetRoot(std::string(WF_SOURCE_DIR) + "/assets");
        wf::Application::ClearQuit();
    }
    void TearDown() override {
        input_.reset();
        runner_.reset();
        wf::Resources::SetRoot(root_);
        wf::HttpClient::SetShared(previousHttp_);
        GameConfig::Instance = nullptr;
        wf::Application::ClearQuit();
    }
    // A new player saved a minute ago; `edit` changes it before the upload.
    template <typename Edit>
    void UploadSave(Edit edit) {
        SavedData saved;
        saved.Init();
        saved.CheckData();
        saved.IsGameState = GameState::StartGame;
        saved.LastSavedTimer = static_cast<int>(server_.clock.now.load()) - 60;
        edit(saved);
        ASSERT_EQ(server_.Upload(ToolsJson::SaveJsonFile2(saved)).Ret(), "OK");
    }
    // Starts the game and plays from the first main scene on.
    void StartGame() {
        runner_ = std::make_unique<wf::HeadlessRunner>(0.1);
        input_ = std::make_unique<wf::EventSystem>(runner_->GetEngine());
        runner_->GetEngine().LoadScene("StartGame");
        ASSERT_TRUE(StepUntil(*runner_, [&] { return Shown(kOffline); }));
        ASSERT_TRUE(Click(std::string(kOffline) + "/View/ButtonCancel"));
        ASSERT_TRUE(StepUntil(*runner_, [&] { return UserControl::Instance->IsStartGame(); }));
    }
    bool Shown(const std::string& path) {
        wf::GameObject* object = runner_->Find(path);
        return object && object->ActiveInHierarchy();
    }
    bool Click(const std::string& path) {
        const bool hit = input_->Click(path);
        runner_->Step();
        return hit;
    }

    ServerHarness server_;
    NetSettings settings_;
    GameConfig config_;
    std::shared_ptr<wf::HttpClient> previousHttp_;
    std::string root_;
    std::unique_ptr<wf::HeadlessRunner> runner_;
    std::unique_ptr<wf::EventSystem> input_;
    wf::LogCapture log_;
};
