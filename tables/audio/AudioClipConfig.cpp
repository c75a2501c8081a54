#include "tables/audio/AudioClipConfig.h"

void AudioClipConfig::Init() {}
