// IconConfig: the catalogue of icons. Filled once at start-up by Init().
#pragma once

class IconConfig {
public:
    IconConfig() = default;
    void Init();
};
