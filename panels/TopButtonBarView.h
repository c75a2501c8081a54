// TopButtonBarView: the top button bar above the fight: the five timed boosts
// on the left, each with its countdown while it runs and opening its panel in
// the mini-game host, and on the right the paper button with its daily dot, the
// candy bar and the offline button, which saves and leaves the game so that it
// earns offline gold. Its once-a-second refresh also recalculates production
// once after a production boost (double attack, gold switch) has ended.
#pragma once

#include <string>

#include "core/state/Callbacks.h"
#include "core/state/FunType.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class TopButtonBarView : public wf::Component {
public:
    // The bar template it fills itself from when it wakes ("" for none).
    std::string m_Prefab;
    static void Fields(wf::FieldList<TopButtonBarView>& f) { f.Add("m_Prefab", &TopButtonBarView::m_Prefab); }

    wf::OrderedMap<FunType, wf::Handle<wf::GameObject>> m_ButtonDic;
    wf::Handle<wf::GameObject> ButtonGoldSwitchImageText, ButtonGoldShiningVeilText, ButtonDoubleSpeedText,
        ButtonDoubleAttText, ButtonCandyBarText;
    int UpdataTimer = 0;

    // Adds the button and registers it in the button registry, always as active.
    void InitDic(FunType type, wf::GameObject* go, bool active);
    void InitButtonDoubleSpeed();
    void InitButtonDoubleAtt();
    void InitButtonGoldSwitch();
    void InitButtonShiningVeil();
    void InitButtonCandyBar();
    // The paper button's dot: shown while today's sign-in link has not been opened.
    void InitButtonPaper();

    void CallbackButtonDoubleSpeed();
    void CallbackButtonDoubleAtt();
    void CallbackButtonGoldSwitch();
    void CallbackButtonShiningVeil();
    void CallbackButtonPaper();
    void CallbackButtonCandyBar();
    void CallbackButtonOffline();
    void CallbackButtonOffline2(CallbackType type, double value);
    // Offered for buttons the bar does not have.
    void CallbackButtonCurrency();
    void CallbackButtonSpinWheel();
    void CallbackButtonDailyRewards();
    void CallbackButtonCarnival();
    void CallbackButtonAnger();
    void CallbackButtonAutoBattle();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    wf::GameObject* Button(FunType type) const;
    // Shows the countdown of a running boost (`left` seconds) on `label`, or hides it.
    static void SetCountdown(const wf::Handle<wf::GameObject>& label, bool running, long long left);
};
