// GameOffLineView: the offline-earnings panel, shown by the mini-game host at
// each start of the main scene. It pays the gold earned since the last save,
// plainly or doubled after a rewarded video, then starts the game. After a
// rebirth, and for a player never saved, it hides itself and starts the game
// at once. It redraws once per game second while the time away grows.
//
// Widgets by path: "View/Popup/Headline/Text", "View/GameObject1/Text" (the
// balance), "View/GameObject2/Text" (the offline gold), "View/Num1/Text" (the
// time away), "View/Num2/Text" (the part paid at the full rate), the buttons
// "View/ButtonAD" (label "Reward/Text") and "View/ButtonCancel" (label
// "Text"), and "Name".
#pragma once

#include "core/state/Callbacks.h"
#include "engine/GameObject.h"

namespace wf {
class Text;
}

class GameOffLineView : public wf::Component {
public:
    // Absences longer than this pay as this.
    static constexpr double kMaxOfflineSeconds = 864000;

    wf::Text* Coin1 = nullptr;
    wf::Text* Coin2 = nullptr;
    wf::Text* Text1 = nullptr;
    wf::Text* Text2 = nullptr;
    wf::GameObject* ButtonAD = nullptr;
    wf::GameObject* ButtonCancel = nullptr;
    // Tick number of the next redraw.
    float UpdataTimer = 1;
    // The earning base: one boss's gold at the current level, divided by 3.
    double m_LevelSum = 0;

    // Shows the panel, or hides it and starts the game (after a rebirth or
    // for a player never saved).
    void CalcOffLineProduce();
    void Show();
    // The gold earned since the last save, at the full rate for the best
    // time and a tenth of it beyond, up to ten days.
    double CalcOffLineCoin() const;
    // The two buttons: 2 asks for a video, anything else collects plainly.
    void ButtonEnd(int value);
    // Pays (doubled unless Cancel), hides the panel, starts the game and
    // uploads. Pays once per showing: a later call is only logged.
    void CallbackButtonEnd(CallbackType type);

    // Seconds since the last save by the server clock (may be negative).
    int OfflineSeconds() const;
    bool IsPaid() const { return m_Paid; }

    // The offline gold for the given inputs; see CalcOffLineCoin.
    static double OfflineCoin(int seconds, double levelSum, double revenuePro, double bestSeconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    wf::Text* TextAt(const char* path) const;

    bool m_Paid = false;
};
