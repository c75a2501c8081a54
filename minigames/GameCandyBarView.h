// GameCandyBarView: the candy bar's panel. Its state decides what shows: the
// price and video buttons with a full bar before the start, "启动中" and the
// hour running down while open, the start-again text with an empty bar once
// used up. Each redraw shows the current state's objects and hides the rest.
//
// Widgets by path: "Buttons/ButtonPlay" and "Buttons/ButtonAD" (each with
// "Reward/Image", "Reward/Text" and a "Label"), the bar "BarThinYellow" with
// "Mask/Bar (Color)" and "Text", "Text1/Text", "Text2/Text", "Function".
#pragma once

#include "minigames/BoostPanel.h"

class GameCandyBar;

class GameCandyBarView : public BoostPanel {
public:
    static void Fields(wf::FieldList<GameCandyBarView>& f) { AddHostedPanelFields(f); }

    GameCandyBar* Model = nullptr;
    wf::GameObject* m_ButtonPlay = nullptr;
    wf::GameObject* m_ButtonAD = nullptr;
    wf::GameObject* m_Text1 = nullptr;
    wf::GameObject* m_Text2 = nullptr;
    wf::GameObject* BarBigYellow = nullptr;

    // Hides both buttons and both texts, then draws the current state.
    void Show();
    void ButtonPlay();
    void ButtonAD();

protected:
    void Awake() override;
    void OnEnable() override { Show(); }
    void Refresh() override;
};
