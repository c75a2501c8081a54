// AchievementsConfig: the catalogue of the achievements. Filled once at start-up by Init().
#pragma once

class AchievementsConfig {
public:
    AchievementsConfig() = default;
    void Init();
};
