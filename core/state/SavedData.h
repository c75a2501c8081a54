// SavedData: the player's whole saved state, one record in memory and one
// text on the server. Members are in their saved order (the JSON key order);
// every map keeps insertion order, which lists and walks rely on.
//
// BuildingDatas, MonsterDatas and BuffDatas are filled by Init/Reset; a record
// that has not been through them holds them empty.
#pragma once

#include <cstdint>
#include <string>

#include "core/state/AchievementData.h"
#include "core/state/BuffData.h"
#include "core/state/BuildingData.h"
#include "core/state/BuildingStatisticsData.h"
#include "core/state/ChallengeBossData.h"
#include "core/state/ChallengeData.h"
#include "core/state/CharacterData.h"
#include "core/state/Chest.h"
#include "core/state/ChestData.h"
#include "core/state/GameEnums.h"
#include "core/state/InheritData.h"
#include "core/state/MonsterData.h"
#include "engine/OrderedMap.h"

class SavedData {
public:
    // Identity and play timers (server seconds unless said otherwise).
    std::string Version;
    std::string OpenID;
    std::string UserName;
    int FirstStartTimer = 0;
    int LastStartTimer = 0;
    int AccumulatedGameTimer = 0;
    int LastSavedTimer = 0;
    int MagicArrayNumUpTimer = 0;
    int MagicArrayNum = 0;

    // Currencies kept outside Coins.
    double MagicCoinCurrent = 0;
    double MagicCoinHistory = 0;
    double GoldenCoinHistory = 0;
    double HalloweenCandy = 0;

    // Boost end times (server seconds; 64-bit in memory, numbers in the saved JSON).
    int64_t DoubleSpeedTimer = 0;
    int64_t DoubleAttTimer = 0;
    int64_t GoldSwitchTimer = 0;
    int64_t CandyBarStartTimer = 0;
    int64_t ShiningVeilTimer = 0;

    // Daily stamps (day numbers) and counters.
    int ExclusiveCountDay = 0;
    int PaperCountDay = 0;
    int FreeADCount = 0;
    int ShowADCount = 0;
    int ReceiveADCount = 0;
    int ADGameDoubleSpeedDay = 0;
    int ADGameDoubleSpeedDayCount = 0;
    int ADGameDoubleAttDay = 0;
    int ADGameDoubleAttDayCount = 0;
    int ADPhilanthropistDay = 0;
    int ADPhilanthropistDayCount = 0;
    int ADDevilsEyeDay = 0;
    int ADDevilsEyeCount = 0;
    int ADGameGoldSwitchDay = 0;
    int ADGameGoldSwitchDayCount = 0;
    int ADGameShiningVeilDay = 0;
    int ADGameShiningVeilDayCount = 0;
    int ADChestDay = 0;
    int ADChestDayCount = 0;

    // Settings: on/off settings hold 1 for off; volumes 0-100; language -1 = not chosen.
    int SettingsNumericalUnits = 0;
    int SettingsLanguage = -1;
    int SettingsBGMusic = 0;
    int SettingsClickMusic = 0;
    int SettingsMusicVolume = 100;
    int SettingsGameMusicIdx = 0;
    int SettingsGameGoldMusicIdx = 0;
    int SettingsDevilsEyeMusic = 0;
    int SettingsDevilsEyeVolume = 100;
    int SettingsFpsUnits = 0;
    int SettingsVibrate = 0;

    // Events.
    int GameDevilsEyeTimer = 0;
    int GameSeason = 0;
    int DevilsEyeClickGoldenCookiesNum = 0;

    // Records and maps.
    ChallengeData ChallengeDatas;
    wf::OrderedMap<CoinType, double> Coins;
    wf::OrderedMap<int, InheritData> InheritDatas;
    wf::OrderedMap<UnlockType, wf::OrderedMap<int, AchievementData>> AchievementDatas;
    wf::OrderedMap<int, BuildingStatisticsData> BuildingStatisticsDatas;
    wf::OrderedMap<int, ChallengeBossData> ChallengeBossDatas;
    wf::OrderedMap<int, CharacterData> CharacterDatas;
    wf::OrderedMap<int, ChestData> ChestDatas;
    wf::OrderedMap<int, Chest> Chests;
    wf::OrderedMap<int, BuildingData> BuildingDatas;
    wf::OrderedMap<int, MonsterData> MonsterDatas;
    wf::OrderedMap<int, BuffData> BuffDatas;

    // Game state and sums.
    GameState IsGameState = GameState::Empty;
    double BuildingsProduceSum = 0;
    double BuildingsProduceSum2 = 0;
    // Recipe id -> MagicArrayNum of the cycle in which it last dropped (-1: never).
    wf::OrderedMap<int, int> BuffNum;

    bool operator==(const SavedData&) const = default;

    // These walk the catalogues and are defined with them.
    void Init();
    void Reset();
    void CheckData();
    bool CheckFestival(int id) const;

    // Spends magic coins when the balance suffices; a negative or NaN amount is refused.
    bool DelMagicCoinCurrent(double amount);
    // Registers a recipe's drop stamp only when it has none.
    void SetBuffNum(int id, int value);
    // True when the recipe has not dropped in the current rebirth cycle.
    bool CheckBuffNum(int id) const;
};
