/*
 * Splits a recipe's texts into language lists through ToolsManager and picks the player's language
 * from them when they are read.
 */
#include "tables/buffs/BuffInfo.h"

#include "core/tools/ToolsManager.h"

void BuffInfo::InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }
void BuffInfo::InitDesc(std::string_view str) { Desc = ToolsManager::SetTextLanguage(str); }
std::string BuffInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }
std::string BuffInfo::GetDesc() const { return ToolsManager::GetTextLanguage(Desc); }
