/*
 * Files the attackers and the kill-counter grades, then answers the fight's questions by joining a
 * fixed form row, the player's record and the arithmetic of MonsterFormulas. InitMonsters needs
 * the suffixes in m_Icons beforehand, since they set how many forms it builds. The attacker
 * formulas reach their row through FormOf, which logs what is missing, and then go on with 0.
 * GetAttackPower stores its result in the record's AttSum and GetAttSum reads it from there, so
 * the first must run before the second, and again when a ball's form or an input changes.
 */
#include "tables/monsters/MonstersConfig.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "tables/small/CatalogueFiling.h"

namespace {

// MonsterFormulas::GetAttackPower tests for the same id with a literal 2000, so the two must
// change together.
constexpr int kFirstAttacker = 2000;

// The parts are views into text, not copies, so the characters behind text must outlive them.
// Empty entries keep their place: "1,,3" gives three parts, and an empty text gives one empty
// part.
std::vector<std::string_view> SplitComma(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// Entry i of a comma list as a float; a missing or malformed entry is a data
// error: logged, 0.
float FloatAt(const std::vector<std::string_view>& parts, size_t i, int id) {
    float value = 0;
    if (i < parts.size()) {
        const std::string_view piece = parts[i];
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole entry must be a number. from_chars skips no leading blanks, so " 2" after a
        // comma is logged and read as 0, just like "2x".
        if (ec == std::errc() && end == piece.data() + piece.size()) return value;
    }
    wf::Log::Error("m_Monsters:" + std::to_string(id) + ",value:" + std::to_string(i));
    return 0;
}

}  // namespace

const MonsterFormInfo* MonsterInfo::GetMonsterFormInfo(int idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= Forms.size()) return nullptr;
    return &Forms[idx];
}

bool MonstersConfig::InitMonsters(int id, std::string_view ap, std::string_view aSpeed, std::string_view n,
                                  std::string_view cd, std::string_view sp, std::string_view cp,
                                  std::string_view name, std::string_view icon) {
    MonsterInfo info;
    info.ID = id;
    info.Icon = "Art/Character/" + std::string(icon);
    const auto aps = SplitComma(ap), speeds = SplitComma(aSpeed), numbers = SplitComma(n), cds = SplitComma(cd),
               sps = SplitComma(sp), cps = SplitComma(cp), names = SplitComma(name);
    // Position i in every list belongs to form i, the index that MonsterData holds as Idx. Surplus
    // entries are ignored; a missing number becomes 0 with a log line, a missing name an empty
    // text.
    for (size_t i = 0; i < m_Icons.size(); ++i) {
        MonsterFormInfo form;
        form.Icon = "Art/Monsters/" + std::string(icon) + m_Icons[i];
        form.texture = form.Icon;
        form.InitName(i < names.size() ? names[i] : std::string_view());
        form.AttackPower = FloatAt(aps, i, id);
        form.AttackSpeed = FloatAt(speeds, i, id);
        form.Number = FloatAt(numbers, i, id);
        form.CD = FloatAt(cds, i, id);
        form.SkillPro = static_cast<double>(FloatAt(sps, i, id));
        form.CriticalPro = static_cast<double>(FloatAt(cps, i, id));
        info.InitMonsterFormInfo(std::move(form));
    }
    return FileCatalogueRow(m_MonsterInfos, "m_Monsters", id, std::move(info));
}

bool MonstersConfig::InitChallengeBossInfos(int num, int b, int s, double l) {
    return FileCatalogueRow(m_ChallengeBossInfos, "m_ChallengeBossInfos", num, ChallengeBossInfo{num, b, s, l});
}

const MonsterInfo* MonstersConfig::GetMonsterInfosByID(int id) const {
    const MonsterInfo* info = m_MonsterInfos.Find(id);
    if (info == nullptr) wf::Log::Error("m_Monsters:" + std::to_string(id));
    return info;
}

const ChallengeBossInfo* MonstersConfig::GetChallengeBossInfos(int num) const {
    // The first match is the right grade only if the rows were filed with ascending Num. With
    // grades ending at 10 and 25, a count of 10 gets the first and 11 the second.
    for (const auto& [key, info] : m_ChallengeBossInfos) {
        if (info.Num >= num) return &info;
    }
    wf::Log::Error("m_ChallengeBossInfos:" + std::to_string(num));
    if (m_ChallengeBossInfos.empty()) return nullptr;
    return &m_ChallengeBossInfos.ValueAt(m_ChallengeBossInfos.size() - 1);
}

double MonstersConfig::GetBossNumProOfCount(int num) const {
    const ChallengeBossInfo* grade = GetChallengeBossInfos(num);
    // A grade with Level 2 gives 1.15 x 1.15 = 1.3225, and Level 0 leaves the gold unchanged.
    return grade ? std::pow(1.15, grade->Level) : 1.0;
}

const MonsterFormInfo* MonstersConfig::FormOf(const MonsterData& data) const {
    const MonsterInfo* info = GetMonsterInfosByID(data.ID);
    if (info == nullptr) return nullptr;
    const MonsterFormInfo* form = info->GetMonsterFormInfo(data.Idx);
    if (form == nullptr) wf::Log::Error("m_Monsters:" + std::to_string(data.ID) + ",Idx:" + std::to_string(data.Idx));
    return form;
}

void MonstersConfig::GetAttackPower(MonsterData& data, double produceSum, double e27, double e14, double e15) const {
    // The hero's attack does not depend on its form.
    const MonsterFormInfo* form = data.ID == kFirstAttacker ? nullptr : FormOf(data);
    // For the hero this 0 has no effect, as the formula does not read attackPower for its id. For
    // another attacker without a row it makes the whole attack 0.
    const float attackPower = form ? form->AttackPower : 0.0f;
    data.AttSum = MonsterFormulas::GetAttackPower(data.ID, data.Idx, attackPower, produceSum, e27, e14, e15);
}

double MonstersConfig::GetSkillPro(const MonsterData& data, const CharacterData& eq) const {
    const MonsterFormInfo* form = FormOf(data);
    return MonsterFormulas::GetSkillPro(eq.L4, form ? form->SkillPro : 0.0);
}

double MonstersConfig::GetCriticalPro(const MonsterData& data, const CharacterData& eq) const {
    const MonsterFormInfo* form = FormOf(data);
    return MonsterFormulas::GetCriticalPro(eq.L5, form ? form->CriticalPro : 0.0);
}

double MonstersConfig::GetAttSum(const MonsterData& data, const CharacterData& eq, SkillAttType type, bool isDouble,
                                 bool colourNodeBought) const {
    // A normal hit skips the form lookup, so a missing form is not logged here; the formula would
    // use 1 for it in any case.
    const double skillPro = type == SkillAttType::NormalAttack ? 1.0 : GetSkillPro(data, eq);
    // The caller's flag counts only for ids that have a colour node, 2001 to 2006, so the hero
    // never gets the 1.2.
    const bool colour = colourNodeBought && MonsterFormulas::ColourNode(data.ID) != 0;
    return MonsterFormulas::GetAttSum(data.AttSum, eq.L0, eq.L1, skillPro, type, isDouble, colour);
}

float MonstersConfig::GetAttackSpeed(const MonsterData& data) const {
    const MonsterFormInfo* form = FormOf(data);
    return form ? form->AttackSpeed : 0.0f;
}

float MonstersConfig::GetNumber(const MonsterData& data) const {
    const MonsterFormInfo* form = FormOf(data);
    return form ? form->Number : 0.0f;
}

float MonstersConfig::GetCD(const MonsterData& data) const {
    const MonsterFormInfo* form = FormOf(data);
    return form ? form->CD : 0.0f;
}

void MonstersConfig::SetL(ChallengeData& record, GameStateType type, bool autoBossNode) {
    // The formula works on a copy of the three level fields; only these are written back, and the
    // rest of the record stays as it was.
    const ChallengeLevels after = MonsterFormulas::SetL({record.L, record.Auto, record.HL}, type, autoBossNode);
    record.L = after.L;
    record.Auto = after.Auto;
    record.HL = after.HL;
}
