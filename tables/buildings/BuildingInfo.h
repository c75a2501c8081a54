// BuildingInfo: one row of the buildings catalogue. The static fields never
// change after start-up; the four multipliers are changed while the game runs
// by the effect rules and reset by the effect rebuild.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class BuildingInfo {
public:
    int ID = 0;
    double BuyCoin = 0;      // price of the first level
    double ProduceCoin = 0;  // production per level
    // Resource path of the picture ("Art/Buildings/" + id); the presentation layer loads it.
    std::string Icon;
    std::vector<std::string> Name;
    std::vector<std::string> Desc;
    std::vector<std::string> QualityDesc;

    double HierarchyLabelPro = 1;
    double LevelPro = 1;
    double BuyPro = 1;
    // Divisor of the miner factor; 0 means the building has none.
    double MinerCount = 0;

    std::string GetName() const;
    std::string GetDesc() const;
    std::string GetQualityDesc() const;
    void InitName(std::string_view str);
    void InitDesc(std::string_view str);
    void InitQualityDesc(std::string_view str);

    // The setters multiply: effects stack on what is already there.
    void SetLevelPro(double x) { LevelPro *= x; }
    void SetHierarchyLabelPro(double x) { HierarchyLabelPro *= x; }
    void SetBuyPro(double x) { BuyPro *= x; }
    double GetLevelPro() const { return LevelPro; }
    double GetHierarchyLabelPro() const { return HierarchyLabelPro; }
    double GetBuyPro() const { return BuyPro; }
    void ResetHierarchyLabelPro() { HierarchyLabelPro = 1; }
    // Leaves HierarchyLabelPro: the labels are reset at a later point of the rebuild.
    void Clear() {
        MinerCount = 0;
        LevelPro = 1;
        BuyPro = 1;
    }
};
