// ChallengeView: the opponent fight. For now it only records that the fight
// was asked to start; the fight comes with the main panels.
#pragma once

#include "engine/GameObject.h"
#include "engine/Log.h"

class ChallengeView : public wf::Component {
public:
    // Starts the fight; called when the game state becomes StartGame.
    void StartBattle() { wf::Log::Info("StartBattle"); }
};
