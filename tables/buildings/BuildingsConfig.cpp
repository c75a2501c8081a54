/*
 * Fills the building catalogue from literal rows and answers two opposite questions: what a run of
 * levels costs and how many levels a sum of gold buys. Both rest on one geometric price curve that
 * starts at the row's BuyCoin, so the two formulas must stay inverse to each other. Init has to
 * run before a lookup can find a row. BuyPro, which changes during play, enters only the purchase
 * price.
 */
#include "tables/buildings/BuildingsConfig.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"
#include "tables/buildings/BuildingRow.h"
#include "tables/buildings/TruncateToInt.h"

namespace {

// Each level costs this much more than the one before.
constexpr double kPriceGrowth = 1.1487;
constexpr double kLnPriceGrowth = 0.13863086816922152;

constexpr int kQualityNodes[] = {7261, 7262, 7263, 7264, 7265, 7266, 7291, 7294, 7301, 7304, 7312, 7314};

// A number text of the rows ("15", "7.1E+19"); one that does not read whole is
// logged and counts as 0, which the price rules refuse.
double ParseRowNumber(int id, std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        wf::Log::Error("m_BuildingInfos:" + std::to_string(id) + ",number:" + std::string(text));
        return 0;
    }
    return value;
}

bool IsDebug() { return GameConfig::Instance != nullptr && GameConfig::Instance->IsDebug; }

}  // namespace

void BuildingsConfig::Init() {
    for (const BuildingRow& row : BuildingRows()) {
        // Without a backquote, find gives npos and substr keeps the whole text.
        const std::string_view quality = row.desc.substr(0, row.desc.find('`'));
        InitBuildings(row.id, row.name, row.buyCoin, row.produceCoin, row.desc, quality);
    }
}

void BuildingsConfig::InitBuildings(int id, std::string_view name, std::string_view buyCoin,
                                    std::string_view produceCoin, std::string_view desc,
                                    std::string_view qualityDesc) {
    BuildingInfo info;
    info.ID = id;
    info.InitName(name);
    info.InitDesc(desc);
    info.InitQualityDesc(qualityDesc);
    info.BuyCoin = ParseRowNumber(id, buyCoin);
    info.ProduceCoin = ParseRowNumber(id, produceCoin);
    info.Icon = "Art/Buildings/" + std::to_string(id);
    if (!m_BuildingInfos.TryAdd(id, std::move(info))) {
        wf::Log::Error("m_BuildingInfos:" + std::to_string(id) + " filed twice");
    }
}

BuildingInfo* BuildingsConfig::GetBuildingInfosByID(int id) {
    // The cast only takes back the const that as_const added, so both overloads share one lookup
    // and its error line.
    return const_cast<BuildingInfo*>(std::as_const(*this).GetBuildingInfosByID(id));
}

const BuildingInfo* BuildingsConfig::GetBuildingInfosByID(int id) const {
    const BuildingInfo* info = m_BuildingInfos.Find(id);
    if (info == nullptr) wf::Log::Error("m_BuildingInfos:" + std::to_string(id));
    return info;
}

BuildingInfo* BuildingsConfig::GetBuildingInfosByIdx(int idx) {
    return const_cast<BuildingInfo*>(std::as_const(*this).GetBuildingInfosByIdx(idx));
}

const BuildingInfo* BuildingsConfig::GetBuildingInfosByIdx(int idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= m_BuildingInfos.size()) {
        wf::Log::Error("idx:" + std::to_string(idx));
        return nullptr;
    }
    return &m_BuildingInfos.ValueAt(static_cast<size_t>(idx));
}

void BuildingsConfig::ClearPro() {
    for (auto& [id, info] : m_BuildingInfos) info.Clear();
}

double BuildingsConfig::GetBuyCoin(int id, int currentLvel, int targetLevel) const {
    const BuildingInfo* info = GetBuildingInfosByID(id);
    if (info == nullptr) return std::numeric_limits<double>::max();
    // The level sum wraps like 32-bit arithmetic; a wrapped sum gives a
    // negative price, which the purchase price refuses.
    const auto end = static_cast<int32_t>(static_cast<uint32_t>(currentLvel) + static_cast<uint32_t>(targetLevel));
    const double a = std::pow(kPriceGrowth, end);
    const double b = std::pow(kPriceGrowth, currentLvel);
    // Closed form of a geometric series: with BuyCoin 100, level 0 and a count of 2 it gives 100 /
    // 0.1487 * (1.31951 - 1), about 214.87, which is 100 + 114.87.
    return (info->BuyCoin / 0.1487) * (a - b);
}

double BuildingsConfig::GetBuildingsBuyCoin(int id, int level, int targetLevel, double totalPricePro,
                                            double buildingTotalPricePro) const {
    // Looked up directly because GetBuyCoin below already logs a missing id.
    const BuildingInfo* info = m_BuildingInfos.Find(id);
    const double p = GetBuyCoin(id, level, targetLevel);
    if (info == nullptr) return p;
    if (p <= 0) {
        wf::Log::Error("严重错误:" + std::to_string(id));
        return 0;
    }
    const double x = buildingTotalPricePro * ((p * info->BuyPro) * totalPricePro);
    // In debug mode ordinary prices go to the error log too, with x still unrounded.
    if (IsDebug()) {
        wf::Log::Error("GetBuildingsBuyCoin id:" + std::to_string(id) +
                       ",buildingPrice:" + ToolsManager::NumberText(info->BuyPro) +
                       ",totalPrice:" + ToolsManager::NumberText(totalPricePro) +
                       ",buildingTotalPric:" + ToolsManager::NumberText(buildingTotalPricePro) +
                       ",sum:" + ToolsManager::NumberText(x));
    }
    // Rounding comes after all the factors: 214.87 at a combined factor of 0.9 is 193.383 and
    // costs 193.
    return std::floor(x);
}

int BuildingsConfig::GetTargetLevel(int id, int level, double gold) const {
    const BuildingInfo* info = GetBuildingInfosByID(id);
    if (info == nullptr) return 1;
    // Solves the price series for the count: 300 gold, BuyCoin 100 and level 0 give ln(1.4461) /
    // 0.13863, about 2.66, so 2 levels. Gold too small for one level still returns 1, so the
    // result does not prove that the level can be paid.
    const double x = std::log(((gold * 0.1487) / info->BuyCoin) / std::pow(kPriceGrowth, level) + 1) / kLnPriceGrowth;
    const int n = TruncateToInt(x);
    return n > 1 ? n : 1;
}

double BuildingsConfig::GetQualityPro(const std::function<bool(int)>& checkInheritBuy) {
    double pro = 1;
    for (int node : kQualityNodes) {
        // The bonuses compound: two bought nodes give 1.21, all twelve about 3.14.
        if (checkInheritBuy(node)) pro *= 1.1;
    }
    return pro;
}
