// LatePlayer: what the game's rules read through the shared instances, for
// the benchmarks that time them on a player: a filled catalogue hub and a
// controller holding a new player (records repaired, effect table built,
// mini-game manager made). Each benchmark then ages the player as it needs.
#pragma once

#include <memory>

#include "core/loop/UserControl.h"
#include "core/state/SavedData.h"
#include "engine/Log.h"
#include "minigames/SmallGameManager.h"
#include "tables/GameConfig.h"

struct LatePlayer {
    LatePlayer() {
        wf::Log::SetEnabled(false);
        GameConfig::Instance = &hub;
        hub.Init();
        UserControl::Instance = &control;
        control.m_SData = std::make_shared<SavedData>();
        SavedData& state = Data();
        state.Init();
        state.CheckData();
        control.InitEffectDataValue();
        control.m_SmallGameManager = std::make_unique<SmallGameManager>();
        control.Calc();
    }
    LatePlayer(const LatePlayer&) = delete;
    LatePlayer& operator=(const LatePlayer&) = delete;

    // Makes this player the one the rules read.
    void Install() {
        GameConfig::Instance = &hub;
        UserControl::Instance = &control;
    }
    SavedData& Data() { return *control.m_SData; }

    GameConfig hub;
    UserControl control;
};
