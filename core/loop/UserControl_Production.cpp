// The production calculation of UserControl: a stepped run that computes one
// producing building per step and waits 0.01 s after each, then writes the two
// sums and refreshes the attackers. The arithmetic is BuildingsProduce.
//
// Runs may overlap (every purchase starts one); the newest supersedes the
// older ones, which stop at their next step, so the totals left are those of
// the run started last. A run holds no reference into the player's maps
// across a wait: a rebirth refills them and a load replaces the whole state.
#include "core/loop/BuildingsProduce.h"
#include "core/loop/UserControl.h"
#include "engine/Log.h"
#include "minigames/SmallGameManager.h"
#include "panels/MonstersView.h"
#include "panels/UIControl.h"
#include "tables/GameConfig.h"

namespace {

// The player's state as the production arithmetic reads it.
class UserControlProduceQueries : public ProduceQueries {
public:
    explicit UserControlProduceQueries(UserControl& control) : u_(control) {}
    double GetEffectDataValue(EffectType type) const override { return u_.GetEffectDataValue(type); }
    bool CheckBuffBuy(int buffID) const override { return u_.CheckBuffBuy(buffID); }
    bool CheckInheritBuy(int inheritID) const override { return u_.CheckInheritBuy(inheritID); }
    int GetAchievementDatasUlockCount() const override { return u_.GetAchievementDatasUlockCount(); }
    int64_t GetBuildingLevelSum() const override { return u_.GetBuildingLevelSum(); }
    int GetBuildingLevelMiner() const override { return u_.GetBuildingLevelMiner(); }
    int GetBuildingsMinLevel() const override { return u_.GetBuildingsMinLevel(0); }
    int GetBuildingsByCandle() const override { return u_.GetBuildingsByCandle(); }
    int GetBuildingLevel(int id) const override {
        const BuildingData* record = u_.m_SData ? u_.m_SData->BuildingDatas.Find(id) : nullptr;
        return record ? record->L : 0;
    }

private:
    UserControl& u_;
};

bool IsDebug() { return GameConfig::Instance != nullptr && GameConfig::Instance->IsDebug; }

}  // namespace

void UserControl::CalcBuildingsProduce() {
    wf::Log::Info("CalcBuildingsProduce");
    StartRoutine(Calcbuildings(0.01f));
}

wf::Routine UserControl::TimeroutCalcBuildingsProduce(float timerout) {
    co_await wf::WaitForSeconds(timerout);
    StartRoutine(Calcbuildings(0.01f));
}

ProduceRunFactors UserControl::StartCalcBuildings() {
    ProduceRunSources sources;
    sources.magicCoinHistory = m_SData->MagicCoinHistory;
    if (m_SmallGameManager) {
        sources.doubleAttPro = m_SmallGameManager->MinDoubleAtt.GetPro();
        sources.goldSwitchPro = m_SmallGameManager->GoldSwitch.GetPro();
    }
    sources.cumulativeConsumption = m_UData.CumulativeConsumption;
    return StartProduceRun(UserControlProduceQueries(*this), GameConfig::Instance->m_OthersConfig.GetCandleBuffs(),
                           sources);
}

bool UserControl::CalcBuildingsStep(size_t i, const ProduceRunFactors& run, double& buildingsProduceSum,
                                    BuildingProduce& produce) {
    auto& dic = m_SData->BuildingDatas;
    const int id = dic.KeyAt(i);
    const BuildingInfo* row = GameConfig::Instance->m_BuildingsConfig.GetBuildingInfosByID(id);
    const BuildingStatisticsData* quality = m_SData->BuildingStatisticsDatas.Find(id);
    if (quality == nullptr) wf::Log::Error("BuildingStatisticsDatas:" + std::to_string(id));
    const int level = dic.ValueAt(i).L;
    if (row == nullptr || quality == nullptr || level <= 0) return false;
    produce = CalcBuildingProduce(run, *row, level, *quality, UserControlProduceQueries(*this));
    // The arithmetic may have logged; the record is found again by position.
    m_SData->BuildingDatas.ValueAt(i).CO = produce.CO;
    buildingsProduceSum += produce.CO;
    return true;
}

void UserControl::EndCalcBuildings(double buildingsProduceSum) {
    SavedData& data = *m_SData;
    data.BuildingsProduceSum = BuildingsProduceSumOf(buildingsProduceSum);
    data.BuildingsProduceSum2 = 0;
    const MonstersConfig& monsters = GameConfig::Instance->m_MonstersConfig;
    const double e27 = GetEffectDataValue(EffectType::MonsterOneProduce);
    const double e14 = GetEffectDataValue(EffectType::MonsterProduce);
    const double e15 = GetEffectDataValue(EffectType::MonsterTotalProducePro);
    const CharacterData noEquipment;
    for (auto& [id, monster] : data.MonsterDatas) {
        if (monster.S != InfoState::U) continue;
        monsters.GetAttackPower(monster, data.BuildingsProduceSum, e27, e14, e15);
        const CharacterData* equipment = GetCharacterDatasByID(id);
        data.BuildingsProduceSum2 += monsters.GetAttSum(monster, equipment ? *equipment : noEquipment,
                                                        SkillAttType::NormalAttack, false,
                                                        CheckInheritBuy(MonsterFormulas::ColourNode(id)));
    }
    if (MonstersView* view = UIControl::Find<MonstersView>(ViewType::MonstersView)) {
        view->ChangeAtt();
        view->UPAtt();
    }
}

wf::Routine UserControl::Calcbuildings(float timerout) {
    const uint64_t run = ++m_CalcBuildingsRun;
    // Held only to notice a replaced state (and so that its address is not reused meanwhile).
    const std::shared_ptr<SavedData> state = m_SData;
    // A run stops when a newer run has started or the player state was replaced.
    const auto current = [this, run, &state] { return run == m_CalcBuildingsRun && m_SData == state; };
    if (state == nullptr) co_return;
    const ProduceRunFactors factors = StartCalcBuildings();
    double buildingsProduceSum = 0;
    BuildingProduce produce;
    for (size_t i = 0; i < m_SData->BuildingDatas.size(); ++i) {
        if (!CalcBuildingsStep(i, factors, buildingsProduceSum, produce)) continue;
        const int id = m_SData->BuildingDatas.KeyAt(i);
        co_await wf::WaitForSeconds(timerout);
        if (!current()) co_return;
        if (IsDebug()) wf::Log::Error(BuildingProduceDebugLine(id, produce, factors, buildingsProduceSum));
    }
    EndCalcBuildings(buildingsProduceSum);
}
