#include "tables/achievements/AchievementsConfig.h"

void AchievementsConfig::Init() {}
