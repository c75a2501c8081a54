/*
 * Steps and labels the buy amounts, and offers a zero-string builder and a random colour.
 */
#include "panels/GameFun.h"

#include "core/tools/ToolsManager.h"
#include "engine/Log.h"
#include "tables/GameConfig.h"

namespace Common {

int GameFun::Hot(int hotNum) {
    switch (hotNum) {
        case 1: return 10;
        case 10: return 100;
        case 100: return kMax;
        case kMax: return kAuto;
        case kAuto: return 1;
        default: return 0;
    }
}

std::string GameFun::GetHotNum(int hotNum) {
    const GameConfig* config = GameConfig::Instance;
    if (!config) {
        wf::Log::Warning("GetHotNum: no GameConfig");
        return "unknown";
    }
    const TextConfig& texts = config->m_TextConfig;
    // The two special amounts are caught before the numeric label, which would otherwise print
    // them as plain numbers such as 99999.
    if (hotNum == kAuto) return texts.GetText(TextType::Config204);
    if (hotNum == kMax) return texts.GetText(TextType::Config203);
    return texts.GetText(TextType::Config205, hotNum);
}

std::string GameFun::GetZero(int num) {
    // The sign test comes before the cast, since a negative count would become a huge size_t.
    return num > 0 ? std::string(static_cast<size_t>(num), '0') : std::string();
}

GameColor GameFun::RandomColor() {
    GameColor color;
    color.r = ToolsManager::GetRandom(0.0f, 1.0f);
    color.g = ToolsManager::GetRandom(0.0f, 1.0f);
    color.b = ToolsManager::GetRandom(0.0f, 1.0f);
    return color;
}

}  // namespace Common
