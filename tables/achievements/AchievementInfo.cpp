#include "tables/achievements/AchievementInfo.h"

void AchievementInfo::InitName(std::string_view text) { Name = SplitVariants(text); }

void AchievementInfo::InitDesc(std::string_view text) { Desc = SplitVariants(text); }

std::vector<std::string> AchievementInfo::SplitVariants(std::string_view text) {
    std::vector<std::string> variants;
    size_t start = 0;
    for (;;) {
        const size_t quote = text.find('`', start);
        if (quote == std::string_view::npos) {
            variants.emplace_back(text.substr(start));
            return variants;
        }
        variants.emplace_back(text.substr(start, quote - start));
        start = quote + 1;
    }
}
