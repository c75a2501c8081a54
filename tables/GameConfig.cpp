/*
 * Publishes the hub through Instance, then fills the catalogues in one fixed order. Awake sets
 * Instance before it calls Init, because the achievements read the rebirth node count through it.
 */
#include "tables/GameConfig.h"

#include "engine/Engine.h"

GameConfig* GameConfig::Instance = nullptr;

void GameConfig::Awake() {
    // Catalogues read the hub while they fill.
    Instance = this;
    if (wf::Engine* engine = GetEngine()) engine->DontDestroyOnLoad(&Owner());
    Init();
}

void GameConfig::OnDestroy() {
    // A newer hub may have taken Instance meanwhile, and its pointer must stay.
    if (Instance == this) Instance = nullptr;
}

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
    m_AchievementsConfig.DebugCount();
    m_BuffsConfig.DebugCount();
}
