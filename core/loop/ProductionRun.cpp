/*
 * Recalculates the output of the player's buildings in a routine that pauses after each producing
 * building, then derives the attackers' power from the total. Calcbuildings gathers the run's
 * factors once, steps through the buildings while adding up their output, and writes the totals
 * only at the end. A run counter and the identity of the player state decide whether a resumed run
 * may go on. Until a run finishes, the individual building figures can therefore be newer than the
 * stored sums.
 */
#include "core/loop/ProductionRun.h"

#include "core/loop/EffectTable.h"
#include "core/loop/PlayerRecords.h"
#include "core/state/SavedData.h"
#include "core/state/UserInfo.h"
#include "core/view/MiniGamePort.h"
#include "core/view/ViewPort.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

// These forwards let the production formulas query the player through one object: effect values
// come from the effect table, everything else from the records.
double ProductionRun::Queries::GetEffectDataValue(EffectType type) const { return effects_.Get(type); }
bool ProductionRun::Queries::CheckBuffBuy(int buffID) const { return records_.CheckBuffBuy(buffID); }
bool ProductionRun::Queries::CheckInheritBuy(int inheritID) const { return records_.CheckInheritBuy(inheritID); }
int ProductionRun::Queries::GetAchievementDatasUlockCount() const { return records_.GetAchievementDatasUlockCount(); }
// The sum was already clamped to the int range by PlayerRecords; the wider return type does not
// restore a larger total.
int64_t ProductionRun::Queries::GetBuildingLevelSum() const { return records_.GetBuildingLevelSum(); }
int ProductionRun::Queries::GetBuildingLevelMiner() const { return records_.GetBuildingLevelMiner(); }
int ProductionRun::Queries::GetBuildingsMinLevel() const { return records_.GetBuildingsMinLevel(); }
int ProductionRun::Queries::GetBuildingsByCandle() const { return records_.GetBuildingsByCandle(); }
int ProductionRun::Queries::GetBuildingLevel(int id) const { return records_.GetBuildingLevel(id); }

ProductionRun::ProductionRun(wf::Component& owner, const std::shared_ptr<SavedData>& data, PlayerRecords& records,
                             const EffectTable& effects, const UserInfo& account,
                             const std::unique_ptr<SmallGameManager>& smallGames, GameConfig* const& hub)
    : owner_(owner), data_(data), records_(records), effects_(effects), account_(account), smallGames_(smallGames),
      hub_(hub), queries_(records, effects) {}

// Only starts the routine. The totals are written when the run ends, so a caller must not count on
// them right after this returns.
void ProductionRun::CalcBuildingsProduce() {
    wf::Log::Info("CalcBuildingsProduce");
    owner_.StartRoutine(Calcbuildings(0.01f));
}

wf::Routine ProductionRun::TimeroutCalcBuildingsProduce(float timerout) {
    co_await wf::WaitForSeconds(timerout);
    // The new run takes its number only now, after the delay, so a run already under way is not
    // stopped while this one waits.
    owner_.StartRoutine(Calcbuildings(0.01f));
}

// Needs a loaded state, which Calcbuildings checks first. Without mini games the two boost fields
// keep the defaults of ProduceRunSources.
ProduceRunFactors ProductionRun::StartCalcBuildings() {
    ProduceRunSources sources;
    sources.magicCoinHistory = data_->MagicCoinHistory;
    MiniGamePort* games = smallGames_ ? MiniGames() : nullptr;
    if (games) {
        sources.doubleAttPro = games->DoubleAttPro();
        sources.goldSwitchPro = games->GoldSwitchPro();
    }
    sources.cumulativeConsumption = account_.CumulativeConsumption;
    return StartProduceRun(queries_, hub_->m_OthersConfig.GetCandleBuffs(), sources);
}

// Returns false for a building that has no catalogue row, no quality record or no level; the sum,
// produce and the stored CO then stay as they were.
bool ProductionRun::CalcBuildingsStep(size_t i, const ProduceRunFactors& run, double& buildingsProduceSum,
                                      BuildingProduce& produce) {
    auto& dic = data_->BuildingDatas;
    const int id = dic.KeyAt(i);
    const BuildingInfo* row = hub_->m_BuildingsConfig.GetBuildingInfosByID(id);
    const BuildingStatisticsData* quality = data_->BuildingStatisticsDatas.Find(id);
    if (quality == nullptr) wf::Log::Error("BuildingStatisticsDatas:" + std::to_string(id));
    const int level = dic.ValueAt(i).L;
    if (row == nullptr || quality == nullptr || level <= 0) return false;
    produce = CalcBuildingProduce(run, *row, level, *quality, queries_);
    // The arithmetic may have logged; the record is found again by position.
    data_->BuildingDatas.ValueAt(i).CO = produce.CO;
    buildingsProduceSum += produce.CO;
    return true;
}

void ProductionRun::EndCalcBuildings(double buildingsProduceSum) {
    SavedData& data = *data_;
    // Must be set before the loop below, because each attacker's power is calculated from this new
    // sum.
    data.BuildingsProduceSum = BuildingsProduceSumOf(buildingsProduceSum);
    data.BuildingsProduceSum2 = 0;
    const MonstersConfig& monsters = hub_->m_MonstersConfig;
    // The three effect values are read once, so all attackers in this pass are calculated from the
    // same figures.
    const double e27 = effects_.Get(EffectType::MonsterOneProduce);
    const double e14 = effects_.Get(EffectType::MonsterProduce);
    const double e15 = effects_.Get(EffectType::MonsterTotalProducePro);
    const CharacterData noEquipment;
    for (auto& [id, monster] : data.MonsterDatas) {
        // Attackers in any state but U keep their old power and add nothing to the second sum.
        if (monster.S != InfoState::U) continue;
        monsters.GetAttackPower(monster, data.BuildingsProduceSum, e27, e14, e15);
        const CharacterData* equipment = records_.GetCharacterDatasByID(id);
        data.BuildingsProduceSum2 += monsters.GetAttSum(monster, equipment ? *equipment : noEquipment,
                                                        SkillAttType::NormalAttack, false,
                                                        records_.CheckInheritBuy(MonsterFormulas::ColourNode(id)));
    }
    // Announced last, when both sums and the attackers' power are in place.
    Views().ChangeAttack();
}

wf::Routine ProductionRun::Calcbuildings(float timerout) {
    // Taking a number retires older runs: if run 4 is waiting when run 5 starts, run 4 wakes, sees
    // 5 and ends without writing totals. The building figures it had already stored remain.
    const uint64_t run = ++run_;
    // Held only to notice a replaced state (and so that its address is not reused meanwhile).
    const std::shared_ptr<SavedData> state = data_;
    // A run stops when a newer run has started or the player state was replaced.
    const auto current = [this, run, &state] { return run == run_ && data_ == state; };
    if (state == nullptr) co_return;
    // Fixed for the whole run, although the steps still read queries_ live; a change that affects
    // these factors needs a new run.
    const ProduceRunFactors factors = StartCalcBuildings();
    double buildingsProduceSum = 0;
    BuildingProduce produce;
    for (size_t i = 0; i < data_->BuildingDatas.size(); ++i) {
        // Skipped buildings cost no wait: with 3 producing buildings out of 10, a run pauses three
        // times.
        if (!CalcBuildingsStep(i, factors, buildingsProduceSum, produce)) continue;
        const int id = data_->BuildingDatas.KeyAt(i);
        co_await wf::WaitForSeconds(timerout);
        // Has to come straight after the wait, before data_ is used again, since the state may
        // have been replaced in the meantime.
        if (!current()) co_return;
        if (hub_ != nullptr && hub_->IsDebug) {
            wf::Log::Error(BuildingProduceDebugLine(id, produce, factors, buildingsProduceSum));
        }
    }
    // Reached only by a run that was not superseded. With no producing buildings it still runs and
    // passes on a sum of 0.
    EndCalcBuildings(buildingsProduceSum);
}
