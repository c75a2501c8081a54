// InheritsConfig: the catalogue of the rebirth tree. Filled once at start-up by Init().
#pragma once

class InheritsConfig {
public:
    InheritsConfig() = default;
    void Init();
};
