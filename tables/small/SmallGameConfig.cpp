#include "tables/small/SmallGameConfig.h"

void SmallGameConfig::Init() {}
