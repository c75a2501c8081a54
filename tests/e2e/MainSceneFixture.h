// MainSceneFixture: SceneStartFixture with a save the test uploads first, clicks
// that run a frame after them, and the application's quit request cleared
// around each test.
#pragma once

#include <string>

#include "SceneStartFixture.h"
#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "engine/Application.h"
#include "engine/Log.h"

class MainSceneFixture : public SceneStartFixture {
protected:
    void SetUp() override {
        SceneStartFixture::SetUp();
        wf::Application::ClearQuit();
    }
    void TearDown() override {
        SceneStartFixture::TearDown();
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
    bool Click(const std::string& path) {
        const bool hit = input_->Click(path);
        runner_->Step();
        return hit;
    }

    wf::LogCapture log_;
};
