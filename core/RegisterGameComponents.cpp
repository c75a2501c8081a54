#include "core/RegisterGameComponents.h"

#include "core/loop/UserControl.h"
#include "core/net/LoginControl.h"
#include "core/scenes/AudioSourcePlay.h"
#include "core/scenes/BGMove.h"
#include "core/scenes/ButtonEvent.h"
#include "core/scenes/FeelControl.h"
#include "core/scenes/GameControl.h"
#include "core/scenes/GameOffLineView.h"
#include "core/scenes/MonsterControl.h"
#include "core/scenes/MyButton.h"
#include "core/scenes/PrivacyControl.h"
#include "core/scenes/StartGameControl.h"
#include "core/scenes/UIDrag.h"
#include "engine/ComponentRegistry.h"
#include "engine/fx/RegisterFx.h"
#include "engine/ui/RegisterUi.h"
#include "minigames/HostedPanel.h"
#include "minigames/SmallGameView.h"
#include "panels/ActivityView.h"
#include "panels/BaseBarView.h"
#include "panels/ButtonBarView.h"
#include "panels/ChallengeView.h"
#include "panels/MonstersView.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

void RegisterGameComponents() {
    using wf::ComponentRegistry;
    // The game's scenes are built of the engine's widgets.
    wf::RegisterUi();
    // Audio sources, particles, lines and the wheel.
    wf::RegisterFx();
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
    ComponentRegistry::Register<MonstersView>("MonstersView");
    ComponentRegistry::Register<ChallengeView>("ChallengeView");
    ComponentRegistry::Register<ActivityView>("ActivityView");
    ComponentRegistry::Register<SmallGameView>("SmallGameView");
    ComponentRegistry::Register<HostedPanel>("HostedPanel");
    ComponentRegistry::Register<GameOffLineView>("GameOffLineView");
    ComponentRegistry::Register<MonsterControl>("MonsterControl");
    ComponentRegistry::Register<BGMove>("BGMove");
    ComponentRegistry::Register<ButtonEvent>("ButtonEvent");
    ComponentRegistry::Register<MyButton>("MyButton");
    ComponentRegistry::Register<UIDrag>("UIDrag");
}
