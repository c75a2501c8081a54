#include "tables/buildings/BuildingsConfig.h"

void BuildingsConfig::Init() {}
