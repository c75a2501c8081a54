#include "tables/inherits/InheritsConfig.h"

void InheritsConfig::Init() {}
