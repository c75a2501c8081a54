// MainSceneFixture: a new player (EconomyFixture) on the game's own Main scene,
// with simulated pointer input and short paths to the activity list and the
// mini-game host. The scene's controller is taken out before its first frame,
// so a test starts the mini-game objects itself, as the main scene's start does.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "TestOutput.h"
#include "core/EconomyFixture.h"
#include "game/RegisterGameComponents.h"
#include "core/scenes/FeelControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/EventSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/Text.h"
#include "minigames/SmallGameView.h"
#include "panels/ActivityView.h"

class MainSceneFixture : public EconomyFixture {
protected:
    static constexpr const char* kList = "Canvas/UIControl/ActivityView/View/Scroll View/Viewport/Content";
    static constexpr const char* kHost = "Canvas/UIControl/SmallGameView";

    void SetUp() override {
        EconomyFixture::SetUp();
        RegisterGameComponents();
        // The sound controller, as the first scene keeps it for the run.
        auto sound = wf::Template::Parse(R"({"name": "FeelControl", "components": [{"type": "FeelControl"}], "children": [
            {"name": "BackgroundMusicLoop", "components": [{"type": "AudioSource", "fields": {"loop": true}}]},
            {"name": "ClickAudioSource0", "components": [{"type": "AudioSource"}]},
            {"name": "ClickAudioSource1", "components": [{"type": "AudioSource"}]}]})", "sound");
        ASSERT_TRUE(sound);
        runner_.GetEngine().Instantiate(sound);
        ASSERT_NE(FeelControl::Instance, nullptr);
        LoadMain();
    }
    void TearDown() override {
        if (wf::GameObject* sound = runner_.Find("FeelControl")) runner_.GetEngine().DestroyImmediate(sound);
        EconomyFixture::TearDown();
    }

    // Loads Main again (as after a rebirth) and starts the mini-game objects on it.
    void LoadMain() {
        runner_.GetEngine().LoadScene("Main");
        ASSERT_EQ(runner_.GetEngine().SceneName(), "Main");
        runner_.GetEngine().DestroyImmediate(runner_.Find("GameControl"));
        runner_.Step();
    }
    void StartGames() { control_->m_SmallGameManager->Init(); }

    ActivityView& Activity() { return *UIControl::Find<ActivityView>(ViewType::ActivityView); }
    SmallGameView& Host() { return *UIControl::Find<SmallGameView>(ViewType::SmallGameView); }
    wf::GameObject* At(const std::string& path) { return runner_.Find(path); }
    bool Shown(const std::string& path) {
        wf::GameObject* object = At(path);
        return object && object->ActiveInHierarchy();
    }

    // The words of the text at `path` ("<none>" without one).
    std::string TextOf(const std::string& path) {
        wf::GameObject* o = At(path);
        const wf::Text* t = o ? o->GetComponent<wf::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    std::string Txt(TextType type) { return config_.m_TextConfig.GetText(type); }
    std::string Counter(TextType type, int owned, int all) { return config_.m_TextConfig.GetText(type, owned, all); }
    // A price as the open and buy buttons write it: red while above the gold `sum`.
    std::string Price(double num, double sum) {
        const std::string plain = ToolsManager::NumFormat(num);
        return num > sum ? config_.m_TextConfig.GetText(TextType::NumHong, plain) : plain;
    }
    // A simulated tap on the object at `path`, then a frame; false when nothing took it.
    bool Click(const std::string& path) {
        const bool hit = events_.Click(path);
        runner_.Step();
        return hit;
    }

    // Renders the next frame offscreen at the canvas size into `name` in the build folder.
    void Screenshot(const char* name) {
        auto renderer = wf::SdlRenderer::CreateOffscreen(720, 1280);
        ASSERT_TRUE(renderer);
        wf::Presenter presenter(runner_.GetEngine(), *renderer);
        runner_.Step();
        presenter.DrawFrame();
        const std::string file = wf::test::OutputFile(name);
        ASSERT_TRUE(renderer->SavePng(file));
        std::printf("screenshot: %s\n", file.c_str());
    }

    // The name of the clip last put on the click source, "" for none.
    std::string ClickSound() {
        wf::GameObject* source = FeelControl::Instance->GetStackFeedback(FeelManagerType::ClickAudioSource1);
        const wf::AudioSource* audio = source->GetComponent<wf::AudioSource>();
        return audio && audio->Clip() ? audio->Clip()->Name() : "";
    }
    // The ids of the activity entries, in adding order.
    std::vector<int> AddedIds() {
        std::vector<int> ids;
        for (const auto& [id, entry] : Activity().m_ALL) ids.push_back(id);
        return ids;
    }
    // The list's entry names, in sibling order (the template excluded).
    std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        wf::GameObject* list = At(kList);
        for (size_t i = 0; list && i < list->ChildCount(); ++i) {
            if (list->Child(i)->Name() != "Image") names.push_back(list->Child(i)->Name());
        }
        return names;
    }

    wf::EventSystem events_{runner_.GetEngine()};
};
