// EffectTable: the controller's table of effect values by EffectType: the
// readers and writers the recipes and rebirth nodes use, and the rebuild from
// what the player has bought. It works on a table it is given (the
// controller's m_EffectDataValue), so it can be driven on its own.
#pragma once

#include "core/state/DataValue.h"
#include "core/state/GameEnums.h"
#include "engine/OrderedMap.h"

class GameConfig;
class SavedData;

class EffectTable {
public:
    using Values = wf::OrderedMap<EffectType, DataValue>;

    explicit EffectTable(Values& values) : values_(values) {}

    // Adds the 41 entries (types 0-40, value 0) to an empty table.
    void Init();
    // The entry's value; the lowest double (logged) when the type has none.
    double Get(EffectType type) const;
    // Writers: `id` is the recipe or node causing the change (log only). A
    // type without an entry logs and changes nothing.
    void Set(EffectType type, int id, double data);
    void Add(EffectType type, int id, double data);
    // Also raises "BuffTotalPriceChange" on every successful multiplication.
    void Mult(EffectType type, int id, double data);
    void Debug(EffectType type) const;
    // Clears every entry to its starting value, then applies the bought rebirth
    // nodes and recipes through the catalogues of `hub`; `data` may be null.
    void Rebuild(GameConfig* hub, SavedData* data);

private:
    Values& values_;
};
