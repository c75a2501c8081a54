// SmallGameConfig: the catalogue of mini-game rows. Filled once at start-up by Init().
#pragma once

class SmallGameConfig {
public:
    SmallGameConfig() = default;
    void Init();
};
