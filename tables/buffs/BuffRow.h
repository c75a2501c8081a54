// BuffRow: one literal recipe row, its columns in the order InitBuffs takes
// them, with its texts already split into their three languages (Simplified
// Chinese, Traditional Chinese, English) and its numbers already read, so that
// filing only copies. The row files hold the rows in filing order; Init files
// the four spans in turn.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/state/GameEnums.h"
#include "tables/buffs/BuffType.h"

struct BuffRow {
    int32_t id;
    BuffType type;
    std::string_view name[3];
    EffectType effectType;
    double targetID;
    double targetVal;
    EffectType effectType2;
    double targetID2;
    double targetVal2;
    EffectType effectType3;
    double targetID3;
    double targetVal3;
    UnlockType buffUnlockType;
    double primaryID;
    double primaryVal;
    UnlockType buffUnlockType2;
    double primaryID2;
    double primaryVal2;
    UnlockType buffUnlockType3;
    double primaryID3;
    double primaryVal3;
    std::string_view desc[3];
    double buyCoin;
    int32_t stratum;
    int32_t group;
};

// Rows 1-415: the building families.
std::span<const BuffRow> BuffRowsBuildings();
// Rows 416-666: miners, coordinations, level-sum biscuits, candles, troublemaker and first gold rows.
std::span<const BuffRow> BuffRowsMilestones();
// Rows 667-961: first chains, last gold rows, golden-coin rows, early event items.
std::span<const BuffRow> BuffRowsChainsEvents();
// Rows 962-1244: late chains and the festival family's items.
std::span<const BuffRow> BuffRowsLate();
