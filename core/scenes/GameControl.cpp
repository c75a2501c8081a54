/*
 * Start brings the main scene up after Awake has published Instance. The pin point comes first
 * because it needs no player; the steps after it need the UserControl, its saved data and the
 * mini-game port, and Start ends with an error log when one of these is missing.
 */
#include "core/scenes/GameControl.h"

#include "core/loop/UserControl.h"
#include "core/tools/CTUtils.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "core/view/MiniGamePort.h"
#include "core/view/ViewPort.h"

GameControl* GameControl::Instance = nullptr;

void GameControl::Fields(wf::FieldList<GameControl>& f) {
    f.Add("m_Camera", &GameControl::m_Camera)
        .Add("m_Canvas", &GameControl::m_Canvas)
        .Add("m_SceneObject", &GameControl::m_SceneObject);
}

void GameControl::Awake() { Instance = this; }

void GameControl::Start() {
    // When either reference is unset, m_PintPos keeps its zero value.
    if (m_SceneObject && m_Canvas) {
        m_PintPos = CTUtils::World2UI(false, CTUtils::WorldPosition(*m_SceneObject.Get()), m_Canvas.Get(),
                                      wf::Camera::Main(), nullptr);
    }
    UserControl* control = UserControl::Instance;
    MiniGamePort* games = control ? MiniGames() : nullptr;
    if (!control || !control->m_SData || !games) {
        wf::Log::Error("GameControl: the main scene started without a player session");
        return;
    }
    games->Init();
    control->Calc();
    games->SetMusic(control->m_SData->SettingsGameMusicIdx);
    if (!Views().ShowHostedView(FunType::GameOffLineView)) {
        // Without the host the offline panel cannot show: the game starts as after a skip.
        control->SetGameState(GameState::StartGame);
    }
    control->CalcBuildingsProduce();
}

void GameControl::OnDisable() { wf::Tweens::KillAll(); }

void GameControl::OnDestroy() {
    // Clears Instance only while it still points here, so a controller that woke later keeps its
    // registration.
    if (Instance == this) Instance = nullptr;
}
