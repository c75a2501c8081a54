// CharacterData: one attacker's equipment: six slots, each a level Ln and a
// fragment count Cn.
#pragma once

struct CharacterData {
    int L0 = 0;
    double C0 = 0;
    int L1 = 0;
    double C1 = 0;
    int L2 = 0;
    double C2 = 0;
    int L3 = 0;
    double C3 = 0;
    int L4 = 0;
    double C4 = 0;
    int L5 = 0;
    double C5 = 0;

    bool operator==(const CharacterData&) const = default;

    // Slot i's level or fragments; a slot outside 1-5 reads slot 0.
    int GetLevel(int i) const;
    double GetCount(int i) const;
    // Slot changes; a slot outside 0-5 changes nothing.
    void SetLevel(int i);
    void SetCount(int i, double v);
    void DelCount(int i, double v);

private:
    // The slot's member, or nullptr outside 0-5 (const or not, after Self).
    template <typename Self>
    static auto* LevelSlot(Self& self, int i);
    template <typename Self>
    static auto* CountSlot(Self& self, int i);
};
