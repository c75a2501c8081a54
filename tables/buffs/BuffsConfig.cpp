#include "tables/buffs/BuffsConfig.h"

void BuffsConfig::Init() {}
