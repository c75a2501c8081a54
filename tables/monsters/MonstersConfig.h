// MonstersConfig: the attackers (seven rows of six forms each), the grade rows
// of the troublemakers' kill counters, and the fight formulas that read them
// together with the player state. The arithmetic itself is MonsterFormulas.
// Pictures are kept as resource paths; the presentation layer loads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/ChallengeData.h"
#include "core/state/CharacterData.h"
#include "core/state/MonsterData.h"
#include "core/tools/ToolsManager.h"
#include "engine/OrderedMap.h"
#include "tables/monsters/MonsterEnums.h"
#include "tables/monsters/MonsterFormulas.h"

class MonsterFormInfo {
public:
    std::vector<std::string> Name;
    // Sprite and texture of the form, both "Art/Monsters/" + icon key + suffix.
    std::string Icon;
    std::string texture;
    float AttackPower = 0;
    float AttackSpeed = 0;
    float Number = 0;
    float CD = 0;
    // Parsed as floats and widened, so 1.1 is the float nearest 1.1.
    double SkillPro = 0;
    double CriticalPro = 0;

    void InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }
    std::string GetName() const { return ToolsManager::GetTextLanguage(Name); }
};

class MonsterInfo {
public:
    int ID = 0;
    // "Art/Character/" + icon key.
    std::string Icon;
    std::vector<MonsterFormInfo> Forms;

    // Form idx, or nullptr outside 0 to the number of forms - 1.
    const MonsterFormInfo* GetMonsterFormInfo(int idx) const;
    void InitMonsterFormInfo(MonsterFormInfo info) { Forms.push_back(std::move(info)); }
};

// One grade of a picture's kill counter: counts up to Num (inclusive).
class ChallengeBossInfo {
public:
    int Num = 0;
    int Border = 0;  // frame icon "Border" + Border
    int Stars = 0;
    double Level = 0;  // gold factor 1.15^Level
};

class MonstersConfig {
public:
    MonstersConfig() = default;
    // The form suffixes, the seven attackers, then the 42 grade rows.
    void Init();
    // Adds one attacker from comma-separated lists of six values each; a
    // repeated id is logged, not added, and false so that filing stops.
    bool InitMonsters(int id, std::string_view ap, std::string_view aSpeed, std::string_view n, std::string_view cd,
                      std::string_view sp, std::string_view cp, std::string_view name, std::string_view icon);
    bool InitChallengeBossInfos(int num, int b, int s, double l);

    const wf::OrderedMap<int, MonsterInfo>& GetMonsterInfos() const { return m_MonsterInfos; }
    // The row, or nullptr with the log line "m_Monsters:" + id.
    const MonsterInfo* GetMonsterInfosByID(int id) const;
    const std::vector<std::string>& GetIcons() const { return m_Icons; }
    const wf::OrderedMap<int, ChallengeBossInfo>& GetChallengeBossInfoMap() const { return m_ChallengeBossInfos; }

    // The first grade whose Num is not below num. A count above the last
    // grade (reachable from the developer console) gets the last grade and
    // the log line "m_ChallengeBossInfos:" + num; nullptr only while unfilled.
    const ChallengeBossInfo* GetChallengeBossInfos(int num) const;
    // 1.15^Level of the grade of a kill count; 1 when there is no grade.
    double GetBossNumProOfCount(int num) const;

    static double GetAtt(int idx, int lv) { return MonsterFormulas::GetAtt(idx, lv); }

    // Attacker formulas on explicit records. The current form is data.Idx; an
    // attacker or form without a row logs and counts as 0.
    void GetAttackPower(MonsterData& data, double produceSum, double e27, double e14, double e15) const;
    double GetAttSum(const MonsterData& data, const CharacterData& eq, SkillAttType type, bool isDouble,
                     bool colourNodeBought) const;
    double GetSkillPro(const MonsterData& data, const CharacterData& eq) const;
    double GetCriticalPro(const MonsterData& data, const CharacterData& eq) const;
    float GetAttackSpeed(const MonsterData& data) const;
    float GetNumber(const MonsterData& data) const;
    float GetCD(const MonsterData& data) const;

    // Applies a fight's outcome to the challenge record; autoBossNode is
    // whether rebirth node 7209 is bought.
    static void SetL(ChallengeData& record, GameStateType type, bool autoBossNode);

    // Formulas on the current player state (UserControl). Without a player
    // state they log "m_SData" and answer as for a new player's level 1.
    bool CheckBoss() const;
    double GetBossHp() const;
    // A missing equipment record logs "CharacterDatas:" + id and counts as none.
    double GetEqCoinPro() const;
    // A picture without a kill counter logs "ChallengeBossDatas:" + idx and counts 0.
    double GetBossNumPro(int boss_idx) const;
    // Gold of one troublemaker of picture boss_idx at the current level, with
    // the boosts read from the mini-game manager (1 each without one).
    double BossCoins(int boss_idx) const;
    // BossCoins; with flag the gold is also credited to the player (no toast),
    // which is why this is no const query.
    double GetBossCoins(int boss_idx, bool flag);
    // The level after a fight on the player's challenge record; node 7209
    // makes victories jump to the next boss.
    void SetL(GameStateType type) const;

    // Attacker formulas on the player's records: the production sum, effects
    // 27, 14 and 15, the attacker's equipment (none, logged, without a record)
    // and its colour node.
    void GetAttackPower(MonsterData& data) const;
    double GetAttSum(const MonsterData& data, SkillAttType type, bool isDouble) const;
    // Particle size class of attacker id's normal hit; the smallest (logged)
    // for an attacker without a record.
    int AttRange(int id) const;

private:
    const MonsterFormInfo* FormOf(const MonsterData& data) const;

    std::vector<std::string> m_Icons;
    wf::OrderedMap<int, MonsterInfo> m_MonsterInfos;
    wf::OrderedMap<int, ChallengeBossInfo> m_ChallengeBossInfos;
};
