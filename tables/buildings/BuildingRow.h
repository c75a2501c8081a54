// BuildingRow: one literal row of the buildings catalogue as written in
// BuildingsConfig_Rows.cpp; numbers are texts, parsed when the row is filed.
#pragma once

#include <span>
#include <string_view>

struct BuildingRow {
    int id;
    std::string_view name;
    std::string_view buyCoin;
    std::string_view produceCoin;
    // Simplified Chinese`Traditional Chinese`English.
    std::string_view desc;
};

std::span<const BuildingRow> BuildingRows();
