#include "tables/GameConfig.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"

GameConfig* GameConfig::Instance = nullptr;

void GameConfig::Awake() {
    // Catalogues read the hub while they fill.
    Instance = this;
    wf::Application::SetTargetFrameRate(60);
    wf::Application::SetRunInBackground(false);
    wf::Log::SetEnabled(false);
    wf::Application::SetSleepTimeout(wf::Application::kNeverSleep);
    wf::Application::SetBackgroundLoadingPriority(wf::ThreadPriority::Low);
    wf::Application::SetVSyncCount(0);
    wf::Application::SetAsyncUploadTimeSlice(4);
    wf::Application::SetAsyncUploadBufferSize(32);
    if (wf::Engine* engine = GetEngine()) engine->DontDestroyOnLoad(&Owner());
    Init();
}

void GameConfig::OnDestroy() {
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
