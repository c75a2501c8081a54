// NumberSystemConfig: the unit words of large amounts, one row per decimal
// exponent 0-100 (Simplified Chinese, Traditional Chinese, English). Filled
// once at start-up by Init(), read-only after.
#pragma once

#include <span>
#include <string>
#include <vector>

class NumberSystemConfig {
public:
    struct Row {
        const char* cn;
        const char* tw;
        const char* en;
    };
    static constexpr int kRowCount = 101;

    NumberSystemConfig() = default;
    void Init();
    void InitNumberSystem(const std::string& cn, const std::string& tw, const std::string& en);
    // The word of row idx in the player's language; outside 0-100 "" (logged).
    std::string GetNumberSystem(int idx) const;

    const std::vector<std::vector<std::string>>& NumberSystem() const { return m_NumberSystem; }
    // The catalogue's rows in exponent order (NumberSystemConfig_Rows.cpp).
    static std::span<const Row> Rows();

private:
    std::vector<std::vector<std::string>> m_NumberSystem;
};
