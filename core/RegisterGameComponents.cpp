/*
 * Enters the engine's and the game's component types in the engine's component registry. A single
 * function does it all: the engine's widgets and effects come first through their own functions,
 * then the game's controls and panels, each under a string equal to its class name. It keeps no
 * state of its own.
 */
#include "core/RegisterGameComponents.h"

#include "core/loop/UserControl.h"
#include "core/net/LoginControl.h"
#include "core/scenes/AudioSourcePlay.h"
#include "core/scenes/FeelControl.h"
#include "core/scenes/GameControl.h"
#include "core/scenes/PrivacyControl.h"
#include "core/scenes/StartGameControl.h"
#include "engine/ComponentRegistry.h"
#include "engine/fx/RegisterFx.h"
#include "engine/ui/RegisterUi.h"
#include "panels/BaseBarView.h"
#include "panels/ButtonBarView.h"
#include "panels/ChallengeView.h"
#include "panels/DestroyObject.h"
#include "panels/FullView.h"
#include "panels/MonstersView.h"
#include "panels/NoviceGuideEndView.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

// Call this before anything looks a component up by one of these names. A new component needs its
// header above and a line here.
void RegisterGameComponents() {
    using wf::ComponentRegistry;
    // The game's scenes are built of the engine's widgets.
    wf::RegisterUi();
    // Audio sources, particles, lines and the wheel.
    wf::RegisterFx();
    // The string is the lookup key and does not follow the C++ name, so renaming a class leaves
    // its key as it was.
    ComponentRegistry::Register<GameConfig>("GameConfig");
    ComponentRegistry::Register<PrivacyControl>("PrivacyControl");
    ComponentRegistry::Register<LoginControl>("LoginControl");
    ComponentRegistry::Register<UserControl>("UserControl");
    ComponentRegistry::Register<StartGameControl>("StartGameControl");
    ComponentRegistry::Register<FeelControl>("FeelControl");
    ComponentRegistry::Register<AudioSourcePlay>("AudioSourcePlay");
    ComponentRegistry::Register<GameControl>("GameControl");
    ComponentRegistry::Register<UIControl>("UIControl");
    ComponentRegistry::Register<ButtonBarView>("ButtonBarView");
    ComponentRegistry::Register<BaseBarView>("BaseBarView");
    ComponentRegistry::Register<TipsView>("TipsView");
    ComponentRegistry::Register<FullView>("FullView");
    ComponentRegistry::Register<NoviceGuideEndView>("NoviceGuideEndView");
    ComponentRegistry::Register<DestroyObject>("DestroyObject");
    ComponentRegistry::Register<MonstersView>("MonstersView");
    ComponentRegistry::Register<ChallengeView>("ChallengeView");
}
