// ChestsConfig: the catalogue of chests and equipment levels. Filled once at start-up by Init().
#pragma once

class ChestsConfig {
public:
    ChestsConfig() = default;
    void Init();
};
