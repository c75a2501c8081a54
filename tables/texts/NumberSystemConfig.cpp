/*
 * Copies the rows into lists ordered Simplified Chinese, Traditional Chinese, English, from which
 * ToolsManager::GetTextLanguage picks one per lookup; until Init() has run the table is empty, so
 * a lookup is logged and gives an empty string.
 */
#include "tables/texts/NumberSystemConfig.h"

#include "core/tools/ToolsManager.h"
#include "engine/Log.h"

void NumberSystemConfig::Init() {
    for (const Row& row : Rows()) InitNumberSystem(row.cn, row.tw, row.en);
}

void NumberSystemConfig::InitNumberSystem(const std::string& cn, const std::string& tw,
                                          const std::string& en) {
    m_NumberSystem.push_back({cn, tw, en});
}

std::string NumberSystemConfig::GetNumberSystem(int idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= m_NumberSystem.size()) {
        wf::Log::Warning("m_NumberSystem:" + std::to_string(idx));
        return "";
    }
    return ToolsManager::GetTextLanguage(m_NumberSystem[static_cast<size_t>(idx)]);
}
