/*
 * Forwards the game rules' display requests to the panels that draw them. The calls look their
 * panel up afresh, through UIControl::Find or a static instance, and the class keeps no pointer,
 * so panels can come and go between calls. When the lookup gives null the request is dropped; only
 * ShowNews and ShowHostedView report that to the caller.
 */
#include "panels/PanelsViewPort.h"

#include "core/scenes/StartGameControl.h"
#include "minigames/SmallGameView.h"
#include "panels/ActivityView.h"
#include "panels/BaseBarView.h"
#include "panels/ButtonBarView.h"
#include "panels/ChallengeView.h"
#include "panels/FloatingView.h"
#include "panels/FullView.h"
#include "panels/MonstersView.h"
#include "panels/TipsView.h"
#include "panels/TopButtonBarView.h"
#include "panels/UIControl.h"

namespace {
TipsView* Tips() { return UIControl::Find<TipsView>(ViewType::TipsView); }
BaseBarView* Bar() { return UIControl::Find<BaseBarView>(ViewType::BaseBarView); }
}  // namespace

void PanelsViewPort::ShowInformation(TextType title, const std::string& text, float time) {
    if (TipsView* tips = Tips()) tips->ShowInformation(title, text, time);
}

void PanelsViewPort::CloseTips() {
    if (TipsView* tips = Tips()) tips->Close();
}

// The callback is handed on only when the tips panel is found. Without it this copy is destroyed
// unrun, so rules that wait for the answer hear nothing.
void PanelsViewPort::ShowDevilsEyeDouble(const std::string& title, CallbackFun0 call, double sum, bool isDoub,
                                         const DevilsEyeInfo* info) {
    if (TipsView* tips = Tips()) tips->ShowDevilsEyeDouble(title, std::move(call), sum, isDoub, info);
}

void PanelsViewPort::ShowEffects(const std::string& name) {
    if (TipsView* tips = Tips()) tips->ShowEffects(name);
}

void PanelsViewPort::ChangeCoin(double value) {
    if (BaseBarView* bar = Bar()) bar->ChangeCoin(value);
}

void PanelsViewPort::ChangeMagicBottle(int value) {
    if (BaseBarView* bar = Bar()) bar->ChangeMagicBottle(value);
}

void PanelsViewPort::ChangeMagicCoinRound() {
    if (BaseBarView* bar = Bar()) bar->ChangeMagicCoinRound();
}

// False has two causes the caller cannot tell apart: there is no bar, or the bar itself returned
// false for the line.
bool PanelsViewPort::ShowNews(const std::string& line, int buffID) {
    BaseBarView* bar = Bar();
    return bar && bar->ShowNews(line, buffID);
}

void PanelsViewPort::ShowRedDot(FunType type, bool flag) {
    if (auto* bar = UIControl::Find<ButtonBarView>(ViewType::ButtonBarView)) bar->ShowRedDot(type, flag);
}

void PanelsViewPort::InitButtonPaper() {
    if (auto* bar = UIControl::Find<TopButtonBarView>(ViewType::TopButtonBarView)) bar->InitButtonPaper();
}

void PanelsViewPort::StartBattle() {
    if (auto* fight = UIControl::Find<ChallengeView>(ViewType::ChallengeView)) fight->StartBattle();
}

void PanelsViewPort::InitMonsters() {
    if (auto* row = UIControl::Find<MonstersView>(ViewType::MonstersView)) row->Init();
}

void PanelsViewPort::ChangeAttack() {
    // One lookup serves both steps, so ChangeAtt and UPAtt run on the same row, in this order, or
    // not at all.
    if (auto* row = UIControl::Find<MonstersView>(ViewType::MonstersView)) {
        row->ChangeAtt();
        row->UPAtt();
    }
}

// True means the host was found, not that it has a view for `type`: the result of ShowView is not
// looked at.
bool PanelsViewPort::ShowHostedView(FunType type) {
    auto* host = UIControl::Find<SmallGameView>(ViewType::SmallGameView);
    if (host) host->ShowView(type);
    return host != nullptr;
}

void PanelsViewPort::CloseHostedView() {
    if (auto* host = UIControl::Find<SmallGameView>(ViewType::SmallGameView)) host->Close();
}

void PanelsViewPort::ShowFullView(FullViewType type, bool flag) {
    if (auto* full = UIControl::Find<FullView>(ViewType::FullView)) full->ShowView(type, flag);
}

void PanelsViewPort::AddActivityEntry(int gameID, CallbackFun call) {
    if (auto* view = UIControl::Find<ActivityView>(ViewType::ActivityView)) view->AddActivityView(gameID, std::move(call));
}

void PanelsViewPort::ShowDevilsEye(float timer) {
    if (auto* floating = UIControl::Find<FloatingView>(ViewType::FloatingView)) floating->ShowDevilsEye(timer);
}

// This one bypasses the panel registry: the letter goes to the StartGameControl instance, and
// without one the call ends silently here.
void PanelsViewPort::ShowLetter(int code) {
    if (StartGameControl::Instance) StartGameControl::Instance->ShowLetter(code);
}

// Gives an empty handle while there is no UIControl, so the caller has to check it before use.
wf::Handle<wf::Object> PanelsViewPort::DefaultRequester() {
    return UIControl::Instance ? wf::Handle<wf::Object>(UIControl::Instance) : wf::Handle<wf::Object>();
}
