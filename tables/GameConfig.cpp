#include "tables/GameConfig.h"

GameConfig* GameConfig::Instance = nullptr;

void GameConfig::Init() {
    m_BuildingsConfig.Init();
    m_MonstersConfig.Init();
    m_BuffsConfig.Init();
    m_InheritsConfig.Init();
    m_AchievementsConfig.Init();
    m_NewsConfig.Init();
    m_TextConfig.Init();
    m_AudioClipConfig.Init();
    m_IconConfig.Init();
    m_DevilsEyeConfig.Init();
    m_NumberSystemConfig.Init();
    m_SmallGameConfig.Init();
    m_OthersConfig.Init();
    m_ChestsConfig.Init();
}
