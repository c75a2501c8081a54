// AudioClipConfig: the catalogue of the sound clips. Filled once at start-up by Init().
#pragma once

class AudioClipConfig {
public:
    AudioClipConfig() = default;
    void Init();
};
