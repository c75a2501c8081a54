// SoundFixture: a headless engine whose scene holds the sound controller with
// its three sources, on the silent audio backend (which keeps each voice's
// volume and length), the catalogue hub filled once per suite, and a player
// state whose settings a test changes. Clips come from the game's assets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/RegisterGameComponents.h"
#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "SuiteHub.h"
#include "TestContext.h"
#include "tables/GameConfig.h"

class SoundFixture : public ::testing::Test {
protected:
    static constexpr const char* kFeelControl = R"({
        "name": "FeelControl", "components": [{ "type": "FeelControl" }],
        "children": [
          { "name": "BackgroundMusicLoop", "components": [{ "type": "AudioSource", "fields": { "loop": true, "volume": 0.1 } }] },
          { "name": "ClickAudioSource0", "components": [{ "type": "AudioSource" }] },
          { "name": "ClickAudioSource1", "components": [{ "type": "AudioSource" }] }
        ]})";

    static void SetUpTestSuite() { hub_ = SuiteHub::Fill(); }
    static void TearDownTestSuite() {
        SuiteHub::Release();
        hub_ = nullptr;
    }

    void SetUp() override {
        context_.UseHub(hub_);
        RegisterGameComponents();
        context_.UseRoot(std::string(WF_SOURCE_DIR) + "/assets");
        auto backend = std::make_unique<wf::NullAudioBackend>();
        null_ = backend.get();
        wf::AudioSystem::SetBackend(std::move(backend));
        control_ = &context_.NewPlayer();
    }
    void TearDown() override {
        runner_.reset();
        context_.Restore();
        wf::AudioSystem::SetBackend(nullptr);
    }

    // Loads a scene whose roots are the JSON nodes in `children`.
    void LoadScene(const std::string& children) {
        auto scene = wf::Template::Parse(R"({"name": "Test", "children": [)" + children + "]}", "test scene");
        ASSERT_TRUE(scene);
        runner_->GetEngine().LoadScene(scene, "Test");
        runner_->Step();
    }
    // The scene with only the sound controller.
    void LoadFeelControl() {
        LoadScene(kFeelControl);
        ASSERT_NE(FeelControl::Instance, nullptr);
    }
    wf::AudioSource* Source(FeelManagerType type) {
        wf::GameObject* object = FeelControl::Instance->GetStackFeedback(type);
        return object ? object->GetComponent<wf::AudioSource>() : nullptr;
    }
    // The name of the clip a source holds while it plays, or "".
    std::string Playing(FeelManagerType type) {
        wf::AudioSource* source = Source(type);
        return source && source->IsPlaying() && source->Clip() ? source->Clip()->Name() : "";
    }
    SavedData& Player() { return *control_->m_SData; }

    static inline GameConfig* hub_ = nullptr;
    wf::test::TestContext context_;
    std::unique_ptr<wf::HeadlessRunner> runner_ = std::make_unique<wf::HeadlessRunner>(0.02);
    wf::NullAudioBackend* null_ = nullptr;
    UserControl* control_ = nullptr;
    wf::LogCapture log_;
};
