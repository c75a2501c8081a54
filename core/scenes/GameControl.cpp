#include "core/scenes/GameControl.h"

#include "engine/render/Camera.h"

GameControl* GameControl::Instance = nullptr;

void GameControl::Fields(wf::FieldList<GameControl>& f) { f.Add("m_Camera", &GameControl::m_Camera); }

void GameControl::Awake() { Instance = this; }

void GameControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
