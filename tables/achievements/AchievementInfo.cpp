/*
 * Turns the texts of a row into language variants when it is filed and picks one on request, so a
 * changed language shows at the next call.
 */
#include "tables/achievements/AchievementInfo.h"

#include "core/tools/ToolsManager.h"

void AchievementInfo::InitName(std::string_view text) { Name = ToolsManager::SetTextLanguage(text); }

void AchievementInfo::InitDesc(std::string_view text) { Desc = ToolsManager::SetTextLanguage(text); }

std::string AchievementInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

std::string AchievementInfo::GetDesc() const {
    return ToolsManager::FormatText(ToolsManager::GetTextLanguage(Desc),
                                    {ToolsManager::NumFormat(Primary2)});
}
