// AudioClipType: every sound the game plays. Empty is silence (what silent
// buttons pass); 1-24 each name one clip; End closes the list.
#pragma once

#include <cstdint>

#include "core/state/EnumNames.h"

// Each value is written out and repeated as a plain integer in the name table below, so a new clip
// needs the same number in both places. Without its row, NameOf gives only the number and
// ParseEnum cannot find the name.
enum class AudioClipType : int32_t {
    Empty = 0,
    BG1 = 1,
    BG2 = 2,
    BG3 = 3,
    BG4 = 4,
    Click1 = 5,
    Click2 = 6,
    Click3 = 7,
    Click4 = 8,
    BackgroundMusic = 9,
    Blood = 10,
    Button = 11,
    ButtonClick = 12,
    ButtonPlay = 13,
    ButtonSoft = 14,
    Coins = 15,
    Creak = 16,
    Lose = 17,
    Owl = 18,
    Pop = 19,
    PopupClose = 20,
    Rain = 21,
    Sparkle = 22,
    SpinWheel = 23,
    Win = 24,
    End = 25,
};

template <>
struct EnumNames<AudioClipType> {
    // Has a row for Empty and End too, so EnumCount gives 26, not 24.
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "Empty"}, {1, "BG1"}, {2, "BG2"}, {3, "BG3"}, {4, "BG4"}, {5, "Click1"},
        {6, "Click2"}, {7, "Click3"}, {8, "Click4"}, {9, "BackgroundMusic"}, {10, "Blood"},
        {11, "Button"}, {12, "ButtonClick"}, {13, "ButtonPlay"}, {14, "ButtonSoft"},
        {15, "Coins"}, {16, "Creak"}, {17, "Lose"}, {18, "Owl"}, {19, "Pop"},
        {20, "PopupClose"}, {21, "Rain"}, {22, "Sparkle"}, {23, "SpinWheel"}, {24, "Win"},
        {25, "End"},
    };
};
