/*
 * Builds the recipe catalogue and answers the questions asked of it: what unlocks, what a bought
 * recipe does, what it costs and which stratum label it shows. Init files the literal rows into
 * groups named by their unlock condition, and BuildPass flattens those groups into one array.
 * CheckBuffUnlock walks that array against the player's records and moves them from N to U;
 * CalcBuffEffect acts on records in B. Filing marks the flat array stale, and the next unlock pass
 * rebuilds it before use.
 */
#include "tables/buffs/BuffsConfig.h"

#include "core/state/SavedData.h"
#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"
#include "tables/buffs/BuffRow.h"
#include "tables/buffs/BuffNumberText.h"

namespace {

constexpr std::string_view kLabelDesc = "额外x{0}倍产出`額外x{0}倍產出`Extra X{0} times output";
constexpr std::string_view kLabelColor = "148,185,0,255";
// The Traditional variants of 1-14 repeat the colour word; 15-16 repeat other labels.
constexpr std::string_view kLabelNames[] = {
    "阶层：白色`階層：白色白色`Class: White",
    "阶层：粉色`階層：粉色粉色`Class: Pink",
    "阶层：玫红色`階層：玫紅色玫紅色`Class: Rose red",
    "阶层：紫色`階層：紫色紫色`Class: Purple",
    "阶层：褐色`階層：褐色褐色`Class: Brown",
    "阶层：红色`階層：紅色紅色`Class: Red",
    "阶层：橙色`階層：橙色橙色`Class: Orange",
    "阶层：黄色`階層：黃色黃色`Class: Yellow",
    "阶层：青绿色`階層：青綠色青綠色`Class: turquoise",
    "阶层：绿色`階層：綠色綠色`Class: Green",
    "阶层：湖蓝色`階層：湖藍色湖藍色`Class: Lake Blue",
    "阶层：蓝色`階層：藍色藍色`Class: Blue",
    "阶层：深蓝色`階層：深藍色深藍色`Class: Dark Blue",
    "阶层：黑色`階層：黑色黑色`Class: Black",
    "阶层：魅惑`階層：魅惑`Class: Black",
    "阶层：妖精`階層：魅惑`Class: Black",
    "阶层：召唤",
    "阶层：恶灵",
    "阶层：嗜血",
};

// A group of rows with one condition is named by that condition; a row with
// more conditions is a group of its own.
std::string GroupKey(int id, UnlockType type1, UnlockType type2, UnlockType type3) {
    // The id at the end keeps a row with several conditions alone in its group, so its failure
    // holds back no other row. Rows with one condition share a key and form a ladder in filing
    // order.
    if (type2 == UnlockType::Empty && type3 == UnlockType::Empty) return NameOf(type1);
    return NameOf(type1) + "_" + NameOf(type2) + "_" + NameOf(type3) + "_" + std::to_string(id);
}

// One effect slot or unlock condition: its kind and two number texts.
template <typename Kind>
void FillSlot(Kind& kind, double& first, double& second, Kind kindValue, std::string_view firstText,
              std::string_view secondText) {
    // An unused slot still needs "0" for both texts, because an empty text is not a number and
    // would log an error.
    kind = kindValue;
    first = ParseBuffNumber(firstText);
    second = ParseBuffNumber(secondText);
}

bool ConditionHolds(const BuffUnlockTest& test, int id, UnlockType type, double primaryID, double primaryVal) {
    // An Empty condition counts as met and the test is not called for it, so a row with one real
    // condition depends on that one alone.
    return type == UnlockType::Empty || test(id, type, primaryID, primaryVal);
}

}  // namespace

// Fills only the two purchase flags and the building level; the price factors and BossCoins are
// left as they were, so they have to be set separately before GetBuyCoin. A missing record counts
// as not bought, or as level 0.
void BuffPriceInputs::ReadPlayer(const SavedData& data) {
    const auto bought = [&](int node) {
        const InheritData* record = data.InheritDatas.Find(node);
        return record != nullptr && record->S == InfoState::B;
    };
    Inherit7131 = bought(7131);
    Inherit7097 = bought(7097);
    const BuildingData* building = data.BuildingDatas.Find(1001);
    Level1001 = building != nullptr ? building->L : 0;
}

void BuffsConfig::Init() {
    // Strata are numbered from 1 by position in kLabelNames, since stratum 0 means a row without a
    // label. A name inserted in the middle would shift the label of every later stratum.
    int stratum = 1;
    for (std::string_view name : kLabelNames) {
        InitHierarchyLabelInfos(stratum++, name, kLabelDesc, kLabelColor);
    }
    const std::span<const BuffRow> spans[] = {BuffRowsBuildings(), BuffRowsMilestones(), BuffRowsChainsEvents(), BuffRowsLate()};
    // Group sizes first, so that each group is laid out once when it is made.
    std::vector<std::string> keys;
    wf::OrderedMap<std::string, uint32_t> sizes;
    for (const auto& rows : spans) {
        for (const BuffRow& r : rows) {
            // Keys are kept in row order so that the filing loop below can take each one over
            // without building it again.
            keys.push_back(GroupKey(r.id, r.buffUnlockType, r.buffUnlockType2, r.buffUnlockType3));
            ++sizes[keys.back()];
        }
    }
    m_BuffsByKey.reserve(m_BuffsByKey.size() + keys.size());
    size_t row = 0;
    for (const auto& rows : spans) {
        for (const BuffRow& r : rows) {
            // The index moves on before the refusal check. A refused row therefore still uses up
            // its key, and the rows after it keep theirs.
            std::string& key = keys[row++];
            if (Refused(r.id)) continue;
            BuffInfo info;
            info.ID = r.id;
            info.Type = r.type;
            info.Name.assign(std::begin(r.name), std::end(r.name));
            info.BuyCoin = r.buyCoin;
            info.Desc.assign(std::begin(r.desc), std::end(r.desc));
            info.stratum = r.stratum;
            info.group = r.group;
            info.EffectType = r.effectType, info.targetID = r.targetID, info.targetVal = r.targetVal;
            info.EffectType2 = r.effectType2, info.targetID2 = r.targetID2, info.targetVal2 = r.targetVal2;
            info.EffectType3 = r.effectType3, info.targetID3 = r.targetID3, info.targetVal3 = r.targetVal3;
            info.buffUnlockType = r.buffUnlockType, info.primaryID = r.primaryID, info.primaryVal = r.primaryVal;
            info.buffUnlockType2 = r.buffUnlockType2, info.primaryID2 = r.primaryID2, info.primaryVal2 = r.primaryVal2;
            info.buffUnlockType3 = r.buffUnlockType3, info.primaryID3 = r.primaryID3, info.primaryVal3 = r.primaryVal3;
            // The counting loop has seen this key, so Find has an entry to return. The size is
            // read in a statement of its own because the next one moves the key away.
            const uint32_t groupSize = *sizes.Find(key);
            File(std::move(info), std::move(key), groupSize);
        }
    }
    // Building here spares the first unlock pass the work.
    BuildPass();
}

// Although const, this rewrites the mutable pass arrays, so it must not run while another pass
// over the same catalogue is reading them.
void BuffsConfig::BuildPass() const {
    // Only the group whose whole key is this name is left out of the pass. A row that pairs
    // UnlockedFunction with a second condition gets a longer key and is tested like any other.
    static const std::string kEventsOnly = NameOf(UnlockType::UnlockedFunction);
    m_PassRows.clear();
    m_PassGroups.clear();
    m_PassRows.reserve(static_cast<size_t>(m_Count));
    m_PassGroups.reserve(m_Buffs.size());
    for (const auto& [key, group] : m_Buffs) {
        const auto begin = static_cast<uint32_t>(m_PassRows.size());
        for (const auto& [id, info] : group) {
            m_PassRows.push_back({id, info.buffUnlockType, info.buffUnlockType2, info.buffUnlockType3, info.primaryID,
                                  info.primaryVal, info.primaryID2, info.primaryVal2, info.primaryID3, info.primaryVal3});
        }
        m_PassGroups.push_back({begin, static_cast<uint32_t>(m_PassRows.size()), key == kEventsOnly});
    }
    // Records are built in pass order, so row i's record is usually the i-th.
    m_RecordAt.resize(m_PassRows.size());
    for (size_t i = 0; i < m_RecordAt.size(); ++i) m_RecordAt[i] = static_cast<uint32_t>(i);
    m_PassStale = false;
}

void BuffsConfig::InitHierarchyLabelInfos(int stratum, std::string_view name, std::string_view desc,
                                          std::string_view color) {
    HierarchyLabelInfo info;
    info.InitName(name);
    info.InitDesc(desc);
    for (const std::string& part : ToolsManager::Split(color, ',')) {
        // Takes at most four components and keeps them unscaled: "148,185,0,255" becomes 148, 185,
        // 0 and 255 as floats.
        if (info.Color.size() == 4) break;
        info.Color.push_back(static_cast<float>(ParseBuffNumber(part)));
    }
    m_HierarchyLabelInfos.Insert(stratum, std::move(info));
}

bool BuffsConfig::InitBuffs(int id, BuffType type, std::string_view name, EffectType effectType,
                            std::string_view targetID, std::string_view targetVal, EffectType effectType2,
                            std::string_view targetID2, std::string_view targetVal2, EffectType effectType3,
                            std::string_view targetID3, std::string_view targetVal3, UnlockType buffUnlockType,
                            std::string_view primaryID, std::string_view primaryVal, UnlockType buffUnlockType2,
                            std::string_view primaryID2, std::string_view primaryVal2,
                            UnlockType buffUnlockType3, std::string_view primaryID3,
                            std::string_view primaryVal3, std::string_view desc, std::string_view buyCoin,
                            int stratum, int group) {
    // Asked before any text is parsed, so a repeated id leaves one error line and no trace in the
    // catalogue.
    if (Refused(id)) return false;
    BuffInfo info;
    info.ID = id;
    info.Type = type;
    info.InitName(name);
    info.BuyCoin = ParseBuffNumber(buyCoin);
    info.InitDesc(desc);
    info.stratum = stratum;
    info.group = group;
    FillSlot(info.EffectType, info.targetID, info.targetVal, effectType, targetID, targetVal);
    FillSlot(info.EffectType2, info.targetID2, info.targetVal2, effectType2, targetID2, targetVal2);
    FillSlot(info.EffectType3, info.targetID3, info.targetVal3, effectType3, targetID3, targetVal3);
    FillSlot(info.buffUnlockType, info.primaryID, info.primaryVal, buffUnlockType, primaryID, primaryVal);
    FillSlot(info.buffUnlockType2, info.primaryID2, info.primaryVal2, buffUnlockType2, primaryID2, primaryVal2);
    FillSlot(info.buffUnlockType3, info.primaryID3, info.primaryVal3, buffUnlockType3, primaryID3, primaryVal3);
    File(std::move(info), GroupKey(id, buffUnlockType, buffUnlockType2, buffUnlockType3), 1);
    return true;
}

bool BuffsConfig::Refused(int id) {
    // A repeated id would leave one of the two rows unreachable and the other
    // in a second group; refuse it loudly and go on with the rest.
    if (!m_BuffsByKey.Contains(id)) return false;
    wf::Log::Error("m_BuffsByKey:" + std::to_string(id) + " filed twice");
    ++m_FilingErrors;
    return true;
}

// Expects the caller to have asked Refused first. A row is reached in two steps, id to group key
// and key to group, so both maps have to be filled for a lookup to succeed.
void BuffsConfig::File(BuffInfo&& info, std::string key, uint32_t groupSize) {
    // Copied out because info is moved into the group before the id is used for the second map.
    const int id = info.ID;
    info.Icon = "Art/Buffs/" + std::to_string(id);
    ++m_Count;
    auto* group = m_Buffs.Find(key);
    if (group == nullptr) {
        group = &m_Buffs[key];
        group->reserve(groupSize);
    }
    group->Insert(id, std::move(info));
    // The key is moved only now, since finding and creating the group above still needed it.
    m_BuffsByKey.Insert(id, std::move(key));
    m_PassStale = true;
}

// The result points into the group's own storage, so do not hold it while more rows are being
// filed.
const BuffInfo* BuffsConfig::GetBuffInfosByID(int id) const {
    const std::string* key = m_BuffsByKey.Find(id);
    const auto* group = key != nullptr ? m_Buffs.Find(*key) : nullptr;
    const BuffInfo* info = group != nullptr ? group->Find(id) : nullptr;
    if (info == nullptr) wf::Log::Error("m_BuffInfos:" + std::to_string(id));
    return info;
}

// The index runs over all recipes in the order they were filed, across groups, from 0 to the count
// less one.
const BuffInfo* BuffsConfig::GetBuffsByIdx(int idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= m_BuffsByKey.size()) {
        wf::Log::Error("idx:" + std::to_string(idx));
        return nullptr;
    }
    return GetBuffInfosByID(m_BuffsByKey.KeyAt(static_cast<size_t>(idx)));
}

int32_t BuffsConfig::CheckBuffUnlock(wf::OrderedMap<int, BuffData>& records,
                                     const BuffUnlockTest& switchUnlockType) const {
    if (m_PassStale) BuildPass();
    int32_t count = 0;
    const size_t recordCount = records.size();
    for (const PassGroup& group : m_PassGroups) {
        // Event items are unlocked by their events, never by the pass.
        if (group.eventsOnly) continue;
        for (uint32_t i = group.begin; i < group.end; ++i) {
            const PassRow& row = m_PassRows[i];
            uint32_t& at = m_RecordAt[i];
            // The remembered position is trusted only if the record there still has this id. A
            // shorter or reordered set of records, such as another player's, fails the check and
            // is looked up by id again.
            if (at >= recordCount || records.begin()[at].first != row.id) {
                const long found = records.IndexOf(row.id);
                // A recipe without a record is passed over and does not stop its group, unlike a
                // failed test.
                if (found < 0) continue;
                at = static_cast<uint32_t>(found);
            }
            BuffData& record = records.begin()[at].second;
            // Records already past N are stepped over, so the pass resumes at the first rung still
            // locked.
            if (record.S != InfoState::N) continue;
            const bool unlocked = ConditionHolds(switchUnlockType, row.id, row.type1, row.primaryID1, row.primaryVal1) &&
                                  ConditionHolds(switchUnlockType, row.id, row.type2, row.primaryID2, row.primaryVal2) &&
                                  ConditionHolds(switchUnlockType, row.id, row.type3, row.primaryID3, row.primaryVal3);
            // The first locked row that fails holds back the rest of its group.
            if (!unlocked) break;
            // For recipes other than Special, SetState may call the shop hook from inside this
            // loop. The hook must not add or remove records, because the reference and recordCount
            // are still in use.
            record.SetState(row.id, InfoState::U);
            ++count;
        }
    }
    return count;
}

// False covers several cases: no record, a record not in B, no catalogue row, or a slot whose
// callback answered false. Only the two misses write a line here.
bool BuffsConfig::CalcBuffEffect(int buffID, const wf::OrderedMap<int, BuffData>& records,
                                 const BuffEffectApply& switchEffectType) const {
    const BuffData* record = records.Find(buffID);
    if (record == nullptr) {
        wf::Log::Error("buffID:" + std::to_string(buffID));
        return false;
    }
    if (record->S != InfoState::B) return false;
    const BuffInfo* info = GetBuffInfosByID(buffID);
    if (info == nullptr) return false;
    // All three slots are applied even when one reports false.
    const bool r1 = switchEffectType(info->ID, info->EffectType, static_cast<int>(info->targetID), info->targetVal);
    const bool r2 = switchEffectType(info->ID, info->EffectType2, static_cast<int>(info->targetID2), info->targetVal2);
    const bool r3 = switchEffectType(info->ID, info->EffectType3, static_cast<int>(info->targetID3), info->targetVal3);
    return r1 && r2 && r3;
}

double BuffsConfig::GetBuyCoin(int id, const BuffPriceInputs& inputs) const {
    const BuffInfo* info = GetBuffInfosByID(id);
    if (info == nullptr) {
        wf::Log::Error("not id:" + std::to_string(id));
        return 0;
    }
    // The national-day gummies cost a number of opponents' gold.
    switch (id) {
        // These five prices return at once and ignore the row's BuyCoin and all the factors below.
        // With BossCoins at 5, 70401 costs 100 and 70405 costs 3000.
        case 70401: return inputs.BossCoins * 20;
        case 70402: return inputs.BossCoins * 40;
        case 70403: return inputs.BossCoins * 80;
        case 70404: return inputs.BossCoins * 200;
        case 70405: return inputs.BossCoins * 600;
        default: break;
    }
    double p = info->BuyCoin * inputs.BuffTotalPricePro;
    double f = 1;
    // Each full hundred levels takes one percent off. With an integer level of 250 the division
    // gives 2 before the cast, so f is 0.98 and a price of 1000 becomes 980.
    if (inputs.Inherit7131) f = 1 - 0.01 * static_cast<double>(inputs.Level1001 / 100);
    p = p * f;
    switch (info->Type) {
        case BuffType::Ordinary: return p;
        // The type factor comes on top of the level discount: a biscuit recipe at 980 costs 196
        // once node 7097 is bought.
        case BuffType::Biscuit: return inputs.Inherit7097 ? p * 0.2 : p;
        case BuffType::Candle: return p * inputs.CandlePricePro;
        case BuffType::Coordination:
        case BuffType::Special: return p * inputs.CoordinationTotalPricePro;
    }
    // Reached only by a type outside the listed values, which pays the price without a type
    // factor.
    return p;
}

const HierarchyLabelInfo* BuffsConfig::GetHierarchyLabelInfos(const BuffInfo& info, double hierarchyLabel,
                                                              double hierarchyLabelBuilding) const {
    // A row outside these limits has no label by design, so nothing is logged. Otherwise both
    // progress values must reach the row: stratum 3 and group 5 need at least 3 and 5, and 2 with
    // 9 still gives nullptr.
    if (info.stratum == 0 || info.group < 1 || info.group > 20) return nullptr;
    if (hierarchyLabel < info.stratum || hierarchyLabelBuilding < info.group) return nullptr;
    const HierarchyLabelInfo* label = m_HierarchyLabelInfos.Find(info.stratum);
    if (label == nullptr) wf::Log::Error("stratum:" + std::to_string(info.stratum));
    return label;
}
