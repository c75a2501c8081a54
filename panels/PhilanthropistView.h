// PhilanthropistView: the supporter panel: the cumulative video reward (a
// reward for every five more videos watched) and a second form of the daily
// video gift (10 bottles, 60 s apart; the day's count is shared with the chest
// panel's). The panel is offered on the main scene; nothing in the game opens it.
//
// Template (m_Prefab): "View" with "Popup/Headline/Text" and
// "Scroll View/Viewport/Content" holding "ADInfomation" ("Text", "Bar",
// "Button" with "Reward/Text") and the gift block "Philanthropist".
#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "panels/ADGift.h"

class PhilanthropistView : public wf::Component {
public:
    std::string m_Prefab;
    static void Fields(wf::FieldList<PhilanthropistView>& f) { f.Add("m_Prefab", &PhilanthropistView::m_Prefab); }

    wf::Handle<wf::GameObject> m_View;
    wf::Handle<wf::GameObject> m_Content;
    wf::Handle<wf::GameObject> m_ADInfomation;
    ADGift m_Gift{60, 10, "支持"};
    float UpdataTimer = 0;

    // Shows or hides the body; a change redraws the panel.
    void Show(bool active);
    // Redraws the cumulative reward and the gift's count.
    void RelastData();
    // Opens the mini-game host on the gesture game.
    void ButtonSlideBeatAD();

protected:
    void Awake() override;
    void Update() override;

private:
    void ButtonReceive();
};
