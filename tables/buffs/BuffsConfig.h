// BuffsConfig: the catalogue of the recipes (upgrades). Filled once at start-up by Init().
#pragma once

class BuffsConfig {
public:
    BuffsConfig() = default;
    void Init();
};
