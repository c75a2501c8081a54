// MonstersConfig: the catalogue of attackers, equipment and troublemakers. Filled once at start-up by Init().
#pragma once

class MonstersConfig {
public:
    MonstersConfig() = default;
    void Init();
};
