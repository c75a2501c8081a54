#include "tables/buffs/HierarchyLabelInfo.h"

#include <charconv>

#include "tables/buffs/BuffsText.h"

void HierarchyLabelInfo::InitName(std::string_view str) { Name = SplitBuffText(str); }
void HierarchyLabelInfo::InitDesc(std::string_view str) { Desc = SplitBuffText(str); }
std::string HierarchyLabelInfo::GetName() const { return PickBuffText(Name); }

std::string HierarchyLabelInfo::GetDesc(double value) const {
    std::string text = PickBuffText(Desc);
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    const std::string number = ec == std::errc() ? std::string(buf, end) : std::string();
    static constexpr std::string_view kPlaceholder = "{0}";
    for (size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + number.size())) {
        text.replace(at, kPlaceholder.size(), number);
    }
    return text;
}
