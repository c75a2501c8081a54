// ViewType: the panels of the main scene by registry key; 10-18 are the
// exclusive system panels. FunType: the bar buttons (1-18) and the hosted
// mini-game panels (19 on), named as their panels are.
#pragma once

#include <cstdint>

#include "core/state/EnumNames.h"

enum class ViewType : int32_t {
    ButtonBarView = 0,
    BaseBarView = 1,
    FloatingView = 2,
    TipsView = 3,
    SmallGameView = 4,
    FullView = 5,
    MonstersView = 6,
    TopButtonBarView = 7,
    ChallengeView = 8,
    SystemViewStart = 9,
    BuildingsView = 10,
    BuffsView = 11,
    SettingsView = 12,
    AchievementsView = 13,
    ActivityView = 14,
    CurrencyView = 15,
    StatisticsView = 16,
    TroublemakerView = 17,
    ChestView = 18,
    SystemViewEnd = 19,
};

template <>
struct EnumNames<ViewType> {
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "ButtonBarView"}, {1, "BaseBarView"}, {2, "FloatingView"}, {3, "TipsView"},
        {4, "SmallGameView"}, {5, "FullView"}, {6, "MonstersView"}, {7, "TopButtonBarView"},
        {8, "ChallengeView"}, {9, "SystemViewStart"}, {10, "BuildingsView"}, {11, "BuffsView"},
        {12, "SettingsView"}, {13, "AchievementsView"}, {14, "ActivityView"}, {15, "CurrencyView"},
        {16, "StatisticsView"}, {17, "TroublemakerView"}, {18, "ChestView"}, {19, "SystemViewEnd"},
    };
};

// The full-screen panels of the full-screen frame.
enum class FullViewType : int32_t {
    Empty = 0,
    WindowBg = 1,
    InheritsView = 2,
    ShowAchieviementsView = 3,
    ShowBuffsView = 4,
    NoviceGuideEndView = 5,
    End = 6,
};

template <>
struct EnumNames<FullViewType> {
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "Empty"},         {1, "WindowBg"},           {2, "InheritsView"}, {3, "ShowAchieviementsView"},
        {4, "ShowBuffsView"}, {5, "NoviceGuideEndView"}, {6, "End"},
    };
};
