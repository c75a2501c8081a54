/*
 * Loads the ticker rows in order and finds the separator, which divides lines picked by index from
 * lines drawn at random.
 */
#include "tables/texts/NewsConfig.h"

#include "core/tools/ToolsManager.h"

namespace {
constexpr std::string_view kSeparator = "----------------------";
}

void NewsConfig::Init() {
    for (const char* row : Rows()) InitNewsText(row);
    for (size_t i = 0; i < m_NewsText.size(); ++i) {
        // Only the first separator counts. At index 26 it sets Idx to 27; with none, Idx keeps its
        // value, 0 by default, and all rows are random lines.
        if (m_NewsText[i][0] == kSeparator) {
            Idx = static_cast<int>(i) + 1;
            break;
        }
    }
}

void NewsConfig::InitNewsText(std::string_view str) {
    m_NewsText.push_back(ToolsManager::SetTextLanguage(str));
}

std::string NewsConfig::GetNewsText() const {
    // No random lines (nothing after the separator) gives no line rather than
    // a read past the end.
    if (static_cast<size_t>(Idx) >= m_NewsText.size()) return "";
    // Relies on GetRandom leaving out its upper bound, since the row count is one past the last
    // index.
    const int idx = ToolsManager::GetRandom(Idx, static_cast<int>(m_NewsText.size()));
    return ToolsManager::GetTextLanguage(m_NewsText[static_cast<size_t>(idx)]);
}

std::string NewsConfig::GetNewsText(int idx) const {
    if (idx < 0 || idx >= Idx) return "";
    return "<color=\"#CC00FF\">" +
           ToolsManager::GetTextLanguage(m_NewsText[static_cast<size_t>(idx)]) + "</color>";
}
