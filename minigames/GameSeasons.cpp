/*
 * Runs the seasons' rules: which one is current, when its recipes unlock and how a level chain is
 * bought. GameSeason in the player state is the one shared switch, and IsOpen looks it up in the
 * registry that GameChristmas fills in its constructor, so an id without a record counts as
 * closed. Drop seasons roll a chance and hand over to SeasonRules::DropOne, while counter seasons
 * compare a total with amounts by list position. Player data is reached through Control(), which
 * has to be tested before use.
 */
#include "minigames/GameSeasons.h"

#include <string>
#include <vector>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "minigames/SmallGameManager.h"
#include "tables/GameConfig.h"

namespace {

// Null also when the singleton exists but has no player data yet, so one test lets callers use
// m_SData. It does not vouch for m_SmallGameManager, which CurrentFestival tests itself.
UserControl* Control() {
    UserControl* control = UserControl::Instance;
    return control && control->m_SData ? control : nullptr;
}

// A coin type without an entry counts as 0, so no gold threshold is reached by it.
double CoinsOf(CoinType type) {
    UserControl* control = Control();
    const double* coins = control ? control->m_SData->Coins.Find(type) : nullptr;
    return coins ? *coins : 0;
}

// Gold thresholds of the two counter seasons: 5e4, 5e7 ... 5e22 by position.
const double kGoldThresholds[] = {5e4, 5e7, 5e10, 5e13, 5e16, std::stod("50000000000000000000"),
                                  std::stod("50000000000000000000000")};

}  // namespace

// ---- Rules every season shares ------------------------------------------------

const Festival* SeasonRules::CurrentFestival() {
    UserControl* control = Control();
    if (!control || !control->m_SmallGameManager) return nullptr;
    return control->m_SmallGameManager->Christmas.GetFestivalByID();
}

// Compares with the registry record rather than with GameSeason itself, so a season needs a
// registry row before it can ever be open.
bool SeasonRules::IsCurrent(int gameID) {
    const Festival* festival = CurrentFestival();
    return festival && festival->FestivalID == gameID;
}

void SeasonRules::Open(int gameID, double price) {
    UserControl* control = Control();
    if (!control) return;
    control->BuySeason(gameID, price);
    // Comes after BuySeason so that production is worked out from the season then in force.
    control->CalcBuildingsProduce();
}

void SeasonRules::Close() {
    UserControl* control = Control();
    if (!control) return;
    // 0 is no registry key, so CurrentFestival finds nothing and IsOpen turns false for every
    // season.
    control->m_SData->GameSeason = 0;
    control->CalcBuildingsProduce();
}

// Gathers the locked recipes before picking, so a successful roll is not wasted on one already
// unlocked while others are still locked.
bool SeasonRules::DropOne(const UpgradeList& list, bool log) {
    UserControl* control = Control();
    if (!control) return false;
    std::vector<int> locked;
    for (const auto& [id, type] : list) {
        if (control->CheckBuffNotUnlocked(id)) locked.push_back(id);
    }
    // An empty list has to leave here, because the pick below would have no valid index.
    if (locked.empty()) return false;
    if (log) wf::Log::Info("CheckBuff");
    // The upper bound is exclusive: with three locked recipes the index is 0, 1 or 2.
    const int idx = ToolsManager::GetRandom(0, static_cast<int>(locked.size()));
    control->FunctionUnlockedBuff(locked[static_cast<size_t>(idx)]);
    return true;
}

// A chance of 20 accepts the rolls 0 to 19; 0 or less never succeeds and 100 or more always does.
bool SeasonRules::RollBelow(int chance) { return ToolsManager::GetRandom(0, 100) < chance; }

int SeasonRules::DebugSeason() { return wf::Settings::Shared().GetInt(kDebugSeasonKey, 0); }

void SeasonRules::Force(int gameID) {
    if (UserControl* control = Control()) control->m_SData->GameSeason = gameID;
}

// ---- Level chains ---------------------------------------------------------------

int TwoListSeason::GetUpgrade1NotBuy() const {
    // 0 doubles as the answer without player data, so callers can't read it as proof that the
    // chain is complete.
    UserControl* control = Control();
    if (!control) return 0;
    for (const auto& [id, type] : m_Upgrade1) {
        if (!control->CheckBuffBuy(id)) return id;
    }
    return 0;
}

int TwoListSeason::GetUpgrade1Buy() const {
    UserControl* control = Control();
    if (!control) return 0;
    // Counts over the whole list without stopping at a gap, so the result equals the next recipe's
    // position only if the chain was bought in order.
    int bought = 0;
    for (const auto& [id, type] : m_Upgrade1) {
        if (control->CheckBuffBuy(id)) ++bought;
    }
    return bought;
}

bool TwoListSeason::LevelUpChain(bool produce) {
    UserControl* control = Control();
    const int id = GetUpgrade1NotBuy();
    if (!control || id == 0) return false;
    BuffData* record = control->GetBuffDatasByID(id);
    if (!record) return false;
    // Kept for the rollback after a failed purchase.
    const InfoState before = record->GetState();
    // Only state N is raised to U; a recipe in another state keeps it and is merely logged, so the
    // purchase starts from where it stands.
    if (before != InfoState::N) {
        wf::Log::Info("data:" + std::to_string(id) + "," + NameOf(before));
    } else {
        record->SetState(id, InfoState::U);
    }
    if (!control->BuyBuff(id, true)) {
        // Back to where it was: a recipe already unlocked stays unlocked.
        BuffData* again = control->GetBuffDatasByID(id);
        // Uses a fresh lookup, so the rollback does not depend on the pointer taken before BuyBuff
        // ran.
        if (again && again->GetState() != before) again->SetState(id, before);
        return false;
    }
    // Raised only after a successful purchase; an open UpgradeInfoView redraws on it.
    wf::EventBus::Shared().Publish("BuffsStateBuy");
    if (produce) control->CalcBuildingsProduce();
    return true;
}

// ---- The registry -------------------------------------------------------------

namespace {

struct RegistryRow {
    int festivalID;
    int inheritID;
    // Ends up in Festival::Data: with 0.95 a waiting time of 100 becomes 95.
    double data;
};

// In filing order.
constexpr RegistryRow kRegistry[] = {
    {9003, 7107, 0.98},   {9006, 7108, 0.98},   {9004, 7106, 0.98},   {9005, 7109, 0.95},   {9007, 7110, 0.95},
    {10006, 7155, 0.95},  {10007, 7156, 0.95},  {10008, 7188, 0.95},  {10009, 7210, 0.95},  {10010, 7212, 0.95},
    {10011, 7244, 0.95},  {10012, 7249, 0.95},  {10013, 7254, 0.95},  {10016, 7259, 0.95},  {10017, 7268, 0.95},
    {10018, 7271, 0.95},  {10019, 7274, 0.95},  {10020, 7278, 0.95},  {10021, 7281, 0.95},  {10022, 7284, 0.95},
    {10023, 7287, 0.95},  {10024, 7289, 0.95},  {10025, 7292, 0.95},  {10026, 7295, 0.95},  {10027, 7298, 0.95},
    {10028, 7302, 0.95},  {10029, 7306, 0.95},  {10030, 7309, 0.95},  {10031, 7316, 0.95},  {10032, 7319, 0.95},
};

}  // namespace

// The first range is the level chain, the second the drop list. The registry is filled here once,
// so icons are found only if GameConfig already exists at construction.
GameChristmas::GameChristmas(int ID, int tagetID) : Season(ID, tagetID, {{6402, 6416}}, {{6417, 6423}}) {
    int idx = 0;
    for (const RegistryRow& row : kRegistry) InitFestival(row.festivalID, row.inheritID, idx++, row.data);
}

void GameChristmas::InitFestival(int festivalID, int inheritID, int /*idx*/, double data) {
    Festival festival;
    if (GameConfig::Instance) {
        if (const std::string* icon = GameConfig::Instance->m_IconConfig.GetIconsByKey(std::to_string(festivalID))) {
            festival.Icon = *icon;
        }
    }
    festival.Data = data;
    festival.FestivalID = festivalID;
    festival.InheritID = inheritID;
    // Filed even when no icon was found, since IsOpen depends on the record and not on its
    // picture.
    m_Festivals.Insert(festivalID, festival);
}

const Festival* GameChristmas::GetFestivalByID() const {
    UserControl* control = Control();
    return control ? m_Festivals.Find(control->m_SData->GameSeason) : nullptr;
}

// ---- Drops ----------------------------------------------------------------------

bool GameChristmas::CheckBuff() {
    // The season is tested first, so no roll is made while it is closed. With node 7107 the limit
    // is 25 and the rolls 0 to 24 win.
    if (!IsOpen() || !SeasonRules::RollBelow(20 + GetInheritPro())) return false;
    return SeasonRules::DropOne(m_Upgrade2);
}

int GameChristmas::GetInheritPro() const { return CheckNodeBought(7107) ? 5 : 0; }

bool GameEaster::CheckBuff() {
    if (!IsOpen() || !SeasonRules::RollBelow(GetInheritPro())) return false;
    return SeasonRules::DropOne(m_Upgrade);
}

int GameEaster::GetInheritPro() const {
    // The 5 stands in while no configuration is loaded. From a base of 5, all three bonuses
    // together give 35 percent.
    int pro = GameConfig::Instance ? GameConfig::Instance->EasterPro : 5;
    UserControl* control = Control();
    if (!control) return pro;
    if (control->CheckInheritBuy(7106)) pro += 10;
    if (control->CheckBuffBuy(6410)) pro += 10;
    if (control->CheckBuffBuy(6517)) pro += 10;
    return pro;
}

bool GameHalloween::CheckBuff() {
    if (!IsOpen()) return false;
    // Rolls a float because the chance can be below one percent: an integer roll below 0.5 would
    // win on 0 and so give 1 percent.
    if (!(ToolsManager::GetRandom(0.0f, 100.0f) < GetInheritPro())) return false;
    return SeasonRules::DropOne(m_Upgrade);
}

float GameHalloween::GetInheritPro() const {
    const float pro = GameConfig::Instance ? GameConfig::Instance->HalloweenPro : 0.5f;
    // The node multiplies the chance instead of adding points: 0.5 becomes 0.55 percent.
    return CheckNodeBought(7108) ? pro * 1.1f : pro;
}

bool GameChildrenDay::CheckBuff() {
    // The bound is inclusive: 0 to 9 are ten of the hundred possible rolls.
    if (!IsOpen() || !(ToolsManager::GetRandom(0, 100) <= 9)) return false;
    return SeasonRules::DropOne(m_Upgrade);
}

bool GameDuanFestival::CheckBuff() {
    // 0 to 4 win, five rolls of a hundred.
    if (!IsOpen() || !(ToolsManager::GetRandom(0, 100) <= 4)) return false;
    return SeasonRules::DropOne(m_Upgrade);
}

bool GameWorldHealthDay::CheckBuff() {
    // Only a roll of exactly 0 goes on to the drop.
    if (!IsOpen() || ToolsManager::GetRandom(0, 100) != 0) return false;
    return SeasonRules::DropOne(m_Upgrade2, true);
}

bool GameNationalDay::CheckBuff() {
    if (!IsOpen() || !SeasonRules::RollBelow(20)) return false;
    return SeasonRules::DropOne(m_Upgrade2);
}

bool GamePumpkinCake::CheckBuff() {
    if (!IsOpen() || !(ToolsManager::GetRandom(0, 100) <= 9)) return false;
    return SeasonRules::DropOne(m_Upgrade);
}

// ---- Thresholds -----------------------------------------------------------------

void GameValentinesDay::Update() {
    UserControl* control = Control();
    // Needs node 7105 as well as the running season; without it the counter unlocks nothing.
    if (!control || !control->CheckInheritBuy(7105) || !IsOpen()) return;
    int k = 0;
    for (const auto& [id, type] : m_Upgrade) {
        if (control->CheckBuffNotUnlocked(id)) CheckBuff(k);
        // Advances for unlocked recipes too, because k is the position that selects the threshold.
        ++k;
    }
}

bool GameValentinesDay::CheckBuff(int idx) {
    UserControl* control = Control();
    // The index is checked against the recipe list, not the threshold table, so lengthening the
    // list calls for as many thresholds.
    if (!control || idx < 0 || static_cast<size_t>(idx) >= m_Upgrade.size()) return true;
    // Position 2, for example, needs 5e10 gold.
    if (CoinsOf(CoinType::GoldenValentinesDay) >= kGoldThresholds[idx]) {
        control->FunctionUnlockedBuff(m_Upgrade.KeyAt(static_cast<size_t>(idx)));
    }
    return true;
}

double GameValentinesDay::GetInheritPro(int buffID) const {
    return m_Upgrade.Contains(buffID) && CheckNodeBought(7109) ? 1.5 : 0;
}

void GameBusinessFestival::Update() {
    UserControl* control = Control();
    if (!control || !control->CheckInheritBuy(7105) || !IsOpen()) return;
    const double spent = CoinsOf(CoinType::GoldenBusinessFestival);
    int k = 0;
    for (const auto& [id, type] : m_Upgrade) {
        // Shares the table by position, so this list must not grow longer than kGoldThresholds
        // either.
        if (spent >= kGoldThresholds[k] && control->CheckBuffNotUnlocked(id)) control->FunctionUnlockedBuff(id);
        ++k;
    }
}

bool GameLaborDay::CheckBuff() {
    UserControl* control = Control();
    if (!control || !IsOpen()) return false;
    const int sum = control->GetBuildingLevelSum();
    int k = 0;
    for (const auto& [id, type] : m_Upgrade) {
        // The amounts rise with k, so the first miss ends the search: a level sum of 6500 passes
        // 4000, 5000 and 6000 and stops at 7000.
        if (sum < 4000 + 1000 * k) break;
        control->FunctionUnlockedBuff(id);
        ++k;
    }
    // True says that the season is running, even if no recipe was reached.
    return true;
}
