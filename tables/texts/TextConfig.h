// TextConfig: the catalogue of the shown texts. Filled once at start-up by Init().
#pragma once

class TextConfig {
public:
    TextConfig() = default;
    void Init();
};
