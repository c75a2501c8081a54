/*
 * Files mini-game rows under their ids, numbering them in filing order through the shared counter
 * m_idx, and looks them up by id.
 */
#include "tables/small/SmallGameConfig.h"

#include "engine/Log.h"
#include "tables/small/CatalogueFiling.h"

bool SmallGameConfig::InitGames(int id, std::string_view name) {
    SmallGameInfo info;
    info.ID = id;
    info.Idx = m_idx;
    info.InitName(name);
    info.Icon = "Art/Games/" + std::to_string(id);
    if (!FileCatalogueRow(m_Games, "m_Games", id, std::move(info))) return false;
    // Advances only after a successful filing, so a refused id leaves no gap in the positions.
    ++m_idx;
    return true;
}

const SmallGameInfo* SmallGameConfig::GetGamesByID(int id) const {
    const SmallGameInfo* info = m_Games.Find(id);
    if (info == nullptr) wf::Log::Error("id:" + std::to_string(id));
    return info;
}
