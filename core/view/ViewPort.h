// ViewPort: the one way the rules below the panels reach the screen. The
// rules say what happened (a toast, a currency change, a red dot, a battle
// start) and the panels decide how it shows. The panel registry installs its
// implementation while it lives; without one every call does nothing, as a
// rule that finds no panel does nothing.
#pragma once

#include <string>

#include "core/state/Callbacks.h"
#include "core/state/FunType.h"
#include "core/state/ViewType.h"
#include "engine/Handle.h"
#include "core/state/TextType.h"

class DevilsEyeInfo;

namespace wf {
class Object;
}

class ViewPort {
public:
    // A port going away takes itself out of the installed ones.
    virtual ~ViewPort();

    // Toasts and dialogs of the tips panel.
    virtual void ShowInformation(TextType /*title*/, const std::string& /*text*/, float /*time*/) {}
    // Hides the open dialog of the tips panel.
    virtual void CloseTips() {}
    // The golden-coin reward dialog with its tenfold offer.
    virtual void ShowDevilsEyeDouble(const std::string& /*title*/, CallbackFun0 /*call*/, double /*sum*/, bool /*isDoub*/, const DevilsEyeInfo* /*info*/) {}
    // Plays the tips panel's effect child `name` once.
    virtual void ShowEffects(const std::string& /*name*/) {}

    // The currency bar: a gold gain (negative: a spend) flies in, the
    // magic-bottle count changes, the round's magic coin redraws.
    virtual void ChangeCoin(double /*value*/) {}
    virtual void ChangeMagicBottle(int /*value*/) {}
    virtual void ChangeMagicCoinRound() {}
    // The news line; false when the bar did not take it (or there is no bar).
    virtual bool ShowNews(const std::string& /*line*/, int /*buffID*/) { return false; }

    // The red dot on a bottom-bar button.
    virtual void ShowRedDot(FunType /*type*/, bool /*flag*/) {}
    // The top bar redraws its paper button.
    virtual void InitButtonPaper() {}

    // The fight starts over: the challenge panel's battle, the attacker row.
    virtual void StartBattle() {}
    virtual void InitMonsters() {}
    // The attackers' attack changed: the row redraws its numbers.
    virtual void ChangeAttack() {}

    // The host panel of the mini-game panels shows the panel of `type`;
    // false when there is no host. CloseHostedView closes it.
    virtual bool ShowHostedView(FunType /*type*/) { return false; }
    virtual void CloseHostedView() {}
    // The full-screen frame shows (or hides) one of its panels.
    virtual void ShowFullView(FullViewType /*type*/, bool /*flag*/) {}
    // A new entry in the activity column; `call` answers its click.
    virtual void AddActivityEntry(int /*gameID*/, CallbackFun /*call*/) {}
    // The floating golden coin, gone after `timer` seconds.
    virtual void ShowDevilsEye(float /*timer*/) {}
    // The start scene's error letter with its code.
    virtual void ShowLetter(int /*code*/) {}

    // The object that stands for a video request nobody else owns: the
    // answer is dropped when it is gone. Empty without a screen.
    virtual wf::Handle<wf::Object> DefaultRequester() { return {}; }
};

// The newest living installed port, else one that does nothing.
ViewPort& Views();
// `port` answers Views() until it is uninstalled or a newer one is installed.
void InstallViews(ViewPort* port);
// `port` answers only while no other port is installed (a scene that shows
// little of the rules' screen, under any fuller one).
void InstallFallbackViews(ViewPort* port);
// Takes `port` out; the one installed before it answers again.
void UninstallViews(ViewPort* port);
