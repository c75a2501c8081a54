// BuildingsConfig: the catalogue of the twenty buildings (rows in
// BuildingsConfig_Rows.cpp), filled once at start-up by Init(), with the
// prices of a run of levels and the number of levels the gold buys.
//
// The price and level-count arithmetic is also offered on explicit inputs (the
// effect values, the level and the gold) so that it can be checked and timed
// on its own; the short forms read those inputs from the player's state.
#pragma once

#include <functional>
#include <string_view>

#include "engine/OrderedMap.h"
#include "tables/buildings/BuildingInfo.h"

class BuildingsConfig {
public:
    BuildingsConfig() = default;

    // The twenty rows, 1001 to 1020 in this order.
    void Init();
    // Builds one row with the multipliers at 1, 1, 1, 0 and files it under its
    // id. A repeated id is logged and the first row kept.
    void InitBuildings(int id, std::string_view name, std::string_view buyCoin, std::string_view produceCoin,
                       std::string_view desc, std::string_view qualityDesc);

    wf::OrderedMap<int, BuildingInfo>& GetBuildingInfos() { return m_BuildingInfos; }
    const wf::OrderedMap<int, BuildingInfo>& GetBuildingInfos() const { return m_BuildingInfos; }
    // The row, or nullptr after the error line "m_BuildingInfos:" + id.
    BuildingInfo* GetBuildingInfosByID(int id);
    const BuildingInfo* GetBuildingInfosByID(int id) const;
    // The row at idx in catalogue order, or nullptr after the error line "idx:" + idx.
    BuildingInfo* GetBuildingInfosByIdx(int idx);
    const BuildingInfo* GetBuildingInfosByIdx(int idx) const;

    // LevelPro and BuyPro back to 1, MinerCount to 0; HierarchyLabelPro stays.
    void ClearPro();

    // Base price of targetLevel further levels from level currentLvel (the last
    // argument is a count, not a level). An id without a row costs the largest double.
    double GetBuyCoin(int id, int currentLvel, int targetLevel) const;
    // What a purchase of targetLevel levels from `level` pays, in whole gold:
    // the base price times BuyPro and the effects TotalPricePro (16) and
    // BuildingTotalPricePro (17). A price that is not positive (a count of 0)
    // is logged as "严重错误:" + id and gives 0.
    double GetBuildingsBuyCoin(int id, int level, int targetLevel, double totalPricePro,
                               double buildingTotalPricePro) const;
    // The same with the player's effect values; the largest double without a controller.
    double GetBuildingsBuyCoin(int id, int level, int targetLevel) const;
    // How many levels `gold` buys at base price from `level`; at least 1. A
    // missing row gives 1.
    int GetTargetLevel(int id, int level, double gold) const;
    // The same for the player's level of the building and gold balance.
    int GetTargetLevel(int id) const;

    // The quality bonus of the rebirth tree: 1.1 for each bought node among the
    // twelve quality nodes, multiplied in their fixed order.
    static double GetQualityPro(const std::function<bool(int)>& checkInheritBuy);

    wf::OrderedMap<int, BuildingInfo> m_BuildingInfos;
};
