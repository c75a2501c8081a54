// TextConfig: the catalogue of every shown text, keyed by TextType. A row holds
// its language variants; lookups give the player's language and fill the
// "{0}".."{2}" placeholders. Filled once at start-up by Init(), read-only after.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OrderedMap.h"
#include "tables/texts/ScreenText.h"
#include "core/state/TextType.h"

class TextConfig {
public:
    struct Row {
        TextType type;
        const char* text;  // variants joined by backquotes
    };

    struct ScreenRow {
        ScreenText type;
        const char* text;  // variants joined by backquotes
    };

    TextConfig() = default;
    void Init();
    // Stores the variants of str under type; a second row for a type is logged
    // and ignored.
    void InitText(TextType type, std::string_view str);

    // The text in the player's language; "unknown" (logged) without a row.
    std::string GetText(TextType type) const;
    // Variant language_idx itself, without the language choice. An index beyond
    // the row's variants gives its first variant (a one-variant text is the
    // same in every language).
    std::string GetTextLanguage(TextType type, int language_idx) const;

    // The text filled with its arguments; an empty text stays empty. Numbers go
    // in in their default text form (ToolsManager::NumberText).
    std::string GetText(TextType type, TextType type2) const;
    std::string GetText(TextType type, std::string_view param1) const;
    std::string GetText(TextType type, int param1) const;
    std::string GetText(TextType type, float param1) const;
    std::string GetText(TextType type, double param1) const;
    std::string GetText(TextType type, int param1, int param2) const;
    std::string GetText(TextType type, std::string_view param1, std::string_view param2) const;
    std::string GetText(TextType type, std::string_view param1, int param2) const;
    std::string GetText(TextType type, std::string_view param1, double param2) const;
    std::string GetText(TextType type, std::string_view param1, std::string_view param2,
                        std::string_view param3) const;
    std::string GetText(TextType type, int param1, std::string_view param2) const;

    // A start screen's text in the player's language; "unknown" (logged) without a row.
    std::string GetText(ScreenText type) const;
    std::string GetText(ScreenText type, std::string_view param1, std::string_view param2) const;

    const wf::OrderedMap<TextType, std::vector<std::string>>& Texts() const { return m_Text; }

    // The catalogue's rows, in TextType order (TextConfig_Rows.cpp).
    static std::span<const Row> Rows();
    // The start screens' rows (TextConfig_ScreenRows.cpp).
    static std::span<const ScreenRow> ScreenRows();

private:
    std::string Fill(TextType type, std::initializer_list<std::string_view> args) const;

    wf::OrderedMap<TextType, std::vector<std::string>> m_Text;
    wf::OrderedMap<ScreenText, std::vector<std::string>> m_ScreenText;
};
