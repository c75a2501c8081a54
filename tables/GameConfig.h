// GameConfig: the one holder of the compiled-in game data: the fourteen
// catalogues, filled in a fixed order before anything reads them, and the
// game-wide tuning values. A component of the first scene that survives every
// later scene load; reached through Instance. It can also be made on its own
// (tests, benchmarks): set Instance, then Init().
#pragma once

#include <string>

#include "core/state/Callbacks.h"
#include "core/state/GameEnums.h"
#include "engine/GameObject.h"
#include "tables/buildings/BuildingsConfig.h"
#include "tables/monsters/MonstersConfig.h"
#include "tables/buffs/BuffsConfig.h"
#include "tables/inherits/InheritsConfig.h"
#include "tables/achievements/AchievementsConfig.h"
#include "tables/texts/NewsConfig.h"
#include "tables/texts/TextConfig.h"
#include "tables/audio/AudioClipConfig.h"
#include "tables/small/IconConfig.h"
#include "tables/small/DevilsEyeConfig.h"
#include "tables/texts/NumberSystemConfig.h"
#include "tables/small/SmallGameConfig.h"
#include "tables/chests/ChestsConfig.h"
#include "tables/small/OthersConfig.h"

class GameConfig : public wf::Component {
public:
    static GameConfig* Instance;

    // Creates the catalogues empty, in declaration order, and sets the tuning values.
    GameConfig() = default;
    // Fills every catalogue, each to its end before the next starts. The
    // rebirth tree comes before the achievements, which read its row count.
    void Init();

    // The effect, unlock and reward rules (GameConfig_Rules.cpp).
    bool SwitchEffectType(int id, EffectType effectType, int targetID, double targetVal);
    bool AddSpecial(int id, EffectType effectType, int targetID, double targetVal);
    bool SwitchUnlockType(int id, UnlockType unlockType, double primary1, double primary2);
    double GetUnlockTypeValue(int id, UnlockType unlockType, double primary1, double primary2);
    // Rewards. G pays gold at once; M only asks the server to add magic bottles
    // and is paid when its answer arrives (CallbackReceive). The result says
    // whether the reward was paid (G) or the request sent (M); a reward of E,
    // an unknown kind or an amount not above 0 is refused. A caller that must
    // know when the reward is paid (marking an achievement claimed, counting an
    // ad reward) passes `done`: it is called once with (paid, reply text,
    // amount) after the payment, at once for G and on the server's answer for
    // M, and never after a false result. Nothing counts as paid on a failed answer.
    bool ReceiveOther(RewardType type, int value);
    bool ReceiveOther(RewardType type, int value, CallbackFun5 done);
    bool Receive(RewardType type, int value, bool flag);
    bool Receive(RewardType type, int value, bool flag, CallbackFun5 done);
    // The answer of the server to an M reward: stores the account record it
    // carries and shows the change on the currency bar.
    void CallbackReceive(bool ret, const std::string& str, int magicBottle);
    // CallbackReceive's work; true when the answer paid the reward.
    bool ReceiveAnswer(bool ret, const std::string& str, int magicBottle);

    // Declaration order is construction order.
    BuildingsConfig m_BuildingsConfig;
    MonstersConfig m_MonstersConfig;
    BuffsConfig m_BuffsConfig;
    InheritsConfig m_InheritsConfig;
    AchievementsConfig m_AchievementsConfig;
    NewsConfig m_NewsConfig;
    TextConfig m_TextConfig;
    AudioClipConfig m_AudioClipConfig;
    IconConfig m_IconConfig;
    DevilsEyeConfig m_DevilsEyeConfig;
    NumberSystemConfig m_NumberSystemConfig;
    SmallGameConfig m_SmallGameConfig;
    ChestsConfig m_ChestsConfig;
    OthersConfig m_OthersConfig;

    bool IsDebug = false;
    int SavedInterval = 120;
    int TimesInterval = 120;
    int BuyOffLinePro = 2;
    int BuyDevilsEyePro = 10;
    int CandyBarMaxTimer = 3600;
    int NewsPro = 2;
    float HalloweenPro = 0.5f;
    int EasterPro = 5;
    int DevilsEyeDouble = 1;
    double MagicCoinHistoryPro = 0.01;
    int ChallengeMaxBoss = 64;
    int QualityCount = 10;
    int ChestDayRefreshCount = 30;
    wf::Color CfgColor1{1, 1, 1, 1};
    wf::Color CfgColor2{1, 1, 1, 120.0f / 255.0f};

protected:
    // Applies the engine settings, keeps the hub across scenes, then fills the catalogues.
    void Awake() override;
    void OnDestroy() override;
};
