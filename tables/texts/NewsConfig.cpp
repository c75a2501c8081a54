#include "tables/texts/NewsConfig.h"

void NewsConfig::Init() {}
