// ProductionRun: the production calculation of the running game: a stepped
// run that computes one producing building per step and waits after each,
// then writes the two sums and refreshes the attackers. The arithmetic is
// BuildingsProduce; this class holds the stepping and what it reads.
//
// Runs may overlap (every purchase starts one); the newest supersedes the
// older ones, which stop at their next step, so the totals left are those of
// the run started last. A run holds no reference into the player's maps
// across a wait: a rebirth refills them and a load replaces the whole state.
#pragma once

#include <cstdint>
#include <memory>

#include "core/loop/BuildingsProduce.h"
#include "engine/Routine.h"

namespace wf {
class Component;
}
class EffectTable;
class GameConfig;
class PlayerRecords;
class SavedData;
class SmallGameManager;
class UserInfo;

class ProductionRun {
public:
    ProductionRun(wf::Component& owner, const std::shared_ptr<SavedData>& data, PlayerRecords& records,
                  const EffectTable& effects, const UserInfo& account,
                  const std::unique_ptr<SmallGameManager>& smallGames, GameConfig* const& hub);

    // Starts a new run (its first step runs within the call).
    void CalcBuildingsProduce();
    // One run: a producing building per step, `timerout` seconds after each.
    wf::Routine Calcbuildings(float timerout);
    // Waits `timerout` seconds, then starts a run.
    wf::Routine TimeroutCalcBuildingsProduce(float timerout);

    // The parts of a run, without its waits. A step computes the building at
    // position i of the building records and adds its production to the sum;
    // false when the building does not produce (no row, no quality record, level 0).
    ProduceRunFactors StartCalcBuildings();
    bool CalcBuildingsStep(size_t i, const ProduceRunFactors& run, double& buildingsProduceSum,
                           BuildingProduce& produce);
    // The two sums and the attackers' attack.
    void EndCalcBuildings(double buildingsProduceSum);

private:
    // The player's state as the production arithmetic reads it.
    class Queries : public ProduceQueries {
    public:
        Queries(PlayerRecords& records, const EffectTable& effects) : records_(records), effects_(effects) {}
        double GetEffectDataValue(EffectType type) const override;
        bool CheckBuffBuy(int buffID) const override;
        bool CheckInheritBuy(int inheritID) const override;
        int GetAchievementDatasUlockCount() const override;
        int64_t GetBuildingLevelSum() const override;
        int GetBuildingLevelMiner() const override;
        int GetBuildingsMinLevel() const override;
        int GetBuildingsByCandle() const override;
        int GetBuildingLevel(int id) const override;

    private:
        PlayerRecords& records_;
        const EffectTable& effects_;
    };

    wf::Component& owner_;
    const std::shared_ptr<SavedData>& data_;
    PlayerRecords& records_;
    const EffectTable& effects_;
    const UserInfo& account_;
    const std::unique_ptr<SmallGameManager>& smallGames_;
    GameConfig* const& hub_;
    Queries queries_;
    // Number of the newest run; older runs stop when they see a newer one.
    uint64_t run_ = 0;
};
