// MonstersView: the attacker row. For now its operations only record that
// they were called; the row comes with the main panels.
#pragma once

#include "engine/GameObject.h"
#include "engine/Log.h"

class MonstersView : public wf::Component {
public:
    // Builds the row; called when the game state becomes StartGame.
    void Init() { wf::Log::Info("MonstersView.Init"); }
    // Redraws the attack sum.
    void ChangeAtt() { wf::Log::Info("MonstersView.ChangeAtt"); }
    // Refreshes every attacker from its current values.
    void UPAtt() { wf::Log::Info("MonstersView.UPAtt"); }
};
