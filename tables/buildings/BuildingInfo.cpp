/*
 * Fills a building's three text lists through SetTextLanguage and reads them back through
 * GetTextLanguage on each call; until its Init method has run, a getter works on an empty list.
 */
#include "tables/buildings/BuildingInfo.h"

#include "core/tools/ToolsManager.h"

std::string BuildingInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }
std::string BuildingInfo::GetDesc() const { return ToolsManager::GetTextLanguage(Desc); }
std::string BuildingInfo::GetQualityDesc() const { return ToolsManager::GetTextLanguage(QualityDesc); }

void BuildingInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }
void BuildingInfo::InitDesc(std::string_view str) { Desc = ToolsManager::SetTextLanguage(str); }
void BuildingInfo::InitQualityDesc(std::string_view str) { QualityDesc = ToolsManager::SetTextLanguage(str); }
