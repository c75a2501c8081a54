// SavedData: the procedures that walk the catalogues and read the live
// session (clock, login, mini-games): a new player's record (Init), the
// rebuild of a new round (Reset), the repair after every load (CheckData)
// and the festival keep rule of a rebirth (CheckFestival).
// Catalogue walks follow each catalogue's own order, which becomes the order
// of the records (and of the saved text).
#include "core/loop/UserControl.h"
#include "core/net/LoginControl.h"
#include "core/state/SavedData.h"
#include "core/tools/ToolsManager.h"
#include "core/view/MiniGamePort.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

namespace {

constexpr int kRootNode = 7001;
constexpr int kHero = 2000;

// Server seconds now; 0 while no controller holds the clock.
int64_t Now() { return UserControl::Instance ? UserControl::Instance->GetTime() : 0; }

GameConfig* Hub() {
    if (!GameConfig::Instance) wf::Log::Error("SavedData: no GameConfig");
    return GameConfig::Instance;
}

MonsterData NewMonster(int id) {
    MonsterData monster;
    monster.ID = id;
    monster.Idx = 0;
    monster.S = id == kHero ? InfoState::U : InfoState::N;
    return monster;
}

// Calls fn(kind, id) for every achievement of the catalogue, kind by kind.
template <typename Fn>
void ForEachAchievement(const GameConfig& hub, Fn fn) {
    for (const auto& [kind, group] : hub.m_AchievementsConfig.GetAch()) {
        for (const auto& [id, info] : group) fn(kind, id);
    }
}

// Calls fn(id) for every recipe of the catalogue, group by group.
template <typename Fn>
void ForEachRecipe(const GameConfig& hub, Fn fn) {
    for (const auto& [name, group] : hub.m_BuffsConfig.GetBuffInfos()) {
        for (const auto& [id, info] : group) fn(id);
    }
}

constexpr CoinType kCoins[] = {CoinType::GoldenCoin, CoinType::GoldenCoinSum, CoinType::GoldenValentinesDay,
                               CoinType::GoldenBusinessFestival, CoinType::MagicCoinRound};

}  // namespace

void SavedData::Init() {
    Version = wf::Application::Version();
    FirstStartTimer = GameDevilsEyeTimer = Now();
    if (GameConfig* hub = Hub()) {
        ForEachAchievement(*hub, [&](UnlockType kind, int id) { AchievementDatas[kind].Insert(id, AchievementData{}); });
        for (const auto& [id, info] : hub->m_BuildingsConfig.GetBuildingInfos()) {
            BuildingStatisticsDatas.Insert(id, BuildingStatisticsData{});
        }
        for (const auto& [id, info] : hub->m_InheritsConfig.GetInheritInfos()) {
            InheritDatas.Insert(id, InheritData{id == kRootNode ? InfoState::U : InfoState::N});
        }
        for (int idx = 0; idx < hub->ChallengeMaxBoss; ++idx) ChallengeBossDatas.Insert(idx, ChallengeBossData{});
    }
    Reset();
}

void SavedData::Reset() {
    BuildingsProduceSum = 0;
    BuildingsProduceSum2 = 0;
    ChallengeDatas.Reset();
    Coins.clear();
    for (CoinType type : kCoins) Coins.Insert(type, 0);

    MonsterDatas.clear();
    BuildingDatas.clear();
    const wf::OrderedMap<int, BuffData> before = BuffDatas;
    BuffDatas.clear();
    GameConfig* hub = Hub();
    if (!hub) return;

    for (const auto& [id, info] : hub->m_MonstersConfig.GetMonsterInfos()) MonsterDatas.Insert(id, NewMonster(id));
    for (const auto& [id, info] : hub->m_BuildingsConfig.GetBuildingInfos()) BuildingDatas.Insert(id, BuildingData{});

    // Ordinary recipes go back to locked; a bought festival recipe survives
    // while its festival's keep node is bought; a bought 6518 comes back
    // unlocked, to be bought again.
    ForEachRecipe(*hub, [&](int id) {
        const BuffData* old = before.Find(id);
        const bool bought = old && old->S == InfoState::B;
        InfoState state = InfoState::N;
        if (bought) {
            if (CheckFestival(id)) {
                state = InfoState::B;
            } else if (id == 6518) {
                state = InfoState::U;
            }
        }
        BuffDatas.Insert(id, BuffData{state});
    });

    // Reached but unclaimed achievements must be reached again; claimed ones stay.
    ForEachAchievement(*hub, [&](UnlockType kind, int id) {
        auto* group = AchievementDatas.Find(kind);
        AchievementData* record = group ? group->Find(id) : nullptr;
        if (record && record->S == InfoState::U) record->S = InfoState::N;
    });
}

void SavedData::CheckData() {
    if (LoginControl* login = LoginControl::Instance) {
        OpenID = login->OpenID;
        UserName = login->UserName;
    }
    GameConfig* hub = Hub();
    if (hub) {
        for (const auto& [id, info] : hub->m_InheritsConfig.GetInheritInfos()) InheritDatas.TryAdd(id, InheritData{});
        hub->m_InheritsConfig.CheckInheritUlocked();
        ForEachAchievement(*hub, [&](UnlockType kind, int id) { AchievementDatas[kind].TryAdd(id, AchievementData{}); });

        // A text saved before a catalogue grew, or lacking a whole map, gains
        // the records of the rows it does not have yet, in their starting
        // state; records it has are never changed.
        for (CoinType type : kCoins) Coins.TryAdd(type, 0);
        for (const auto& [id, info] : hub->m_BuildingsConfig.GetBuildingInfos()) {
            BuildingStatisticsDatas.TryAdd(id, BuildingStatisticsData{});
            BuildingDatas.TryAdd(id, BuildingData{});
        }
        for (const auto& [id, info] : hub->m_MonstersConfig.GetMonsterInfos()) {
            MonsterDatas.TryAdd(id, NewMonster(id));
            CharacterDatas.TryAdd(id, CharacterData{});
        }
        ForEachRecipe(*hub, [&](int id) { BuffDatas.TryAdd(id, BuffData{}); });
        for (int idx = 0; idx < hub->ChallengeMaxBoss; ++idx) ChallengeBossDatas.TryAdd(idx, ChallengeBossData{});
    }

    if (Chests.empty()) {
        for (int grade = 1; grade <= 5; ++grade) Chests.Insert(grade, Chest{});
    }
    const int now = Now();
    if (ChestDatas.empty()) {
        for (int slot = 0; slot < 3; ++slot) ChestDatas.Insert(slot, ChestData{3 + slot, static_cast<double>(now), ChestType::Free});
        for (int slot = 3; slot < 7; ++slot) ChestDatas.Insert(slot, ChestData{});
    }
    LastStartTimer = now;
    if (SettingsLanguage == -1) SettingsLanguage = ToolsManager::GetCurrentGameLanguage();
}

bool SavedData::CheckFestival(int id) const {
    const MiniGamePort* games = UserControl::Instance ? MiniGames() : nullptr;
    if (!games) {
        wf::Log::Error("CheckFestival: no SmallGameManager");
        return false;
    }
    const int keepNode = games->FestivalKeepNode(id);
    if (keepNode == 0) return false;
    // Refused inside their own sets: 6518 (Easter), 6225 and 6226 (news).
    if (id == 6518 || id == 6225 || id == 6226) return false;
    const InheritData* node = InheritDatas.Find(keepNode);
    return node && node->S == InfoState::B;
}
