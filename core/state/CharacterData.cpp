/*
 * Lets callers address the twelve numbered members by slot index, through pointers that two
 * private helpers look up.
 */
#include "core/state/CharacterData.h"

template <typename Self>
auto* CharacterData::LevelSlot(Self& self, int i) {
    // The decltype gives const int* for a const record and int* otherwise, so one body serves both
    // GetLevel and SetLevel.
    decltype(&self.L0) slots[] = {&self.L0, &self.L1, &self.L2, &self.L3, &self.L4, &self.L5};
    return i >= 0 && i < 6 ? slots[i] : nullptr;
}

template <typename Self>
auto* CharacterData::CountSlot(Self& self, int i) {
    decltype(&self.C0) slots[] = {&self.C0, &self.C1, &self.C2, &self.C3, &self.C4, &self.C5};
    return i >= 0 && i < 6 ? slots[i] : nullptr;
}

int CharacterData::GetLevel(int i) const {
    const int* slot = LevelSlot(*this, i);
    return slot ? *slot : L0;
}

double CharacterData::GetCount(int i) const {
    const double* slot = CountSlot(*this, i);
    return slot ? *slot : C0;
}

void CharacterData::SetLevel(int i) {
    // Raises the level by one; no level is passed in.
    if (int* slot = LevelSlot(*this, i)) *slot += 1;
}

void CharacterData::SetCount(int i, double v) {
    if (double* slot = CountSlot(*this, i)) *slot += v;
}

void CharacterData::DelCount(int i, double v) {
    if (double* slot = CountSlot(*this, i)) *slot -= v;
}
