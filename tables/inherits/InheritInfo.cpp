/*
 * Stores each text as a list of language variants at filing and leaves the choice of variant to
 * each read.
 */
#include "tables/inherits/InheritInfo.h"

#include "core/tools/ToolsManager.h"

void InheritInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }

void InheritInfo::InitDesc(std::string_view str) { Desc = ToolsManager::SetTextLanguage(str); }

std::string InheritInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

std::string InheritInfo::GetDesc() const { return ToolsManager::GetTextLanguage(Desc); }
