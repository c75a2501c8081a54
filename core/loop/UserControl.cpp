// UserControl: wake and first frame, the one-second tick, the per-second
// activity, the game states, saving, pause and the delayed ad answer.
#include "core/loop/UserControl.h"

#include "core/state/RecordMembers.h"
#include "core/tools/ToolsJson.h"
#include "core/tools/ToolsManager.h"
#include "core/view/ViewPort.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "tables/GameConfig.h"

UserControl* UserControl::Instance = nullptr;

namespace {
// The hub's intervals; its default of 120 while no hub exists (tests of the tick alone).
int TimesInterval() { return GameConfig::Instance ? GameConfig::Instance->TimesInterval : 120; }
int SavedInterval() { return GameConfig::Instance ? GameConfig::Instance->SavedInterval : 120; }
}  // namespace

UserControl::UserControl()
    : wallet_(m_SData, records_, GameConfig::Instance, [this] { return CurrentFestivalID(); }),
      requests_(*this, m_Timestamp, m_UData, GameConfig::Instance),
      cloud_(*this, requests_, m_SData, m_UData, m_Timestamp, wallet_, GameConfig::Instance,
             CloudSaveChain::Session{[this](std::shared_ptr<SavedData> data) { InstallPlayerData(std::move(data)); },
                                     [this] { StartSession(); }}),
      production_(*this, m_SData, records_, effects_, m_UData, m_SmallGameManager, GameConfig::Instance),
      purchases_(m_SData, records_, wallet_, production_, cloud_, m_SmallGameManager, GameConfig::Instance,
                 m_BuyQualityID) {}
UserControl::~UserControl() = default;

void UserControl::Awake() {
    Instance = this;
    if (wf::Engine* engine = GetEngine()) engine->DontDestroyOnLoad(&Owner());
    m_UpdataTimer = static_cast<float>(TimesInterval());
    m_SavedTimer = static_cast<float>(SavedInterval());
    GetTimestamp();
}

void UserControl::Start() {
    GetPlayerData();
    m_ADManager.Init();
}

void UserControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UserControl::Update() {
    m_SecondTimer += wf::Time::DeltaTime();
    if (m_SecondTimer < 1) return;
    // One tick per frame at most: a longer frame is worked off on the next ones.
    m_SecondTimer -= 1;
    m_CurrentTimer += 1;
    m_ClickDelayManager.Update();

    const float now = static_cast<float>(m_CurrentTimer);
    if (m_UpdataTimer <= now) {
        m_UpdataTimer = static_cast<float>(m_CurrentTimer + TimesInterval());
        GetTimestamp();
    }

    // A downloaded save reads StartGame before its account reply has come:
    // nothing runs against it until the session is ready.
    if (!m_SessionReady || !IsStartGame()) return;
    UpdateActivity();

    // The deadline stays put outside StartGame, so a passed one saves on the
    // first tick back; so does a save asked for while the game was elsewhere.
    if (m_SavedTimer <= now || m_SavePending) {
        m_SavedTimer = static_cast<float>(m_CurrentTimer + SavedInterval());
        SavePlyaerData(ExitGameType::Empty, m_SavePending ? m_SavePendingMessage : "自动保存");
    }
}

void UserControl::UpdateActivity() {
    if (!m_SData) return;
    m_SData->AccumulatedGameTimer += 1;
    m_SData->MagicArrayNumUpTimer += 1;
    if (MiniGamePort* games = OwnedMiniGames()) games->Update();

    GameConfig* hub = GameConfig::Instance;
    if (!hub) return;
    // Each catalogue is scanned every other second.
    if (m_CurrentTimer % 2 == 1) {
        if (hub->m_AchievementsConfig.CheckAchievementUnlock() >= 1) {
            Views().ShowRedDot(FunType::ButtonAchievements, true);
            // Production depends on the number of unlocked achievements.
            CalcBuildingsProduce();
        }
    } else if (hub->m_BuffsConfig.CheckBuffUnlock() >= 1) {
        Views().ShowRedDot(FunType::ButtonBuffs, true);
    }
}

bool UserControl::IsStartGame() const { return m_SData && m_SData->IsGameState == GameState::StartGame; }

void UserControl::SetGameState(GameState state) {
    wf::Log::Info("GameState " + (m_SData ? NameOf(m_SData->IsGameState) : std::string()) + " to: " + NameOf(state));
    if (!m_SData) return;
    const GameState previous = m_SData->IsGameState;
    // Stored before the entry action: the action's saves see the new state.
    m_SData->IsGameState = state;
    switch (state) {
        case GameState::StartGame:
            Views().StartBattle();
            Views().InitMonsters();
            break;
        case GameState::StopGame:
            SavePlyaerData(ExitGameType::Empty, "进入魔法阵提升");
            break;
        case GameState::ReStartGame:
            SavePlyaerData(ExitGameType::Empty, "重新启动游戏");
            if (GetEngine()) ToolsManager::LoadScene("Main");
            break;
        case GameState::DelReStartGame:
            // Whatever is still waiting to upload would bring the deleted data back.
            cloud_.BeginDelete(previous);
            m_SavePending = false;
            DelGameData();
            break;
        case GameState::Empty:
        case GameState::End:
            break;
    }
}

void UserControl::SavePlyaerData(ExitGameType exitGameType, const std::string& message) {
    wf::Log::Info("SavePlyaerData:" + message);
    if (!m_SData || cloud_.DataDeleted() || !m_SessionReady) return;
    if (m_SData->IsGameState != GameState::StartGame) {
        // The rebirth's and the offline panel's saves come while the game is
        // elsewhere; they upload on the first tick back in StartGame. An exit
        // save is not kept: its upload would end the application later.
        if (exitGameType == ExitGameType::Empty && m_SData->IsGameState != GameState::DelReStartGame) {
            m_SavePending = true;
            m_SavePendingMessage = message;
        }
        return;
    }
    m_SavePending = false;
    m_SData->LastSavedTimer = GetTime();
    SetPlayerData(ToolsJson::SaveJsonFile2(*m_SData), exitGameType);
}

void UserControl::OnApplicationPause(bool pause) {
    wf::Log::Error(std::string("OnApplicationPause:") + (pause ? "True" : "False"));
    if (!pause) m_ADManager.m_RewardedVideoSdk.LoadRewardAd();
}

void UserControl::SDKCallbackAD(bool flag) {
    // Bound now: a request made while the answer waits gets a video of its own.
    StartRoutine(TimeOut(1, m_ADManager.TakeRequest(), flag));
}

wf::Routine UserControl::TimeOut(float timer, ADRequest request, bool flag) {
    co_await wf::WaitForSeconds(timer);
    m_ADManager.CallbackAD(std::move(request), flag);
}

void UserControl::InstallPlayerData(std::shared_ptr<SavedData> data) {
    m_SData = std::move(data);
    m_SessionReady = false;
    m_SavePending = false;
}

void UserControl::StartSession() {
    if (!m_SData) {
        wf::Log::Error("StartSession: no player state is loaded");
        return;
    }
    InitEffectDataValue();
    m_SmallGameManager = MakeSmallGameManager();
    Calc();
    m_SessionReady = true;
    SetGameState(GameState::Empty);
    if (GetEngine()) ToolsManager::LoadScene("Main");
}

MiniGamePort* UserControl::OwnedMiniGames() const { return m_SmallGameManager ? MiniGames() : nullptr; }

void UserControl::Calc() { effects_.Rebuild(GameConfig::Instance, m_SData.get()); }

void UserControl::SendGet(const std::string& url, void (UserControl::*handler)(bool, const std::string&, int),
                          int value) {
    // Routines end with the controller, so the callback never outlives it.
    SendGet(url, [this, handler](bool ret, const std::string& str, int v) { (this->*handler)(ret, str, v); }, value);
}

// The festival id of the season being played, 0 when none runs.
int UserControl::CurrentFestivalID() const {
    const MiniGamePort* games = OwnedMiniGames();
    return games ? games->PlayingFestivalID() : 0;
}

void UserControl::InitFunDic(FunType type, wf::GameObject* go, bool active) {
    FunInfo& info = m_FunDic[type];
    info.Type = type;
    info.Go = go;
    info.Active = active;
}

FunInfo* UserControl::GetFunDic(FunType type) {
    FunInfo* info = m_FunDic.Find(type);
    if (info == nullptr) wf::Log::Error("type:" + NameOf(type));
    return info;
}
