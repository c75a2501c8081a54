// DevilsEyeConfig: the catalogue of golden-coin outcomes. Filled once at start-up by Init().
#pragma once

class DevilsEyeConfig {
public:
    DevilsEyeConfig() = default;
    void Init();
};
