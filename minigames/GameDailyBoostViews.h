// The panels of the gold switch and the shining veil, one design: the boost's
// list of upgrades, its factor and whether it runs, the day's starts of five
// that cost bottles or a video, the buttons, and the time left once a second.
// The gold switch keeps its parts below its child "View" (its body), the
// shining veil directly below the panel. Each showing listens on the event
// bus and redraws; each hiding stops listening and closes the dialog layer.
//
// Widgets by path below the body: "Buttons/ButtonPlay" and
// "Buttons/ButtonAD" (with "Reward/Image", "Reward/Text" and "Label"),
// "Upgrade", "Function", "Text2", "Text3", "Timer".
#pragma once

#include <vector>

#include "engine/EventBus.h"
#include "minigames/BoostPanel.h"

class DailyBoost;

class GameDailyBoostView : public BoostPanel {
public:
    wf::GameObject* m_ButtonPlay = nullptr;
    wf::GameObject* m_ButtonAD = nullptr;

    // Redraws the whole panel.
    void Show();
    void ButtonPlay();
    void ButtonAD();
    void OnGameEvent(std::string_view name);

protected:
    // What differs between the twins.
    struct Texts {
        TextType upgradeDesc;
        TextType upgradeNum;
        TextType functionDesc;
        std::vector<const char*> events;  // names that redraw the panel
    };
    GameDailyBoostView(Texts texts) : m_Texts(std::move(texts)) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh() override;
    // The boost from the mini-game manager, and its factor as shown.
    virtual DailyBoost* Boost() = 0;
    virtual double ShowPro() = 0;

private:
    Texts m_Texts;
    std::vector<wf::Subscription> m_Listening;
    // The play button's place beside the video button.
    float m_PlayX = 0;
};

class GameGoldSwitch;
class GameShiningVeil;

class GameGoldSwitchView : public GameDailyBoostView {
public:
    static void Fields(wf::FieldList<GameGoldSwitchView>& f) { AddHostedPanelFields(f); }
    GameGoldSwitchView();

    GameGoldSwitch* Model = nullptr;

protected:
    DailyBoost* Boost() override;
    double ShowPro() override;
};

class GameShiningVeilView : public GameDailyBoostView {
public:
    static void Fields(wf::FieldList<GameShiningVeilView>& f) { AddHostedPanelFields(f); }
    GameShiningVeilView();

    GameShiningVeil* Model = nullptr;

protected:
    DailyBoost* Boost() override;
    double ShowPro() override;
};
