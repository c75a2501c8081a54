/*
 * Hands label texts to ToolsManager: the Init methods store what SetTextLanguage makes of them,
 * and the getters pick from that on each call, caching nothing.
 */
#include "tables/buffs/HierarchyLabelInfo.h"

#include "core/tools/ToolsManager.h"

void HierarchyLabelInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }
void HierarchyLabelInfo::InitDesc(std::string_view str) { Desc = ToolsManager::SetTextLanguage(str); }
std::string HierarchyLabelInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

std::string HierarchyLabelInfo::GetDesc(double value) const {
    return ToolsManager::FormatText(ToolsManager::GetTextLanguage(Desc), {ToolsManager::NumberText(value)});
}
