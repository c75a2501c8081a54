#include "core/RegisterGameComponents.h"

#include "core/loop/UserControl.h"
#include "core/net/LoginControl.h"
#include "core/scenes/PrivacyControl.h"
#include "engine/ComponentRegistry.h"
#include "panels/BaseBarView.h"
#include "panels/ButtonBarView.h"
#include "panels/ChallengeView.h"
#include "panels/MonstersView.h"
#include "panels/TipsView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

void RegisterGameComponents() {
    using wf::ComponentRegistry;
    ComponentRegistry::Register<GameConfig>("GameConfig");
    ComponentRegistry::Register<PrivacyControl>("PrivacyControl");
    ComponentRegistry::Register<LoginControl>("LoginControl");
    ComponentRegistry::Register<UserControl>("UserControl");
    ComponentRegistry::Register<UIControl>("UIControl");
    ComponentRegistry::Register<ButtonBarView>("ButtonBarView");
    ComponentRegistry::Register<BaseBarView>("BaseBarView");
    ComponentRegistry::Register<TipsView>("TipsView");
    ComponentRegistry::Register<MonstersView>("MonstersView");
    ComponentRegistry::Register<ChallengeView>("ChallengeView");
}
