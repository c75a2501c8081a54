#include "core/state/SavedData.h"

bool SavedData::DelMagicCoinCurrent(double amount) {
    // A negative amount would mint coins; NaN compares false and is refused too.
    if (!(amount >= 0) || MagicCoinCurrent < amount) return false;
    MagicCoinCurrent -= amount;
    return true;
}

void SavedData::SetBuffNum(int id, int value) { BuffNum.TryAdd(id, value); }

bool SavedData::CheckBuffNum(int id) const {
    const int* stamp = BuffNum.Find(id);
    return stamp == nullptr || *stamp != MagicArrayNum;
}
