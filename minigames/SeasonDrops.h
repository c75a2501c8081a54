// SeasonDrops: the moments of play at which the seasons (and the festivals
// that share a moment with them) may drop a recipe. Each entry calls the drop
// checks of that moment in their fixed order and ignores what they answer;
// only the current season can drop, so calling them always is safe. Nothing
// happens before the mini-game manager exists.
//
// Callers:
//   GoldenCoinTapped     the golden coin's tap, before its reward is worked out
//   VictoryAdvanced      one second after a kill, once the level has advanced,
//                        only while the fight advances by itself
//   VictoryCounted       one second after a kill, after its count is raised
//   AttackTapped         an accepted attack tap on the hero or a charged ball,
//                        after the attack started (before the ball's own festivals)
//   GestureFired         once per magic ball a drawn gesture fires, before its attack
//   ChestReward          every chest reward, before the reward is rolled
//   ShiningVeilStarted   the shining veil started, after its end time and production
//   GoldSwitchStarted    the gold switch started, after its end time and production
//   FreeChestOpened      a free chest opened, after its reward and the slot's refresh
// The building-level purchase (LaborDay's level sum) and the one-second tick
// (the two gold counters) are run by UserControl and the manager themselves.
#pragma once

class SeasonDrops {
public:
    // Easter, festival 10016, Christmas.
    static void GoldenCoinTapped();
    // Duan festival.
    static void VictoryAdvanced();
    // Halloween, festival 10021.
    static void VictoryCounted();
    // World health day, festival 10017.
    static void AttackTapped();
    // Children's day.
    static void GestureFired();
    // National day, festival 10018.
    static void ChestReward();
    // Pumpkin cake, festival 10024.
    static void ShiningVeilStarted();
    // Festivals 10012, 10016, 10026.
    static void GoldSwitchStarted();
    // Festivals 10013, 10020.
    static void FreeChestOpened();
};
