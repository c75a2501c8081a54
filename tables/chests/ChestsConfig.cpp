#include "tables/chests/ChestsConfig.h"

void ChestsConfig::Init() {}
