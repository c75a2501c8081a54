// The panels of the double attack and the double speed, one design: a video
// button that starts (or extends) the boost, the time left, the seconds until
// the next video may be watched, and the videos left today. They redraw once
// a game second while shown; hiding one closes the dialog layer.
//
// Widgets by path: "ButtonAD" (with "Reward/Image" and "Reward/Text"),
// "Timer", "Tips/Image/Text", "Text", "Text2", "DayNumText".
#pragma once

#include "minigames/BoostPanel.h"

namespace wf {
class Text;
}

class AdBoost;

class GameAdBoostView : public BoostPanel {
public:
    wf::GameObject* m_TimerGo = nullptr;
    wf::Text* m_Timer = nullptr;
    wf::GameObject* ButtonADImage = nullptr;
    wf::Text* ButtonADText = nullptr;


protected:
    GameAdBoostView(TextType tips) : m_Tips(tips) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh() override;
    virtual AdBoost* Boost() = 0;

private:
    TextType m_Tips;
};

class MinGameDoubleAtt;
class MinGameDoubleSpeed;

class GameDoubleAttView : public GameAdBoostView {
public:
    static void Fields(wf::FieldList<GameDoubleAttView>& f) { AddHostedPanelFields(f); }
    GameDoubleAttView() : GameAdBoostView(TextType::DoubleTips2) {}

    MinGameDoubleAtt* Model = nullptr;

protected:
    AdBoost* Boost() override;
};

class GameDoubleSpeedView : public GameAdBoostView {
public:
    static void Fields(wf::FieldList<GameDoubleSpeedView>& f) { AddHostedPanelFields(f); }
    GameDoubleSpeedView() : GameAdBoostView(TextType::DoubleTips1) {}

    MinGameDoubleSpeed* Model = nullptr;

protected:
    AdBoost* Boost() override;
};
