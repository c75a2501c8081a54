/*
 * Works out what each building produces as a product of factors. StartProduceRun first gathers the
 * factors shared by all buildings; CalcBuildingProduce then combines them with one building's
 * level, quality and bonuses, and keeps each factor beside the result so that the debug line can
 * print them. Player state comes in through the queries object, while only the debug switch is
 * read from the global hub. The order of the floating-point operations is part of the result, as
 * regrouping them can change the last digits.
 */
#include "core/loop/BuildingsProduce.h"

#include <algorithm>
#include <cmath>

#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"
#include "tables/buildings/BuildingInfo.h"
#include "tables/buildings/BuildingsConfig.h"

namespace {

// The step is the single-precision 1.09 widened to double: the production is
// multiplied by that exact value, not by 1.09.
constexpr double kMinerLadyStep = 1.090000033378601;

bool IsDebug() { return GameConfig::Instance != nullptr && GameConfig::Instance->IsDebug; }

std::string Num(double v) { return ToolsManager::NumberText(v); }

}  // namespace

// Call once per pass and reuse the result for every building, so the candle loop is not repeated
// for each.
ProduceRunFactors StartProduceRun(const ProduceQueries& queries, const wf::OrderedMap<int, double>& candleBuffs,
                                  const ProduceRunSources& sources) {
    ProduceRunFactors run;
    run.achievementCount = queries.GetAchievementDatasUlockCount();
    run.totalProduce = queries.GetEffectDataValue(EffectType::TotalProducePro);
    run.buildingTotalProduce = queries.GetEffectDataValue(EffectType::BuildingTotalProducePro);
    const double b = queries.CheckBuffBuy(6405) ? 0.042 : 0.04;
    for (const auto& [buffID, c] : candleBuffs) {
        // Bonuses multiply rather than add. With 50 achievements, b = 0.04 and c = 0.1, one recipe
        // gives 0.04 * 50 * 0.1 + 1 = 1.2, and two such recipes 1.44.
        if (queries.CheckBuffBuy(buffID)) run.propsPro = run.propsPro * ((b * run.achievementCount) * c + 1);
    }
    if (queries.CheckInheritBuy(7016) && run.achievementCount != 0) {
        run.propsPro = ((b * run.achievementCount) * 0.1 + 1) * run.propsPro;
    }
    // One percent for each magic coin in the history: 250 coins give 3.5.
    run.paradise = sources.magicCoinHistory * 0.01 + 1;
    run.doubleAtt = sources.doubleAttPro;
    run.goldSwitch = sources.goldSwitchPro;
    // A flat bonus: any amount other than zero gives 1.2, whatever its size.
    run.cumulativeConsumption = sources.cumulativeConsumption != 0 ? 1.2 : 1;
    return run;
}

BuildingProduce CalcBuildingProduce(const ProduceRunFactors& run, const BuildingInfo& row, int level,
                                    const BuildingStatisticsData& quality, const ProduceQueries& queries) {
    BuildingProduce p;
    const int id = row.ID;
    const double L = level;
    p.produceCoin = row.ProduceCoin * L;
    if (id == 1011 && queries.CheckBuffBuy(6310)) p.produceCoin = p.produceCoin + 0.05 * L;
    if (id == 1001) {
        const double a1 = queries.CheckBuffBuy(6306) ? 0.02 : 0;
        const double a2 = queries.CheckBuffBuy(6308) ? 0.02 : 0;
        const double a3 = queries.CheckBuffBuy(6310) ? 0.05 : 0;
        // Flat additions per level, made before any factor applies. At level 100 with all three
        // recipes they add 2 + 2 + 5 = 9.
        p.produceCoin = a3 * L + (a2 * L + (p.produceCoin + a1 * L));
        if (queries.CheckBuffBuy(3004)) {
            // In 64 bits: level times the other buildings' levels outgrows an int late in the game.
            const int64_t others = queries.GetBuildingLevelSum() - queries.GetBuildingLevelMiner();
            // At level 200 with 5000 levels in the other buildings D is 1,000,000, so the effect
            // value is multiplied by 100,000.
            const double D = static_cast<double>(static_cast<int64_t>(level) * others);
            p.produceCoin = p.produceCoin + queries.GetEffectDataValue(EffectType::OmnipotentMiner) * (D * 0.1);
        }
        if (IsDebug()) {
            wf::Log::Error("id:" + std::to_string(id) + ",produceCoin:" + Num(p.produceCoin) +
                           ",GetEffectDataValue(EffectType.OmnipotentMiner):" +
                           Num(queries.GetEffectDataValue(EffectType::OmnipotentMiner)) +
                           ", GetBuildingLevelSum():" + std::to_string(queries.GetBuildingLevelSum()) +
                           ",GetBuildingLevelMiner():" + std::to_string(queries.GetBuildingLevelMiner()) +
                           ",a1:" + Num(a1) + ",a2:" + Num(a2) + ",a3:" + Num(a3));
        }
    }
    p.levelPro = row.GetLevelPro();
    p.hierarchyLabelPro = row.GetHierarchyLabelPro();
    if (id == 1001 && queries.CheckInheritBuy(7019)) {
        // The division drops the remainder, so the bonus rises in steps of 25 achievements: 60
        // give 60 / 25 + 1 = 3, hence 1.15.
        p.minerMilkProduce = static_cast<double>(run.achievementCount / 25 + 1) * 0.05 + 1;
    }
    if (queries.CheckInheritBuy(7118)) p.binggan = queries.GetBuildingsMinLevel() < 10 ? 1.05 : 1.0605;
    const double qualityBonus = BuildingsConfig::GetQualityPro([&](int node) { return queries.CheckInheritBuy(node); });
    // Quality counts in percent: Q = 50 multiplies the node bonus by 1.5.
    p.qualityPro = qualityBonus * (static_cast<double>(quality.Q) / 100 + 1);
    if (id == 1001 && queries.CheckInheritBuy(7018)) {
        // Multiplied step by step, since a single power could round differently. Three candles
        // give about 1.295.
        const int candles = queries.GetBuildingsByCandle();
        for (int i = 0; i < candles; ++i) p.minerLadyProduce *= kMinerLadyStep;
    }
    // A zero MinerCount would divide by zero, so such rows get no miner bonus. With building 1002
    // at level 300 and a MinerCount of 3 the factor is 300 / 3 / 100 + 1 = 2.
    if (id != 1001 && id != 1002 && row.MinerCount != 0) {
        p.minerProduce = (static_cast<double>(queries.GetBuildingLevel(1002)) / row.MinerCount) / 100 + 1;
    }
    const double x = p.produceCoin * run.totalProduce * run.buildingTotalProduce * run.propsPro * run.paradise *
                     p.binggan * p.minerLadyProduce * p.minerProduce * p.levelPro * p.minerMilkProduce *
                     p.qualityPro * p.hierarchyLabelPro * run.doubleAtt * run.goldSwitch *
                     run.cumulativeConsumption;
    // A negative product is raised to zero, so a building never takes production away.
    p.CO = std::max(x, 0.0);
    return p;
}

// Only formats values already worked out. doubleAtt and goldSwitch are not printed, so the factors
// shown need not multiply up to CO.
std::string BuildingProduceDebugLine(int id, const BuildingProduce& p, const ProduceRunFactors& run,
                                     double buildingsProduceSum) {
    return "CalcBuildingsProduce id:" + std::to_string(id) + ",produceCoin:" + Num(p.produceCoin) +
           ",totalProduce:" + Num(run.totalProduce) + ",buildingTotalProduce:" + Num(run.buildingTotalProduce) +
           ",propsPro:" + Num(run.propsPro) + ",paradise:" + Num(run.paradise) + ",binggan:" + Num(p.binggan) +
           ",minerLadyProduce:" + Num(p.minerLadyProduce) + ",levelPro:" + Num(p.levelPro) +
           ",qualityPro:" + Num(p.qualityPro) + ",minerProduce:" + Num(p.minerProduce) +
           ",minerMilkProduce:" + Num(p.minerMilkProduce) +
           ",AchievementsUnlockedCount:" + std::to_string(run.achievementCount) +
           ",hierarchyLabelPro:" + Num(p.hierarchyLabelPro) +
           ",cumulativeConsumption:" + Num(run.cumulativeConsumption) +
           ",buildingsProduceSum:" + Num(buildingsProduceSum);
}

// Not a plain rounding up: 2.5 becomes 3, but 3 becomes 4 and 0 becomes 1.
double BuildingsProduceSumOf(double buildingsProduceSum) { return std::floor(buildingsProduceSum + 1); }
