// FrameFixture: the main screen's frame built from the game's own panel
// templates (currency bar, bottom bar, full-screen frame, dialog layer) under a
// panel registry, over SpineFixture's hub and controller with a new player, on
// frames of a tenth of a second. Clicks go through the event system as a
// player's would; the sounds played are read off the click source.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/RegisterGameComponents.h"
#include "core/SpineFixture.h"
#include "core/loop/UserControl.h"
#include "core/scenes/FeelControl.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"
#include "minigames/SmallGameManager.h"
#include "panels/BaseBarView.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

class FrameFixture : public SpineFixture {
protected:
    void SetUp() override {
        SpineFixture::SetUp();
        RegisterGameComponents();
        wf::AudioSystem::SetBackend(std::make_unique<wf::NullAudioBackend>());
        // The game's own templates; frames of a tenth of a second.
        wf::Resources::SetRoot(std::string(WF_SOURCE_DIR) + "/assets");
        runner_->SetFrameSeconds(0.1);
        NewPlayer();
        player_ = control_->m_SData;
        control_->InitEffectDataValue();
        control_->m_SmallGameManager = std::make_unique<SmallGameManager>();
        control_->Calc();
        events_ = std::make_unique<wf::EventSystem>(runner_->GetEngine());
        BuildFrame();
        Step();
        tips_ = UIControl::Find<TipsView>(ViewType::TipsView);
        ASSERT_NE(tips_, nullptr);
    }
    void TearDown() override {
        events_.reset();
        SpineFixture::TearDown();
        wf::AudioSystem::SetBackend(nullptr);
    }

    // The registry with the frame's panels, each filled from its template.
    virtual std::string FramePanels() const {
        return Panel("ButtonBarView") + "," + Panel("BaseBarView") + "," + Panel("FullView") + "," + Panel("TipsView");
    }
    static std::string Panel(const std::string& name) {
        return R"({"name":")" + name + R"(","components":[{"type":")" + name + R"(","fields":{"m_Prefab":"UIPrefabs/)" +
               name + R"("}}]})";
    }
    void BuildFrame() {
        const std::string json = R"({"name":"Frame","children":[)" + std::string(kFeelControl) +
                                 R"(,{"name":"Canvas","components":[{"type":"Canvas"}],
            "children":[{"name":"UIControl","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
            "components":[{"type":"UIControl"}],"children":[)" +
                                 FramePanels() + "]}]}]}";
        auto frame = wf::Template::Parse(json, "frame");
        ASSERT_TRUE(frame);
        for (size_t i = 0; i < frame->Root().ChildCount(); ++i) {
            runner_->GetEngine().Instantiate(*frame->Root().Child(i));
        }
    }

    void Step(int frames = 1) { runner_->Step(frames); }
    void Seconds(double seconds) { runner_->Step(static_cast<int>(seconds * 10 + 0.5)); }
    wf::GameObject* Find(const std::string& path) const { return runner_->Find(path); }
    // A path under the dialog layer.
    static std::string Tips(const std::string& path) { return "Canvas/UIControl/TipsView/" + path; }
    bool Shown(const std::string& path) const {
        wf::GameObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        wf::GameObject* object = Find(path);
        wf::Text* text = object ? object->GetComponent<wf::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    // Clicks as a player would, the click source silenced first so that
    // LastSound tells what this click played.
    bool Click(const std::string& path) {
        if (wf::AudioSource* source = ClickSource()) source->SetClip(nullptr);
        return events_->Click(path);
    }
    // A tap on the dialog layer's backdrop, beside the dialogs; true when the backdrop took it.
    bool TapBackdrop() {
        if (wf::AudioSource* source = ClickSource()) source->SetClip(nullptr);
        const wf::Vec2 at{24, 300};
        if (events_->Raycast(at) != Find(Tips("ButtonBG"))) return false;
        events_->PointerDown(at);
        events_->PointerUp(at);
        return true;
    }
    wf::AudioSource* ClickSource() const {
        wf::GameObject* object = FeelControl::Instance
                                     ? FeelControl::Instance->GetStackFeedback(FeelManagerType::ClickAudioSource1)
                                     : nullptr;
        return object ? object->GetComponent<wf::AudioSource>() : nullptr;
    }
    // The sound last put on the click source (Empty for none).
    AudioClipType LastSound() const {
        wf::AudioSource* source = ClickSource();
        if (!source || !source->Clip()) return AudioClipType::Empty;
        for (int t = 1; t < static_cast<int>(AudioClipType::End); ++t) {
            if (FeelControl::GetClip(static_cast<AudioClipType>(t)) == source->Clip())
                return static_cast<AudioClipType>(t);
        }
        return AudioClipType::End;
    }

    static constexpr const char* kFeelControl = R"({
        "name": "FeelControl", "components": [{ "type": "FeelControl" }],
        "children": [
          { "name": "BackgroundMusicLoop", "components": [{ "type": "AudioSource", "fields": { "loop": true } }] },
          { "name": "ClickAudioSource0", "components": [{ "type": "AudioSource" }] },
          { "name": "ClickAudioSource1", "components": [{ "type": "AudioSource" }] }
        ]})";

    std::unique_ptr<wf::EventSystem> events_;
    std::shared_ptr<SavedData> player_;
    TipsView* tips_ = nullptr;
};
