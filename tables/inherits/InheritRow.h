// InheritRow: one literal node row, its columns in the order InitInherits
// takes them. Plain data so the row file compiles fast.
#pragma once

#include <span>

#include "core/state/GameEnums.h"

struct InheritRow {
    int id;
    const char* name;
    EffectType effectType;
    const char* dataValue;
    const char* desc;
    const char* needID;
    const char* buyCoin;
};

// The 304 rows in filing order (InheritsConfig_Rows.cpp).
std::span<const InheritRow> InheritRows();
