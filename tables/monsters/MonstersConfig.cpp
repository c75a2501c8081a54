#include "tables/monsters/MonstersConfig.h"

void MonstersConfig::Init() {}
