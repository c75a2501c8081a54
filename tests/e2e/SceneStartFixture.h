// SceneStartFixture: the real server on a loopback port, the game's settings
// pointed at it for the harness's player, the real HTTP client, the filled
// catalogue hub and the game's own scene files, for tests that start the game
// from its StartGame scene on a headless engine and drive it by clicks.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "E2eSteps.h"
#include "core/NetSettings.h"
#include "game/RegisterGameComponents.h"
#include "core/loop/UserControl.h"
#include "core/net/AppInfo.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "panels/UIControl.h"
#include "TestContext.h"
#include "server/ServerHarness.h"
#include "tables/GameConfig.h"

class SceneStartFixture : public ::testing::Test {
protected:
    using ServerHarness = wf::server::test::ServerHarness;

    void SetUp() override {
        ASSERT_GT(server_.port, 0);
        UseServer(settings_, server_);
        settings_.Store().SetString("TQGUID", ServerHarness::kPlayer);
        context_.UseHttp(std::make_shared<wf::CurlHttpClient>());
        context_.UseHub(&config_);
        config_.Init();
        RegisterGameComponents();
        context_.UseRoot(std::string(WF_SOURCE_DIR) + "/assets");
    }
    void TearDown() override {
        input_.reset();
        runner_.reset();
        context_.Restore();
    }

    // A new engine (frames of a tenth of a second) with input, loading `scene`.
    void LoadStartGame(const std::string& scene = "StartGame") {
        input_.reset();
        runner_ = std::make_unique<wf::HeadlessRunner>(0.1);
        input_ = std::make_unique<wf::EventSystem>(runner_->GetEngine());
        runner_->GetEngine().LoadScene(scene);
    }
    // LoadStartGame, then frames until the main screen is in play; after a save the
    // time away is paid first, taken plainly.
    void StartPlaying() {
        LoadStartGame();
        const std::string offline = "Canvas/UIControl/SmallGameView/GameOffLineView";
        const auto inPlay = [] { return UserControl::Instance && UserControl::Instance->IsStartGame() && UIControl::Instance; };
        ASSERT_TRUE(StepUntil([&] { return inPlay() || Shown(offline); }));
        if (Shown(offline)) {
            ASSERT_TRUE(input_->Click(offline + "/View/ButtonCancel"));
        }
        ASSERT_TRUE(StepUntil(inPlay));
    }
    bool StepUntil(const std::function<bool()>& done) { return ::StepUntil(*runner_, done); }
    bool Shown(const std::string& path) {
        wf::GameObject* object = runner_->Find(path);
        return object && object->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) { return TextOf(runner_->Find(path), ""); }
    std::string TextOf(wf::GameObject* root, const std::string& path) {
        wf::GameObject* object = root && !path.empty() ? root->Find(path) : root;
        wf::Text* text = object ? object->GetComponent<wf::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }

    // The row the list at `list` shows whose "Name" reads `name`.
    wf::GameObject* RowNamed(const std::string& list, const std::string& name) {
        wf::GameObject* object = runner_->Find(list);
        wf::ScrollList* scroll = object ? object->GetComponent<wf::ScrollList>() : nullptr;
        if (!scroll) return nullptr;
        for (const auto& [index, row] : scroll->ShownRows()) {
            if (TextOf(row, "Name") == name) return row;
        }
        return nullptr;
    }
    // A press and release on `object`, when the pointer hits it there.
    bool ClickOn(wf::GameObject* object) {
        if (!object || input_->Raycast(wf::EventSystem::CentreOf(*object)) != object) return false;
        input_->PointerDown(wf::EventSystem::CentreOf(*object));
        input_->PointerUp(wf::EventSystem::CentreOf(*object));
        return true;
    }

    ServerHarness server_;
    NetSettings settings_;
    wf::test::TestContext context_;
    GameConfig config_;
    std::unique_ptr<wf::HeadlessRunner> runner_;
    std::unique_ptr<wf::EventSystem> input_;
};
