#include "tables/chests/ChestsConfig.h"

#include <climits>

#include "tables/small/CatalogueFiling.h"

bool ChestsConfig::InitChestInfos(int num, int v1, int v2, int v3, int v41, int v42) {
    return FileCatalogueRow(m_ChestInfos, "m_ChestInfos", num, ChestInfo{v1, v2, v3, v41, v42});
}

bool ChestsConfig::InitEqLvUpInfos(int level, int c1, int c2) {
    return FileCatalogueRow(m_EqLvUpInfos, "m_EqLvUpInfos", level, EqLvUpInfo{level, c1, c2});
}

const ChestInfo* ChestsConfig::GetChestInfoByIdx(int num) const {
    if (m_ChestInfos.empty()) return nullptr;
    // Keys ascend in filing order, so the walk from the end meets the largest
    // key not above num first.
    for (size_t i = m_ChestInfos.size(); i-- > 0;) {
        if (m_ChestInfos.KeyAt(i) <= num) return &m_ChestInfos.ValueAt(i);
    }
    return &m_ChestInfos.ValueAt(m_ChestInfos.size() - 1);
}

const EqLvUpInfo* ChestsConfig::GetEqLvUpInfoByLevel(int level) const {
    if (level == INT_MAX) return nullptr;
    return m_EqLvUpInfos.Find(level + 1);
}
