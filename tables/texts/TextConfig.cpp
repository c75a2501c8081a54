/*
 * Loads two separate catalogues, one keyed by TextType and one by ScreenText, and answers lookups
 * from them in the player's language. Init() has ToolsManager::SetTextLanguage turn each joined
 * row into a list of variants; a plain lookup finds that list and ToolsManager::GetTextLanguage
 * picks from it. The lookups with arguments build on the plain ones: the TextType overloads turn
 * their arguments into text and pass them through Fill(). Until Init() has run, lookups log an
 * error and give the unknown text.
 */
#include "tables/texts/TextConfig.h"

#include "core/tools/ToolsManager.h"
#include "engine/Log.h"

namespace {
const std::string kUnknown = "unknown";
}

void TextConfig::Init() {
    for (const Row& row : Rows()) InitText(row.type, row.text);
    for (const ScreenRow& row : ScreenRows()) m_ScreenText.TryAdd(row.type, ToolsManager::SetTextLanguage(row.text));
}

std::string TextConfig::GetText(ScreenText type) const {
    const std::vector<std::string>* variants = m_ScreenText.Find(type);
    if (!variants) {
        wf::Log::Error("type:ScreenText " + std::to_string(static_cast<int>(type)));
        return kUnknown;
    }
    return ToolsManager::GetTextLanguage(*variants);
}

std::string TextConfig::GetText(ScreenText type, std::string_view param1, std::string_view param2) const {
    // With 1.0 and 1.2 the English UpdateVersions text "Your version {0}, newest {1}" becomes
    // "Your version 1.0, newest 1.2".
    return ToolsManager::FormatText(GetText(type), {param1, param2});
}

void TextConfig::InitText(TextType type, std::string_view str) {
    if (m_Text.Contains(type)) {
        wf::Log::Warning("TextType:" + NameOf(type) + ",str:" + std::string(str));
        return;
    }
    m_Text.Insert(type, ToolsManager::SetTextLanguage(str));
}

std::string TextConfig::GetText(TextType type) const {
    const std::vector<std::string>* variants = m_Text.Find(type);
    if (!variants) {
        wf::Log::Error("type:" + NameOf(type));
        return kUnknown;
    }
    return ToolsManager::GetTextLanguage(*variants);
}

std::string TextConfig::GetTextLanguage(TextType type, int language_idx) const {
    const std::vector<std::string>* variants = m_Text.Find(type);
    if (!variants) {
        wf::Log::Error("type:" + NameOf(type));
        return kUnknown;
    }
    const bool inRange = language_idx >= 0 && static_cast<size_t>(language_idx) < variants->size();
    // Index 2 reads variant 2 of a three-variant text but falls back to variant 0 of a one-variant
    // text; that fallback needs the stored list to hold at least one entry.
    return (*variants)[inRange ? static_cast<size_t>(language_idx) : 0];
}

std::string TextConfig::Fill(TextType type, std::initializer_list<std::string_view> args) const {
    std::string text = GetText(type);
    if (text.empty()) return text;
    return ToolsManager::FormatText(text, args);
}

std::string TextConfig::GetText(TextType type, TextType type2) const {
    const std::string inner = GetText(type2);
    // An empty inner text empties the whole result without looking up the outer one; a missing
    // inner row puts "unknown" into the outer text instead.
    if (inner.empty()) return inner;
    return Fill(type, {inner});
}

std::string TextConfig::GetText(TextType type, std::string_view param1) const {
    return Fill(type, {param1});
}

std::string TextConfig::GetText(TextType type, int param1) const {
    // The list holds views of a temporary string, which lasts until the full expression, with the
    // call to Fill() in it, has ended; Fill() returns a string of its own.
    return Fill(type, {std::to_string(param1)});
}

std::string TextConfig::GetText(TextType type, float param1) const {
    return Fill(type, {ToolsManager::NumberText(param1)});
}

std::string TextConfig::GetText(TextType type, double param1) const {
    return Fill(type, {ToolsManager::NumberText(param1)});
}

std::string TextConfig::GetText(TextType type, int param1, int param2) const {
    return Fill(type, {std::to_string(param1), std::to_string(param2)});
}

std::string TextConfig::GetText(TextType type, std::string_view param1,
                                std::string_view param2) const {
    return Fill(type, {param1, param2});
}

std::string TextConfig::GetText(TextType type, std::string_view param1, int param2) const {
    return Fill(type, {param1, std::to_string(param2)});
}

std::string TextConfig::GetText(TextType type, std::string_view param1, double param2) const {
    return Fill(type, {param1, ToolsManager::NumberText(param2)});
}

std::string TextConfig::GetText(TextType type, std::string_view param1, std::string_view param2,
                                std::string_view param3) const {
    return Fill(type, {param1, param2, param3});
}

std::string TextConfig::GetText(TextType type, int param1, std::string_view param2) const {
    return Fill(type, {std::to_string(param1), param2});
}
