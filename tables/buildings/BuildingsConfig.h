// BuildingsConfig: the catalogue of the twenty buildings. Filled once at start-up by Init().
#pragma once

class BuildingsConfig {
public:
    BuildingsConfig() = default;
    void Init();
};
