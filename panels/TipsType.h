// TipsType: the dialogs and toast templates of the dialog layer, each the
// child of TipsView with the same name.
#pragma once

#include <cstdint>

#include "core/state/EnumNames.h"

enum class TipsType : int32_t {
    ButtonBG = 0,
    SeeDesc = 1,
    ConfirmCoin = 2,
    ConfirmAD = 3,
    Confirm = 4,
    Confirm2 = 5,
    ConfirmInformation = 6,
    Information = 7,
    Information2 = 8,
    BuildingQuality = 9,
    DevilsEye = 10,
    Letter = 11,
    Effects = 12,
    PopupReward = 13,
    EquipmentsInfo = 14,
};

template <>
struct EnumNames<TipsType> {
    static constexpr std::pair<int, std::string_view> entries[] = {
        {0, "ButtonBG"},     {1, "SeeDesc"},         {2, "ConfirmCoin"},        {3, "ConfirmAD"},
        {4, "Confirm"},      {5, "Confirm2"},        {6, "ConfirmInformation"}, {7, "Information"},
        {8, "Information2"}, {9, "BuildingQuality"}, {10, "DevilsEye"},         {11, "Letter"},
        {12, "Effects"},     {13, "PopupReward"},    {14, "EquipmentsInfo"},
    };
};
