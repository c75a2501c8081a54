// FightFixture: a player (EconomyFixture) who saved a moment ago, on the
// game's own Main scene: the offline panel waits, and StartGame starts the
// fight as collecting the offline gold does. Simulated pointer input and short
// ways to the fight's parts.
#pragma once

#include <algorithm>
#include <string>

#include "core/EconomyFixture.h"
#include "game/RegisterGameComponents.h"
#include "core/scenes/MonsterControl.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"
#include "minigames/MinGameMonsters.h"
#include "panels/ChallengeView.h"
#include "panels/FloatingView.h"
#include "panels/MonstersView.h"

class FightFixture : public EconomyFixture {
protected:
    static constexpr const char* kFight = "Canvas/UIControl/ChallengeView";
    static constexpr const char* kRow = "Canvas/UIControl/MonstersView/GameObject/MonsterInfo";
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        EconomyFixture::SetUp();
        RegisterGameComponents();
        Player().LastSavedTimer = static_cast<int>(std::max<int64_t>(1, control_->GetTime()));
        LoadMain();
    }

    // Loads Main (again), as at launch and after a rebirth: its panels set themselves up anew.
    void LoadMain() {
        runner_.GetEngine().LoadScene("Main");
        runner_.Step(1, kFrame);
        ASSERT_NE(UIControl::Instance, nullptr);
    }

    // Collects the offline gold as the player does; the game state becomes
    // StartGame and the fight's first troublemaker comes a second later.
    void StartGame() {
        ASSERT_TRUE(events_.Click("Canvas/UIControl/SmallGameView/GameOffLineView/View/ButtonCancel"));
        ASSERT_TRUE(control_->IsStartGame());
    }
    // StartGame, then frames until the first troublemaker is up.
    void StartFight() {
        StartGame();
        Run(1.05);
        ASSERT_EQ(Fight().m_GameStateType, GameStateType::GameProgress);
    }
    // Game seconds of frames of `frame` seconds each.
    void Run(double seconds, double frame = kFrame) {
        const int frames = static_cast<int>(seconds / frame + 0.5);
        runner_.Step(frames, frame);
    }

    ChallengeView& Fight() { return *UIControl::Find<ChallengeView>(ViewType::ChallengeView); }
    MonstersView& Row() { return *UIControl::Find<MonstersView>(ViewType::MonstersView); }
    FloatingView& Floating() { return *UIControl::Find<FloatingView>(ViewType::FloatingView); }
    MinGameMonsters& Gems() { return control_->m_SmallGameManager->MinMonsters; }
    ChallengeData& Challenge() { return Player().ChallengeDatas; }
    MonsterData& Attacker(int id) { return Player().MonsterDatas[id]; }

    wf::GameObject* At(const std::string& path) { return runner_.Find(path); }
    wf::GameObject* Slot(int position) { return At(kRow + std::to_string(position)); }
    bool Shown(const std::string& path) {
        wf::GameObject* object = At(path);
        return object && object->ActiveInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        wf::GameObject* object = At(path);
        wf::Text* text = object ? object->GetComponent<wf::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    wf::ParticleEmitter* Emitter(int position, const char* name) {
        wf::GameObject* slot = Slot(position);
        wf::GameObject* object = slot ? slot->Find(wf::ObjectPath(name)) : nullptr;
        return object ? object->GetComponent<wf::ParticleEmitter>() : nullptr;
    }
    // Unlocks ball `id` in form 0 and recomputes its attack, as a rebirth node's unlock does.
    void Unlock(int id) {
        Attacker(id).S = InfoState::U;
        config_.m_MonstersConfig.GetAttackPower(Attacker(id));
    }

    wf::EventSystem events_{runner_.GetEngine()};
};
