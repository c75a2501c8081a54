// ToolsManager: the shown form of amounts and durations.
//
// Rounding rule (every form below): the decimal digits are those of the exact
// binary value, rounded to the nearest shown digit; an exact tie, possible only
// for values such as 0.125 or 2.5 that binary holds exactly, goes to the even
// digit. The unit form does not round at all: its two decimals are cut.
#include <charconv>
#include <cmath>
#include <limits>

#include "core/loop/UserControl.h"
#include "core/tools/ToolsManager.h"
#include "tables/GameConfig.h"

namespace {

// Large enough for the 309 digits of the largest double.
constexpr size_t kBufferSize = 400;

// "F0": whole number, no separators.
std::string WholeText(double num) {
    char buf[kBufferSize];
    auto res = std::to_chars(buf, buf + kBufferSize, num, std::chars_format::fixed, 0);
    return std::string(buf, res.ptr);
}

// "N2": two decimals, a comma between groups of thousands (num >= 0).
std::string TwoDecimalsText(double num) {
    char buf[kBufferSize];
    auto res = std::to_chars(buf, buf + kBufferSize, num, std::chars_format::fixed, 2);
    const std::string_view plain(buf, static_cast<size_t>(res.ptr - buf));
    const size_t point = plain.find('.');
    std::string out;
    out.reserve(plain.size() + point / 3);
    for (size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0) out += ',';
        out += plain[i];
    }
    out.append(plain.substr(point));
    return out;
}

// "G2": two significant digits, trailing zeros dropped; exponent form (E+06)
// when the exponent is at least 2 or below -4 (num >= 0).
std::string TwoSignificantText(double num) {
    if (num == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, num, std::chars_format::scientific, 1);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));  // "1.2e+06"
    const size_t e = sci.find('e');
    std::string mantissa(sci.substr(0, e));
    int exponent = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    if (exponent >= 2 || exponent < -4) {
        if (mantissa.size() == 3 && mantissa[2] == '0') mantissa.resize(1);
        std::string out = mantissa + (exponent < 0 ? "E-" : "E+");
        const int mag = exponent < 0 ? -exponent : exponent;
        if (mag < 10) out += '0';
        return out + std::to_string(mag);
    }
    res = std::to_chars(buf, buf + sizeof buf, num, std::chars_format::fixed, 1 - exponent);
    std::string out(buf, res.ptr);
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return out;
}

std::string UnitWord(int exponent) {
    const GameConfig* config = GameConfig::Instance;
    return config ? config->m_NumberSystemConfig.GetNumberSystem(exponent) : std::string();
}

std::string TwoDigits(int64_t value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

int64_t FloorToInt64(double value) {
    if (std::isnan(value)) return 0;
    const double floored = std::floor(value);
    // 2^63 is exact in a double; anything at or beyond it is clamped.
    constexpr double kLimit = 9223372036854775808.0;
    if (floored >= kLimit) return std::numeric_limits<int64_t>::max();
    if (floored < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(floored);
}

}  // namespace

std::string ToolsManager::NumFormat(double num) {
    std::string s = NumFormat2(num);
    const size_t point = s.find('.');
    if (point == std::string::npos) return s;
    const size_t next = s.find('.', point + 1);
    const std::string_view second = std::string_view(s).substr(point + 1, next - point - 1);
    if (second == "00") s.resize(point);
    return s;
}

std::string ToolsManager::NumFormat2(double num) {
    if (!std::isfinite(num)) return NumberText(num);
    if (num < 0) {
        // The sign goes in front of the magnitude's form; an amount that shows
        // as zero carries no sign.
        std::string magnitude = NumFormat2(-num);
        return magnitude == "0.00" ? magnitude : "-" + magnitude;
    }
    num += 0.0;  // -0 becomes 0
    const std::string whole = WholeText(num);
    const size_t n = whole.size();
    const UserControl* control = UserControl::Instance;
    const SavedData* data = control ? control->m_SData.get() : nullptr;
    if (n <= 6) return TwoDecimalsText(num);
    if (!data || data->SettingsNumericalUnits == 1) return TwoSignificantText(num);
    const std::string word = UnitWord(static_cast<int>(n) - 1);
    if (word.empty()) return TwoSignificantText(num);
    const size_t group = GetLanguageIndex() <= 1 ? 4 : 3;
    const size_t lead = n % group == 0 ? group : n % group;
    std::string out;
    out.reserve(lead + 3 + word.size());
    out.append(whole, 0, lead).append(".").append(whole, lead, 2).append(word);
    return out;
}

std::string ToolsManager::SecondToHour2(double time) {
    const int64_t w = FloorToInt64(time);
    int64_t s = w, m = 0, h = 0, d = 0;
    if (w > 60) {
        m = w / 60;
        s = w % 60;
    }
    if (w > 3659) {
        h = w / 3600;
        m = (w / 60) % 60;
    }
    if (w > 89999) {
        h = (w / 3600) % 24;
        d = w / 86400;
    }
    const std::string hh = TwoDigits(h), mm = TwoDigits(m);
    // Days first: a whole number of days has hour and minute 0 and must still
    // show its days.
    if (d > 0) {
        const std::string head = std::to_string(d) + ":" + hh;
        if (s == 0) return head + ":" + mm;
        if (m == 0) return head;
        return head + ":" + mm + ":" + TwoDigits(s);
    }
    if (h <= 0 && m <= 0) return std::to_string(s);
    if (h <= 0) return mm + ":" + TwoDigits(s);
    return hh + ":" + mm + ":" + TwoDigits(s);
}
