// BaseBarView: the currency bar. For now its redraws are only recorded; the
// bar comes with the main panels.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

class BaseBarView : public wf::Component {
public:
    wf::Handle<wf::GameObject> m_CoinIcon1; // the gold icon that coin effects pulse
    wf::GameObject* GetCoinIcon1() const { return m_CoinIcon1.Get(); }

    // Redraws the gold balance, animating the signed change.
    void ChangeCoin(double change) { wf::Log::Info("ChangeCoin:" + std::to_string(change)); }
    // Redraws the round's magic coins.
    void ChangeMagicCoinRound() { wf::Log::Info("ChangeMagicCoinRound"); }
    // Redraws the magic-bottle balance, animating the signed change.
    void ChangeMagicBottle(int change) { wf::Log::Info("ChangeMagicBottle:" + std::to_string(change)); }
};
