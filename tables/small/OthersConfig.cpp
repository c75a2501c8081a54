/*
 * Turns the milestone text into a list in text order and answers queries by scanning it from the
 * front, so the text must list its numbers in ascending order.
 */
#include "tables/small/OthersConfig.h"

#include <charconv>
#include <string>

#include "engine/Log.h"

void OthersConfig::InitLevelUpNode(std::string_view text) {
    m_LevelUpNode.clear();
    size_t start = 0;
    // With <= an empty text, or the end after a trailing comma, still yields one empty piece,
    // which is logged.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view piece = text.substr(start, comma - start);
        int value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The end test refuses "5x", where parsing stops after the 5.
        if (ec == std::errc() && end == piece.data() + piece.size() && !piece.empty()) {
            m_LevelUpNode.push_back(value);
        } else {
            wf::Log::Error("m_LevelUpNode:" + std::string(piece));
        }
        start = comma + 1;
    }
}

int OthersConfig::GetLevelUpNode(int currentLevel) const {
    for (int node : m_LevelUpNode) {
        // Strictly greater: level 4 gives 5, but level 5 gives 10.
        if (node > currentLevel) return node;
    }
    return kNoMilestone;
}
