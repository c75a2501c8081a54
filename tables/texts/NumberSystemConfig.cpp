#include "tables/texts/NumberSystemConfig.h"

void NumberSystemConfig::Init() {}
