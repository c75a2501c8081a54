// SmallGameConfig: one row per mini-game, season and festival: its id, its
// place among the activity panel's entries, its name and its picture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tools/ToolsManager.h"
#include "engine/OrderedMap.h"

class SmallGameInfo {
public:
    int ID = 0;
    // 1-based position among the rows; the activity panel orders entries by it.
    int Idx = 0;
    std::vector<std::string> Name;
    // Resource path of the picture ("Art/Games/" + id); drawn by the panels.
    std::string Icon;

    void InitName(std::string_view str) { Name = ToolsManager::SetTextLanguage(str); }
    std::string GetName() const { return ToolsManager::GetTextLanguage(Name); }
};

class SmallGameConfig {
public:
    SmallGameConfig() = default;
    void Init();
    // Files one row at the next position; an id filed twice is logged, not
    // added and does not take a position (false).
    bool InitGames(int id, std::string_view name);

    const wf::OrderedMap<int, SmallGameInfo>& GetGames() const { return m_Games; }
    // The row, or nullptr with the log line "id:" + id.
    const SmallGameInfo* GetGamesByID(int id) const;

private:
    wf::OrderedMap<int, SmallGameInfo> m_Games;
    int m_idx = 1;
};
