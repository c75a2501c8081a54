// MinGameMonsters: the gem each attacker shows (the shape to draw to fire a
// magic ball by gesture) and the rules of the skill charge. The charge itself
// is M of the attacker's saved record, its capacity the current form's
// cooldown; the gems are not saved and are drawn anew with the manager.
#pragma once

#include <string>

#include "engine/OrderedMap.h"
#include "minigames/SmallGame.h"

struct MonsterData;

class MinGameMonstersInfo {
public:
    std::string SkillID;
};

class MinGameMonsters : public SmallGame {
public:
    // The gem names in draw order; the same names key the gem pictures and
    // the gesture templates.
    static constexpr const char* kGems[] = {"Line", "UpArrow", "DownArrow", "W", "Z", "Thunder", "Round", "Special1"};
    static constexpr const char* kUnknown = "UNKNOWN";

    // Every attacker 2000-2006 with a freshly drawn gem.
    MinGameMonsters(int ID, int tagetID);

    // Attacker id -> its gem, in row order.
    wf::OrderedMap<int, MinGameMonstersInfo> m_Dic;

    void Start() {}
    // A gem name drawn uniformly.
    static std::string GetGem();
    // The attacker's gem; "UNKNOWN" (logged "id:") for an id without one.
    std::string GetGem(int id) const;
    // A new draw for the attacker (it may repeat the old gem); nothing without an entry.
    void RandomGem(int id);
    // One charge step: M + 1 while M is below the cooldown.
    void Update(int id);
    double GetValue(int id) const;
    double GetMaxValue(int id) const;
    // Consumes a full charge: false (fire) and M = 0 when M has reached the
    // cooldown; true (still charging) otherwise. idx is not used.
    bool Opened(int id, int idx = 0);

private:
    void InitMinGameMonstersInfo(int id);
};
