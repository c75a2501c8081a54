#include "tables/small/OthersConfig.h"

void OthersConfig::Init() {}
