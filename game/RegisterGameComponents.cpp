/*
 * Fills the engine's component registry with the types the game needs, pairing each game class
 * listed here with a text name equal to its class name. The engine's widgets and effects go in
 * first through their own functions, then the game's types one by one, with the festival panels
 * added by a separate call. No line uses the result of another, and the function reports nothing
 * back to its caller.
 */
#include "game/RegisterGameComponents.h"

#include "core/loop/UserControl.h"
#include "core/net/LoginControl.h"
#include "core/scenes/AudioSourcePlay.h"
#include "core/scenes/BGMove.h"
#include "core/scenes/ButtonEvent.h"
#include "core/scenes/FeelControl.h"
#include "core/scenes/GameAgreementView.h"
#include "core/scenes/GameControl.h"
#include "core/scenes/GameDescView.h"
#include "core/scenes/GameOffLineView.h"
#include "core/scenes/MonsterControl.h"
#include "core/scenes/MyButton.h"
#include "core/scenes/PrivacyControl.h"
#include "core/scenes/StartGameControl.h"
#include "core/scenes/UIDrag.h"
#include "engine/ComponentRegistry.h"
#include "engine/fx/RegisterFx.h"
#include "engine/ui/RegisterUi.h"
#include "minigames/GameAdBoostViews.h"
#include "minigames/GameCandyBarView.h"
#include "minigames/GameDailyBoostViews.h"
#include "minigames/GameDecorationView.h"
#include "minigames/GameFestivalsPanels.h"
#include "minigames/GamePaperView.h"
#include "minigames/HostedPanel.h"
#include "minigames/InfoPanels.h"
#include "minigames/SoundPickerView.h"
#include "minigames/SmallGameView.h"
#include "panels/AchievementItem.h"
#include "panels/AchievementsView.h"
#include "panels/ActivityView.h"
#include "panels/BaseBarView.h"
#include "panels/BuffsView.h"
#include "panels/BuildingItem.h"
#include "panels/BuildingsView.h"
#include "panels/ButtonBarView.h"
#include "panels/CatalogueList.h"
#include "panels/ChallengeView.h"
#include "panels/ChestView.h"
#include "panels/PhilanthropistView.h"
#include "panels/ScrollContent.h"
#include "panels/TroublemakerItem.h"
#include "panels/DestroyObject.h"
#include "panels/FloatingView.h"
#include "panels/FullView.h"
#include "panels/ContentPan.h"
#include "panels/InheritsView.h"
#include "panels/GestureDetector.h"
#include "panels/MonstersView.h"
#include "panels/NoviceGuideEndView.h"
#include "panels/SettingsView.h"
#include "panels/StatisticsView.h"
#include "panels/TipsView.h"
#include "panels/TopButtonBarView.h"
#include "panels/TroublemakerView.h"
#include "panels/UIControl.h"
#include "panels/UpgradeItem.h"
#include "tables/GameConfig.h"

// A new component needs two edits here: the include that declares its class, since the template
// argument must be a known type, and a Register line. Forgetting the second still compiles; the
// gap shows only once a template names the component.
void RegisterGameComponents() {
    using wf::ComponentRegistry;
    // The game's scenes are built of the engine's widgets.
    wf::RegisterUi();
    // Audio sources, particles, lines and the wheel.
    wf::RegisterFx();
    // The quoted name and the class are separate. Renaming the class leaves the text alone, so
    // templates that use the old name still match; changing the text means changing those
    // templates too. The compiler checks the type but not the text, so a slip inside the quotes
    // passes the build.
    ComponentRegistry::Register<GameConfig>("GameConfig");
    ComponentRegistry::Register<PrivacyControl>("PrivacyControl");
    ComponentRegistry::Register<GameDescView>("GameDescView");
    ComponentRegistry::Register<GameAgreementView>("GameAgreementView");
    ComponentRegistry::Register<LoginControl>("LoginControl");
    ComponentRegistry::Register<UserControl>("UserControl");
    ComponentRegistry::Register<StartGameControl>("StartGameControl");
    // FeelControl, GameControl, UIControl and GameConfig are also reached from C++ through a
    // static Instance pointer. The button helpers in ToolsManager test that pointer before using
    // it, so do not take registration here as a sign that an instance exists.
    ComponentRegistry::Register<FeelControl>("FeelControl");
    ComponentRegistry::Register<AudioSourcePlay>("AudioSourcePlay");
    ComponentRegistry::Register<GameControl>("GameControl");
    ComponentRegistry::Register<UIControl>("UIControl");
    ComponentRegistry::Register<ButtonBarView>("ButtonBarView");
    ComponentRegistry::Register<BaseBarView>("BaseBarView");
    ComponentRegistry::Register<TipsView>("TipsView");
    ComponentRegistry::Register<NoviceGuideEndView>("NoviceGuideEndView");
    ComponentRegistry::Register<DestroyObject>("DestroyObject");
    ComponentRegistry::Register<MonstersView>("MonstersView");
    ComponentRegistry::Register<ChallengeView>("ChallengeView");
    ComponentRegistry::Register<FloatingView>("FloatingView");
    ComponentRegistry::Register<GestureDetector>("GestureDetector");
    ComponentRegistry::Register<SmallGameView>("SmallGameView");
    ComponentRegistry::Register<FullView>("FullView");
    ComponentRegistry::Register<InheritsView>("InheritsView");
    ComponentRegistry::Register<ContentPan>("ContentPan");
    ComponentRegistry::Register<BuildingItem>("BuildingItem");
    ComponentRegistry::Register<ShowBuffsView>("ShowBuffsView");
    // Templates must use this exact spelling. It is a different entry from AchievementsView
    // further down, and the two names are not interchangeable.
    ComponentRegistry::Register<ShowAchieviementsView>("ShowAchieviementsView");
    ComponentRegistry::Register<BuffItem>("BuffItem");
    // AchItem and AchievementItem are two classes under two names; a template that names one does
    // not get the other.
    ComponentRegistry::Register<AchItem>("AchItem");
    ComponentRegistry::Register<AchievementItem>("AchievementItem");
    ComponentRegistry::Register<UpgradeItem>("UpgradeItem");
    ComponentRegistry::Register<TopButtonBarView>("TopButtonBarView");
    ComponentRegistry::Register<BuildingsView>("BuildingsView");
    ComponentRegistry::Register<BuffsView>("BuffsView");
    ComponentRegistry::Register<SettingsView>("SettingsView");
    ComponentRegistry::Register<AchievementsView>("AchievementsView");
    ComponentRegistry::Register<ActivityView>("ActivityView");
    ComponentRegistry::Register<StatisticsView>("StatisticsView");
    ComponentRegistry::Register<TroublemakerView>("TroublemakerView");
    ComponentRegistry::Register<ChestView>("ChestView");
    ComponentRegistry::Register<TroublemakerItem>("TroublemakerItem");
    ComponentRegistry::Register<ScrollContent>("ScrollContent");
    ComponentRegistry::Register<PhilanthropistView>("PhilanthropistView");
    ComponentRegistry::Register<HostedPanel>("HostedPanel");
    ComponentRegistry::Register<GameCandyBarView>("GameCandyBarView");
    // Not every view has a header of its own name: GameGoldSwitchView, for one, comes in through a
    // header shared with other declarations. Search for the class rather than for a file called
    // after it.
    ComponentRegistry::Register<GameGoldSwitchView>("GameGoldSwitchView");
    ComponentRegistry::Register<GameShiningVeilView>("GameShiningVeilView");
    ComponentRegistry::Register<GameDoubleAttView>("GameDoubleAttView");
    ComponentRegistry::Register<GameDoubleSpeedView>("GameDoubleSpeedView");
    ComponentRegistry::Register<GameChristmasView>("GameChristmasView");
    ComponentRegistry::Register<GameDevilsEyeView>("GameDevilsEyeView");
    ComponentRegistry::Register<GameNewsView>("GameNewsView");
    ComponentRegistry::Register<GameGoldMusicView>("GameGoldMusicView");
    ComponentRegistry::Register<GameMusicView>("GameMusicView");
    ComponentRegistry::Register<GamePositiveEnergyView>("GamePositiveEnergyView");
    ComponentRegistry::Register<GameMagicCoinView>("GameMagicCoinView");
    ComponentRegistry::Register<GamePaperView>("GamePaperView");
    ComponentRegistry::Register<GameSpinWheelView>("GameSpinWheelView");
    ComponentRegistry::Register<GameNationalDayView>("GameNationalDayView");
    ComponentRegistry::Register<GameWorldHealthDayView>("GameWorldHealthDayView");
    // The names added by this call do not appear in the list here, so look in both places before
    // choosing a name for a new component.
    RegisterFestivalPanels();
    ComponentRegistry::Register<GameOffLineView>("GameOffLineView");
    ComponentRegistry::Register<MonsterControl>("MonsterControl");
    ComponentRegistry::Register<BGMove>("BGMove");
    ComponentRegistry::Register<ButtonEvent>("ButtonEvent");
    ComponentRegistry::Register<MyButton>("MyButton");
    ComponentRegistry::Register<UIDrag>("UIDrag");
}
