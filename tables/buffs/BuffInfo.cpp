#include "tables/buffs/BuffInfo.h"

#include "tables/buffs/BuffsText.h"

void BuffInfo::InitName(std::string_view str) { Name = SplitBuffText(str); }
void BuffInfo::InitDesc(std::string_view str) { Desc = SplitBuffText(str); }
std::string BuffInfo::GetName() const { return PickBuffText(Name); }
std::string BuffInfo::GetDesc() const { return PickBuffText(Desc); }
