// NewsConfig: the lines of the news ticker: special lines shown with a news
// recipe, a separator row, then the random lines. Filled once at start-up by
// Init(), read-only after.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class NewsConfig {
public:
    NewsConfig() = default;
    void Init();
    void InitNewsText(std::string_view str);

    // A random line (from Idx to the end) in the player's language.
    std::string GetNewsText() const;
    // Special line idx in the player's language inside a purple colour tag;
    // "" outside 0 to Idx - 1.
    std::string GetNewsText(int idx) const;

    // Index of the first random line: the row after the separator.
    int Idx = 0;

    const std::vector<std::vector<std::string>>& NewsText() const { return m_NewsText; }
    // The catalogue's rows in order (NewsConfig_Rows.cpp).
    static std::span<const char* const> Rows();

private:
    std::vector<std::vector<std::string>> m_NewsText;
};
