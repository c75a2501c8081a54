// BuildingsProduce: the arithmetic of one production run, apart from its
// stepping: the factors read once at the start of a run, the production of
// one building, and the diagnostic lines. What it reads of the player and the
// effect table comes through ProduceQueries, asked only when the formula
// needs the answer (some of those queries log a missing record).
#pragma once

#include <cstdint>
#include <string>

#include "core/state/BuildingStatisticsData.h"
#include "core/state/GameEnums.h"
#include "engine/OrderedMap.h"

class BuildingInfo;

class ProduceQueries {
public:
    virtual ~ProduceQueries() = default;
    virtual double GetEffectDataValue(EffectType type) const = 0;
    virtual bool CheckBuffBuy(int buffID) const = 0;
    virtual bool CheckInheritBuy(int inheritID) const = 0;
    // Achievements whose state is not N.
    virtual int GetAchievementDatasUlockCount() const = 0;
    virtual int64_t GetBuildingLevelSum() const = 0;
    // Level of building 1001 (0 without its record).
    virtual int GetBuildingLevelMiner() const = 0;
    virtual int GetBuildingsMinLevel() const = 0;
    // Candle recipes 4501 to 4514 bought.
    virtual int GetBuildingsByCandle() const = 0;
    // Level of any building, 0 without its record.
    virtual int GetBuildingLevel(int id) const = 0;
};

// Read once per run; fixed for all its steps.
struct ProduceRunFactors {
    int achievementCount = 0;
    double totalProduce = 1;
    double buildingTotalProduce = 1;
    double propsPro = 1;
    double paradise = 1;
    double doubleAtt = 1;
    double goldSwitch = 1;
    double cumulativeConsumption = 1;
};

// The boosts and account values a run starts from, besides the queries.
struct ProduceRunSources {
    double magicCoinHistory = 0;
    double doubleAttPro = 1;    // the double-attack boost's factor
    double goldSwitchPro = 1;   // the gold-switch boost's factor
    double cumulativeConsumption = 0;  // the account's consumption; any non-zero value counts
};

// The factors of one building, kept for the diagnostic line.
struct BuildingProduce {
    double produceCoin = 0;
    double levelPro = 1;
    double hierarchyLabelPro = 1;
    double minerMilkProduce = 1;
    double binggan = 1;
    double qualityPro = 1;
    double minerLadyProduce = 1;
    double minerProduce = 1;
    double CO = 0;  // the product, never below 0
};

ProduceRunFactors StartProduceRun(const ProduceQueries& queries, const wf::OrderedMap<int, double>& candleBuffs,
                                  const ProduceRunSources& sources);

// Production of a building at `level` (1 or more). With the debug switch on,
// building 1001 writes its recipe terms at error level.
BuildingProduce CalcBuildingProduce(const ProduceRunFactors& run, const BuildingInfo& row, int level,
                                    const BuildingStatisticsData& quality, const ProduceQueries& queries);

// The diagnostic line a step writes after its wait with the debug switch on.
std::string BuildingProduceDebugLine(int id, const BuildingProduce& produce, const ProduceRunFactors& run,
                                     double buildingsProduceSum);

// The total the fight reads: one more than the run's sum, floored.
double BuildingsProduceSumOf(double buildingsProduceSum);
