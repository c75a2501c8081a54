// MonstersConfig's rules on the live player: the current level, the boss's
// gold with the boosts, and the attackers' power with the effect table.
#include <string>

#include "core/loop/PlayerState.h"
#include "core/loop/UserControl.h"
#include "core/view/MiniGamePort.h"
#include "engine/Log.h"
#include "tables/monsters/MonstersConfig.h"

namespace {

// Both ends are inclusive, so the range holds seven ids. GetEqCoinPro uses id - 2000 as its array
// index, which puts 2006 in slot 6.
constexpr int kFirstAttacker = 2000;
constexpr int kLastAttacker = 2006;

// Unlike PlayerState, this accepts a controller that has no player loaded; callers that need the
// records must check both.
UserControl* Control() {
    if (UserControl::Instance == nullptr) wf::Log::Error("UserControl");
    return UserControl::Instance;
}

// Level 1 stands in while no player is loaded, so the boss formulas still get a level to work
// with.
int CurrentLevel() {
    const SavedData* state = PlayerState();
    return state ? state->ChallengeDatas.L : 1;
}

}  // namespace

bool MonstersConfig::CheckBoss() const { return MonsterFormulas::CheckBoss(CurrentLevel()); }

double MonstersConfig::GetBossHp() const { return MonsterFormulas::GetBossHp(CurrentLevel()); }

double MonstersConfig::GetEqCoinPro() const {
    // Value-initialised, so an attacker without a record, or each of them when no state is loaded,
    // enters the formula with zero levels.
    EqCoinLevels levels[kLastAttacker - kFirstAttacker + 1] = {};
    if (const SavedData* state = PlayerState()) {
        for (int id = kFirstAttacker; id <= kLastAttacker; ++id) {
            if (const CharacterData* eq = state->CharacterDatas.Find(id)) {
                levels[id - kFirstAttacker] = {eq->L2, eq->L3};
            } else {
                wf::Log::Error("CharacterDatas:" + std::to_string(id));
            }
        }
    }
    return MonsterFormulas::GetEqCoinPro(levels);
}

// A boss without a record, like a missing player state, counts as 0 and still goes through
// GetBossNumProOfCount.
double MonstersConfig::GetBossNumPro(int boss_idx) const {
    int count = 0;
    if (const SavedData* state = PlayerState()) {
        if (const ChallengeBossData* record = state->ChallengeBossDatas.Find(boss_idx)) {
            count = record->Num;
        } else {
            wf::Log::Error("ChallengeBossDatas:" + std::to_string(boss_idx));
        }
    }
    return GetBossNumProOfCount(count);
}

double MonstersConfig::BossCoins(int boss_idx) const {
    const double hp = GetBossHp();
    const double e = GetEqCoinPro();
    // The boosts stay at 1 unless the mini games can be reached. A missing controller is logged by
    // Control, so the error below is kept for a controller without mini games.
    double candyBar = 1, shiningVeil = 1, doubleSpeed = 1;
    UserControl* control = Control();
    MiniGamePort* games = control != nullptr ? MiniGames() : nullptr;
    if (games != nullptr) {
        candyBar = games->CandyBarPro();
        shiningVeil = games->ShiningVeilPro();
        doubleSpeed = games->DoubleSpeedPro();
    } else if (control != nullptr) {
        wf::Log::Error("m_SmallGameManager");
    }
    const double n = GetBossNumPro(boss_idx);
    return MonsterFormulas::GetBossCoins(hp, e, candyBar, shiningVeil, doubleSpeed, n, CheckBoss());
}

// Computes the reward in either case and credits it only when flag is set, so passing false gives
// a preview. The returned amount is the one before the store's flooring.
double MonstersConfig::GetBossCoins(int boss_idx, bool flag) {
    const double coins = BossCoins(boss_idx);
    // The gold store refuses (and logs) a credit that floored to 0.
    UserControl* control = Control();
    if (flag && control != nullptr) control->SetCoins(CoinType::GoldenCoin, coins, false);
    return coins;
}

// Supplies the overload with the live challenge record and whether node 7209 is bought; without a
// player nothing changes.
void MonstersConfig::SetL(GameStateType type) const {
    UserControl* control = Control();
    SavedData* state = PlayerState();
    if (control == nullptr || state == nullptr) return;
    SetL(state->ChallengeDatas, type, control->CheckInheritBuy(7209));
}

// Collects the inputs for the overload that does the arithmetic. BuildingsProduceSum is the total
// of the last finished production run, so the power is only as fresh as that run. Without a
// player, data is left untouched.
void MonstersConfig::GetAttackPower(MonsterData& data) const {
    UserControl* control = Control();
    const SavedData* state = PlayerState();
    if (control == nullptr || state == nullptr) return;
    GetAttackPower(data, state->BuildingsProduceSum, control->GetEffectDataValue(EffectType::MonsterOneProduce),
                   control->GetEffectDataValue(EffectType::MonsterProduce),
                   control->GetEffectDataValue(EffectType::MonsterTotalProducePro));
}

double MonstersConfig::GetAttSum(const MonsterData& data, SkillAttType type, bool isDouble) const {
    UserControl* control = Control();
    if (control == nullptr) return 0;
    const CharacterData* eq = control->GetCharacterDatasByID(data.ID);
    const bool colour = control->CheckInheritBuy(MonsterFormulas::ColourNode(data.ID));
    // An attacker without an equipment record is calculated with a default-constructed one instead
    // of being refused.
    return GetAttSum(data, eq != nullptr ? *eq : CharacterData{}, type, isDouble, colour);
}

int MonstersConfig::AttRange(int id) const {
    UserControl* control = Control();
    const MonsterData* data = control != nullptr ? control->GetMonsterDataByID(id) : nullptr;
    // An unknown attacker is ranged as if its normal attack were 0.
    return MonsterFormulas::AttRange(data != nullptr ? GetAttSum(*data, SkillAttType::NormalAttack, false) : 0);
}
