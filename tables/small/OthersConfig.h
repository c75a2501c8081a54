// OthersConfig: the catalogue of milestones and candle values. Filled once at start-up by Init().
#pragma once

class OthersConfig {
public:
    OthersConfig() = default;
    void Init();
};
