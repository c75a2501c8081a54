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
#include "engine/ui/InputField.h"
#include "panels/ContentPan.h"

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
    // A settings row's control (a path under kSettingsRows), dragged into view first.
    bool TapSetting(const std::string& path) {
        wf::GameObject* target = runner_->Find(kSettingsRows + path);
        wf::GameObject* viewport = runner_->Find("Canvas/UIControl/SettingsView/View/Scroll View/Viewport");
        auto* pan = viewport ? viewport->GetComponent<ContentPan>() : nullptr;
        if (!target || !pan) return false;
        pan->Focus(*target);
        runner_->Step();
        return Click(kSettingsRows + path);
    }
    // Types `line` into the input field of the settings row `row` and presses its button.
    bool EnterSetting(const std::string& row, const std::string& line) {
        wf::GameObject* field = runner_->Find(kSettingsRows + row + "/InputField");
        if (!field) return false;
        field->GetComponent<wf::InputField>()->text = line;
        return TapSetting(row + "/InputField/ButtonCheck");
    }

    static constexpr const char* kSettingsRows = "Canvas/UIControl/SettingsView/View/Scroll View/Viewport/Content/";

    wf::LogCapture log_;
};
