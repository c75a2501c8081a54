// NumberSystemConfig: the catalogue of number unit words. Filled once at start-up by Init().
#pragma once

class NumberSystemConfig {
public:
    NumberSystemConfig() = default;
    void Init();
};
