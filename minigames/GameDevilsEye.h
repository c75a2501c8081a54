// GameDevilsEye: the golden coin. At a steady interval of server time a coin
// pops up over the fight for a few seconds; a tap may drop season recipes,
// then offers the gold of a weighted number of troublemakers (sometimes
// doubled for free) with a tenfold choice by video or thank-you letter.
#pragma once

#include <cstdint>
#include <string>

#include "core/state/Callbacks.h"
#include "minigames/ActivityGame.h"

namespace wf {
class GameObject;
}
class DevilsEyeInfo;

class GameDevilsEye : public ActivityGame<SmallGame, FunType::GameDevilsEye, kAlwaysListed> {
public:
    GameDevilsEye(int ID, int tagetID);

    double m_LimitTimer = 120;  // base interval between coins, seconds
    double m_MaxTimer = 250;    // a longer bound, scaled alike; no rule reads it
    float m_ExistTimer = 12;    // base time a coin stays on screen, seconds
    bool IsStart = true;
    // The reward last offered, then the reward last paid. Each dialog pays
    // the amount bound to its own answer, so overlapping coins never mix.
    double m_Sum = 0;
    UpgradeList m_Upgrade;

    // The one-second turn: a coin once the interval has passed since the last
    // one, and the day's tenfold counter reset on a new game day.
    void Update();
    // The interval in whole server seconds: season factor × (base × effect 21).
    int64_t GetInterval() const;
    // One coin on the floating layer, for the base time × effect 22.
    void ShowGoldenCoin();
    // A tapped coin (the floating layer names it "GoldenCoin").
    void ClickGoldenCoin(wf::GameObject* coin, const std::string& name);
    // Whether this tap pays double: a 1-99 draw against DevilsEyeDouble, once node 7094 is bought.
    bool GetGoldenCookiesProducePro();
    // The outcome of a 1-100 draw walked through the weights; nullptr when they run out.
    static const DevilsEyeInfo* PickOutcome(int r);
    // The dialog's answer for an offer of `sum`: Cancel pays it, anything else
    // pays it tenfold and counts a tenfold reward of the day.
    void ClickGoldenCoinTimer(CallbackType type, double sum);
    // The videos counted as watched today, 0 to 5, for the reward dialog's text.
    int GetAD_DevilsEye_Num() const;
    const UpgradeList& GetUpgrade() const { return m_Upgrade; }
};
