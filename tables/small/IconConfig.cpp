#include "tables/small/IconConfig.h"

void IconConfig::Init() {}
