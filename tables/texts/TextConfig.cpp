#include "tables/texts/TextConfig.h"

void TextConfig::Init() {}
