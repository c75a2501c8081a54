#include "tables/small/DevilsEyeConfig.h"

void DevilsEyeConfig::Init() {}
