/*
 * Turns the literal node rows into filed nodes: Init walks the rows in order, and InitInherits
 * prepares the texts, parses the numbers and inserts the node under its id. A malformed cell is
 * logged but the node is still filed, with 0 for a number or without the faulty prerequisite; only
 * a repeated id keeps a row out. Lookups by id find nothing until Init has run.
 */
#include "tables/inherits/InheritsConfig.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"
#include "tables/inherits/InheritRow.h"

namespace {

// Row numbers are decimal with "." and an optional exponent ("8.5E+23").
bool ParseNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both checks are needed: from_chars stops without an error at the first character it cannot
    // use, so "12x" would otherwise pass as 12.
    return ec == std::errc() && ptr == end;
}

double ParseField(int id, std::string_view text) {
    double value = 0;
    if (!ParseNumber(text, value)) {
        wf::Log::Error("InitInherits id:" + std::to_string(id) + ",value:" + std::string(text));
        return 0;
    }
    return value;
}

}  // namespace

void InheritsConfig::Init() {
    for (const InheritRow& r : InheritRows()) {
        // The result is ignored, so a repeated id costs only its own row and the walk goes on.
        InitInherits(r.id, r.name, r.effectType, r.dataValue, r.desc, r.needID, r.buyCoin);
    }
}

bool InheritsConfig::InitInherits(int id, std::string_view name, EffectType effectType, std::string_view dataValue,
                                  std::string_view desc, std::string_view needID, std::string_view buyCoin) {
    if (m_InheritInfos.Contains(id)) {
        wf::Log::Error("InitInherits id:" + std::to_string(id));
        return false;
    }
    InheritInfo info;
    info.ID = id;
    info.InitName(name);
    info.InitDesc(desc);
    info.BuyCoin = ParseField(id, buyCoin);
    info.Icon = "Art/Inherits/" + std::to_string(id);
    for (const std::string& piece : ToolsManager::Split(needID, ',')) {
        int need = 0;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), need);
        if (ec != std::errc() || ptr != piece.data() + piece.size()) {
            wf::Log::Error("InitInherits id:" + std::to_string(id) + ",needID:" + std::string(needID));
            continue;
        }
        info.NeedID.push_back(need);
    }
    info.EffectType = effectType;
    info.DataValue = ParseField(id, dataValue);
    // Reached only by rows that passed the repeated-id check, so skipped rows are not counted.
    ++m_Count;
    m_InheritInfos.Insert(id, std::move(info));
    return true;
}

const InheritInfo* InheritsConfig::GetInheritInfosByID(int id) const {
    const InheritInfo* info = m_InheritInfos.Find(id);
    if (info == nullptr) wf::Log::Error("m_InheritInfos:" + std::to_string(id));
    return info;
}
