/*
 * Connects the top bar's buttons to the mini-game panels and keeps their countdowns current. Awake
 * fills the bar, records the buttons in m_ButtonDic and takes the label handles from them; Start
 * then wires clicks through that map, so it depends on Awake having run. Update refreshes the five
 * labels from the SmallGameManager's timers, each through SetCountdown. A click goes straight to
 * OpenSmallGame, except for the offline button, which asks in a TipsView dialog first and saves on
 * any answer but Cancel.
 */
#include "panels/TopButtonBarView.h"

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/ui/Text.h"
#include "minigames/SmallGameManager.h"
#include "panels/PanelPrefab.h"
#include "panels/PanelWiring.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

// Pairs a button's type with its path below the bar's own object. A path that finds nothing is
// skipped in Awake, and Button then gives nullptr for that type.
struct BarButton {
    FunType type;
    const char* path;
};
// Registered in this order.
constexpr BarButton kButtons[] = {
    {FunType::ButtonDoubleSpeed, "Lift/ButtonDoubleSpeed"}, {FunType::ButtonDoubleAtt, "Lift/ButtonDoubleAtt"},
    {FunType::ButtonGoldSwitch, "Lift/ButtonGoldSwitch"},   {FunType::ButtonShiningVeil, "Lift/ButtonShiningVeil"},
    {FunType::ButtonPaper, "Right/ButtonPaper"},            {FunType::ButtonCandyBar, "Right/ButtonCandyBar"},
    {FunType::ButtonOffline, "Right/ButtonOffline"},
};

// Gives nullptr while there is no UserControl or it has no manager; the refresh methods then leave
// their labels as they are.
SmallGameManager* Games() {
    UserControl* control = UserControl::Instance;
    return control ? control->m_SmallGameManager.get() : nullptr;
}

// Accepts a missing button and gives an empty handle, which SetCountdown later ignores.
wf::Handle<wf::GameObject> Label(wf::GameObject* button) {
    return wf::Handle<wf::GameObject>(button ? button->Find("Text") : nullptr);
}

}  // namespace

void TopButtonBarView::Awake() {
    // The template has to be loaded first, because the button paths and the labels below are
    // searched for inside it.
    if (!m_Prefab.empty()) LoadPanelPrefab(Owner(), m_Prefab);
    for (const BarButton& b : kButtons) {
        if (wf::GameObject* go = Owner().Find(b.path)) InitDic(b.type, go, true);
    }
    // The labels are looked up through the map, so this must follow the registration loop.
    ButtonGoldSwitchImageText = Label(Button(FunType::ButtonGoldSwitch));
    ButtonGoldShiningVeilText = Label(Button(FunType::ButtonShiningVeil));
    ButtonDoubleSpeedText = Label(Button(FunType::ButtonDoubleSpeed));
    ButtonDoubleAttText = Label(Button(FunType::ButtonDoubleAtt));
    ButtonCandyBarText = Label(Button(FunType::ButtonCandyBar));
}

void TopButtonBarView::InitDic(FunType type, wf::GameObject* go, bool /*active*/) {
    // A type that is already registered gets the new object in its existing entry instead of a
    // second insert.
    if (m_ButtonDic.Find(type)) *m_ButtonDic.Find(type) = go;
    else m_ButtonDic.Insert(type, go);
    if (UserControl::Instance) UserControl::Instance->InitFunDic(type, go, true);
}

// Gives nullptr both for a type that was never registered and for a button whose object no longer
// exists.
wf::GameObject* TopButtonBarView::Button(FunType type) const {
    const wf::Handle<wf::GameObject>* found = m_ButtonDic.Find(type);
    return found ? found->Get() : nullptr;
}

void TopButtonBarView::Start() {
    // Turns a member function into a click action. The parameterless callbacks all fit this one
    // signature, so each button needs just its type and its method.
    const auto bind = [this](FunType type, void (TopButtonBarView::*call)()) {
        ToolsManager::OnClickAddListener(Button(type), TextType::Empty, [this, call] { (this->*call)(); },
                                         AudioClipType::ButtonClick);
    };
    bind(FunType::ButtonDoubleSpeed, &TopButtonBarView::CallbackButtonDoubleSpeed);
    InitButtonDoubleSpeed();
    bind(FunType::ButtonDoubleAtt, &TopButtonBarView::CallbackButtonDoubleAtt);
    InitButtonDoubleAtt();
    bind(FunType::ButtonPaper, &TopButtonBarView::CallbackButtonPaper);
    // The dot is set here at start; Update does not refresh it.
    InitButtonPaper();
    bind(FunType::ButtonOffline, &TopButtonBarView::CallbackButtonOffline);
    // Buttons of rebirth nodes are settled once per main scene.
    UserControl* control = UserControl::Instance;
    // A button is wired only if its rebirth node has been bought, otherwise it is hidden. Without
    // a UserControl the purchase cannot be checked, and the button is hidden as well.
    const auto gated = [&](FunType type, int node, void (TopButtonBarView::*call)()) {
        if (control && control->CheckInheritBuy(node)) {
            bind(type, call);
        } else if (wf::GameObject* button = Button(type)) {
            button->SetActive(false);
        }
    };
    gated(FunType::ButtonGoldSwitch, 7098, &TopButtonBarView::CallbackButtonGoldSwitch);
    gated(FunType::ButtonShiningVeil, 7087, &TopButtonBarView::CallbackButtonShiningVeil);
    gated(FunType::ButtonCandyBar, 7135, &TopButtonBarView::CallbackButtonCandyBar);
}

void TopButtonBarView::Update() {
    UserControl* control = UserControl::Instance;
    // Acts as a once-per-second gate: a refresh at 100 sets UpdataTimer to 101, and frames are
    // skipped until the clock gets there. After a jump from 100 to 500 there is one refresh, not
    // 400, and the next is due at 501.
    if (!control || control->m_CurrentTimer < UpdataTimer) return;
    UpdataTimer = control->m_CurrentTimer + 1;
    InitButtonDoubleSpeed();
    InitButtonDoubleAtt();
    InitButtonGoldSwitch();
    InitButtonShiningVeil();
    InitButtonCandyBar();
}

// Visibility is set before the text, so an ended boost hides its label and returns without
// formatting a time. An empty or expired handle does nothing.
void TopButtonBarView::SetCountdown(const wf::Handle<wf::GameObject>& label, bool running, long long left) {
    wf::GameObject* object = label.Get();
    if (!object) return;
    object->SetActive(running);
    if (!running || !GameConfig::Instance) return;
    if (wf::Text* text = object->GetComponent<wf::Text>()) {
        text->SetText(GameConfig::Instance->m_TextConfig.GetText(TextType::FontStyleBold,
                                                                 ToolsManager::SecondToHour2(static_cast<double>(left))));
    }
}

void TopButtonBarView::InitButtonDoubleSpeed() {
    if (SmallGameManager* games = Games()) {
        SetCountdown(ButtonDoubleSpeedText, games->MinDoubleSpeed.IsOpen(), games->MinDoubleSpeed.GetRemainingTimer());
    }
}

// Called from Start as well as from Update, so the check for an ended boost is already made when
// the bar starts. While no boost runs, the check is repeated at each refresh and itself has to
// know whether there is still something to recalculate.
void TopButtonBarView::InitButtonDoubleAtt() {
    SmallGameManager* games = Games();
    if (!games) return;
    const bool running = games->MinDoubleAtt.IsOpen();
    SetCountdown(ButtonDoubleAttText, running, games->MinDoubleAtt.GetRemainingTimer());
    // Production drops back once the boost has ended, and only once.
    if (!running) games->MinDoubleAtt.CheckCalcBuildingsProduce();
}

// Follows the same pattern as the double attack boost, but is first called from Update, not from
// Start.
void TopButtonBarView::InitButtonGoldSwitch() {
    SmallGameManager* games = Games();
    if (!games) return;
    const bool running = games->GoldSwitch.IsOpen();
    SetCountdown(ButtonGoldSwitchImageText, running, games->GoldSwitch.GetRemainingTimer());
    if (!running) games->GoldSwitch.CheckCalcBuildingsProduce();
}

// Only the label is refreshed; unlike the gold switch, the end of this boost triggers no
// production check here.
void TopButtonBarView::InitButtonShiningVeil() {
    if (SmallGameManager* games = Games()) {
        SetCountdown(ButtonGoldShiningVeilText, games->ShiningVeil.IsOpen(), games->ShiningVeil.GetRemainingTimer());
    }
}

void TopButtonBarView::InitButtonCandyBar() {
    if (SmallGameManager* games = Games()) {
        // The candy bar reports a status instead of a yes or no, so it is compared explicitly: any
        // status other than Open hides the countdown.
        SetCountdown(ButtonCandyBarText, games->CandyBar.IsOpen() == ActivityStatus::Open,
                     games->CandyBar.GetRemainingTimer());
    }
}

void TopButtonBarView::InitButtonPaper() {
    UserControl* control = UserControl::Instance;
    if (!control || !control->m_SData) return;
    // Compares days of the year: with 45 saved, the dot is hidden on day 45 and back on day 46.
    SetActiveAt(Button(FunType::ButtonPaper), "AmountCircle",
                ToolsManager::GetDayOfYear() != control->m_SData->ExclusiveCountDay);
}

// The types starting with Button identify buttons on the bar, those starting with Game the panel
// to open. Each callback translates one into the other, so passing a Button type here would ask
// for the wrong thing.
void TopButtonBarView::CallbackButtonDoubleSpeed() { OpenSmallGame(FunType::GameDoubleSpeed); }
void TopButtonBarView::CallbackButtonDoubleAtt() { OpenSmallGame(FunType::GameDoubleAtt); }
void TopButtonBarView::CallbackButtonGoldSwitch() { OpenSmallGame(FunType::GameGoldSwitch); }
void TopButtonBarView::CallbackButtonShiningVeil() { OpenSmallGame(FunType::GameShiningVeil); }
void TopButtonBarView::CallbackButtonPaper() { OpenSmallGame(FunType::GamePaper); }
void TopButtonBarView::CallbackButtonCandyBar() { OpenSmallGame(FunType::GameCandyBar); }
void TopButtonBarView::CallbackButtonCurrency() { OpenSmallGame(FunType::GameCurrency); }
void TopButtonBarView::CallbackButtonSpinWheel() { OpenSmallGame(FunType::GameSpinWheel); }
void TopButtonBarView::CallbackButtonDailyRewards() { OpenSmallGame(FunType::GameDailyRewards); }
void TopButtonBarView::CallbackButtonCarnival() { OpenSmallGame(FunType::GameCarnival); }
void TopButtonBarView::CallbackButtonAnger() { OpenSmallGame(FunType::GameAnger); }
void TopButtonBarView::CallbackButtonAutoBattle() { OpenSmallGame(FunType::GameAutoBattle); }

void TopButtonBarView::CallbackButtonOffline() {
    TipsView* tips = UIControl::Find<TipsView>(ViewType::TipsView);
    if (!tips) return;
    // The dialog may be answered after the bar has been destroyed, for instance by a scene change.
    // The callback therefore holds a handle and does nothing once the bar is gone.
    wf::Handle<wf::Component> self = GetHandle();
    // A click count of 0 means a single press confirms. The closing 0 is the value handed back,
    // which CallbackButtonOffline2 ignores.
    tips->ShowConfirm2(PanelText(TextType::WPText103), PanelText(TextType::QueDing), PanelText(TextType::WoZaiXiangXiang),
                       0,
                       [self](CallbackType type, double value) {
                           if (auto* bar = static_cast<TopButtonBarView*>(self.Get())) bar->CallbackButtonOffline2(type, value);
                       },
                       0);
}

// Only Cancel is turned away; every other answer saves with the Offline exit type.
void TopButtonBarView::CallbackButtonOffline2(CallbackType type, double /*value*/) {
    if (type == CallbackType::Cancel) return;
    if (UserControl* control = UserControl::Instance) control->SavePlyaerData(ExitGameType::Offline, "离线挂机");
}
