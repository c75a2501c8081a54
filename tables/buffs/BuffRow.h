// BuffRow: one literal recipe row, its columns in the order InitBuffs takes
// them. Plain data (texts as C strings) so the large row files compile fast.
// The row files hold the rows in filing order; Init files the four spans in turn.
#pragma once

#include <cstdint>
#include <span>

#include "core/state/GameEnums.h"
#include "tables/buffs/BuffType.h"

struct BuffRow {
    int32_t id;
    BuffType type;
    const char* name;
    EffectType effectType;
    const char* targetID;
    const char* targetVal;
    EffectType effectType2;
    const char* targetID2;
    const char* targetVal2;
    EffectType effectType3;
    const char* targetID3;
    const char* targetVal3;
    UnlockType buffUnlockType;
    const char* primaryID;
    const char* primaryVal;
    UnlockType buffUnlockType2;
    const char* primaryID2;
    const char* primaryVal2;
    UnlockType buffUnlockType3;
    const char* primaryID3;
    const char* primaryVal3;
    const char* desc;
    const char* buyCoin;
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
