// ToolsManager: trilingual texts, the language choice and the placeholder
// formatter.
#include "core/tools/ToolsManager.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {


// Lays out shortest round-trip digits the way the game writes numbers in
// texts: plain from 1E-04 up to below 1E+15, else mantissa and "E+XX".
template <typename F>
std::string ShortestText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    // Also catches negative zero, which thereby loses its sign.
    if (value == 0) return "0";
    char buf[64];
    // Without a precision, to_chars gives the fewest digits that read back to the same F. 12.5
    // becomes "1.25e+01", which is split below into the digits "125" and the exponent 1.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    const bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    const size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits += c;
    }
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    std::string out = negative ? "-" : "";
    // The exponent gets at least two digits: 0.000015 has digits "15" and exponent -5, giving
    // "1.5E-05".
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        const int mag = std::abs(exponent);
        if (mag < 10) out += '0';
        out += std::to_string(mag);
    } else if (exponent < 0) {
        // 0.00125 has exponent -3, so two zeros go between the point and "125".
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (digits.size() <= static_cast<size_t>(exponent) + 1) {
        // Whole numbers are padded with the zeros the digits lack: 1200 has digits "12" and
        // exponent 3, so two are added.
        out += digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
               digits.substr(static_cast<size_t>(exponent) + 1);
    }
    return out;
}

}  // namespace

std::vector<std::string> ToolsManager::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t pos; (pos = text.find(separator, start)) != std::string_view::npos; start = pos + 1) {
        pieces.emplace_back(text.substr(start, pos - start));
    }
    // The rest is added even when empty, so a text ending in the separator yields a last empty
    // piece and an empty text yields one piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string> ToolsManager::SetTextLanguage(std::string_view text) {
    return Split(text, '`');
}

std::string ToolsManager::GetTextLanguage(const std::vector<std::string>* list) {
    if (!list) return "";
    return GetTextLanguage(*list);
}

std::string ToolsManager::GetTextLanguage(const std::vector<std::string>& list) {
    if (list.empty()) return "";
    const size_t index = static_cast<size_t>(GetLanguageIndex());
    // A list shorter than the language index falls back to its first entry, but an entry that
    // exists and is empty is returned as it is.
    return index >= 1 && index < list.size() ? list[index] : list[0];
}

int ToolsManager::GetCurrentGameLanguage() { return 0; }

std::string ToolsManager::FormatText(std::string_view pattern,
                                     std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) break;
        out.append(pattern.substr(i, open - i));
        size_t j = open + 1;
        size_t index = 0;
        // Reads at most three digits, so index cannot overflow; "{1234}" then fails the closing
        // brace test and stays as written.
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - open < 4) {
            index = index * 10 + static_cast<size_t>(pattern[j] - '0');
            ++j;
        }
        if (j > open + 1 && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
            // The search resumes after the placeholder in the pattern, so braces inside an
            // argument are never filled in. Doubled braces are no escape: "{{0}}" gives the
            // argument within one pair of braces.
            out.append(args.begin()[index]);
            i = j + 1;
        } else {
            // Not a placeholder we can fill: keep the brace and go on after it.
            out += '{';
            i = open + 1;
        }
    }
    if (i < pattern.size()) out.append(pattern.substr(i));
    return out;
}

std::string ToolsManager::NumberText(double value) { return ShortestText(value); }
// Kept apart from the double form so that the digits are the shortest for a float: 0.1f gives
// "0.1", where widening it first would give "0.10000000149011612".
std::string ToolsManager::NumberText(float value) { return ShortestText(value); }
