#include "core/tools/JsonReader.h"

#include <rapidjson/error/en.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

void AppendControl(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

// The code unit of the four hexadecimal digits at `at`, or -1.
int HexUnit(std::string_view text, size_t at) {
    if (at + 4 > text.size()) return -1;
    unsigned unit = 0;  // unsigned: no sign is taken
    const auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + at + 4, unit, 16);
    return ec == std::errc() && ptr == text.data() + at + 4 ? static_cast<int>(unit) : -1;
}

bool IsLowSurrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Whether normalising may change the text: it holds a byte below a blank, or a
// backslash before "a", "0" or a surrogate unit. A text that may is normalised
// byte by byte; most texts are copied as they are.
bool MayNeedNormalising(std::string_view text) {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t x = 0;
        std::memcpy(&x, text.data() + i, 8);
        if (((x - kOnes * 0x20) & ~x & kHighs) != 0) return true;  // a byte under 0x20 (eight at a time)
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) < 0x20) return true;
    }
    const auto at = [&](size_t k) { return k < text.size() ? text[k] : '\0'; };
    for (size_t b = text.find('\\'); b != std::string_view::npos; b = text.find('\\', b + 2)) {
        const char next = at(b + 1);
        if (next == 'a' || next == '0') return true;
        if (next == 'u' && (at(b + 2) == 'd' || at(b + 2) == 'D') &&
            std::string_view("89abcdefABCDEF").find(at(b + 3)) != std::string_view::npos && at(b + 3) != '\0') {
            return true;
        }
    }
    return false;
}

}  // namespace

void JsonReader::Normalise(std::string_view text, std::string& out) {
    if (!MayNeedNormalising(text)) {
        out.assign(text);
        return;
    }
    out.clear();
    out.reserve(text.size() + 16);
    bool inString = false;
    size_t run = 0;  // start of the stretch copied unchanged
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c > '"' && c != '\\') continue;  // nothing to look at: most of a text
        if (c == '"') {
            inString = !inString;
            continue;
        }
        if (!inString) {
            // A NUL would end the in-place parse early and hide what follows it.
            if (c == 0) {
                out.append(text, run, i - run);
                out += '#';
                run = i + 1;
            }
            continue;
        }
        if (c == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'a' || next == '0') {
                out.append(text, run, i - run);
                AppendControl(out, next == 'a' ? 7 : 0);
                run = i + 2;
            } else if (next == 'u') {
                // A surrogate without its partner is a valid JSON escape that the
                // parser refuses; it reads as U+FFFD. A whole pair is skipped over.
                const int unit = HexUnit(text, i + 2);
                if (unit >= 0xD800 && unit <= 0xDBFF && text.substr(i + 6, 2) == "\\u" &&
                    IsLowSurrogate(HexUnit(text, i + 8))) {
                    i += 11;
                    continue;
                }
                if (unit >= 0xD800 && unit <= 0xDFFF) {
                    out.append(text, run, i - run);
                    out += "\\ufffd";
                    run = i + 6;
                    i += 5;
                    continue;
                }
            }
            ++i;  // an escaped quote does not end the string
        } else if (c < 0x20) {
            out.append(text, run, i - run);
            AppendControl(out, c);
            run = i + 1;
        }
    }
    out.append(text, run, text.size() - run);
}

bool JsonReader::NumberValue(std::string_view token, rapidjson::Value& out) {
    // Tokens come from the parser: digits with an optional sign, fraction and
    // exponent, or a word. Digits alone are an integer.
    const char* end = token.data() + token.size();
    int64_t i = 0;
    const auto whole = std::from_chars(token.data(), end, i);
    if (whole.ptr == end && whole.ec == std::errc()) {
        out.SetInt64(i);
        return true;
    }
    if (whole.ptr == end && whole.ec == std::errc::result_out_of_range) {
        uint64_t u = 0;
        if (std::from_chars(token.data(), end, u).ec == std::errc()) {
            out.SetUint64(u);
            return true;
        }
    }
    double d = 0;
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), d);
    if (ec == std::errc::result_out_of_range) {
        // Past the double's range: the wider type tells overflow from underflow.
        long double wide = 0;
        const auto parsed = std::from_chars(token.data(), token.data() + token.size(), wide);
        if (parsed.ec != std::errc() || parsed.ptr != token.data() + token.size()) return false;
        d = std::fabs(wide) < 1 ? 0.0 : std::numeric_limits<double>::infinity();
        if (token.front() == '-') d = -d;
    } else if (ec != std::errc() || ptr != token.data() + token.size()) {
        return false;
    }
    out.SetDouble(d);
    return true;
}

namespace {

// Passes the parser's events on to the document, turning number tokens into
// values by NumberValue.
class NumberHandler {
public:
    explicit NumberHandler(rapidjson::Document& doc) : doc_(doc) {}

    bool RawNumber(const char* str, rapidjson::SizeType length, bool) {
        rapidjson::Value number;
        if (!JsonReader::NumberValue({str, length}, number)) return false;
        if (number.IsDouble()) return doc_.Double(number.GetDouble());
        if (number.IsInt64()) return doc_.Int64(number.GetInt64());
        return doc_.Uint64(number.GetUint64());
    }

    bool Null() { return doc_.Null(); }
    bool Bool(bool b) { return doc_.Bool(b); }
    bool Int(int i) { return doc_.Int(i); }
    bool Uint(unsigned u) { return doc_.Uint(u); }
    bool Int64(int64_t i) { return doc_.Int64(i); }
    bool Uint64(uint64_t u) { return doc_.Uint64(u); }
    bool Double(double d) { return doc_.Double(d); }
    bool String(const char* str, rapidjson::SizeType length, bool copy) { return doc_.String(str, length, copy); }
    bool StartObject() { return doc_.StartObject(); }
    bool Key(const char* str, rapidjson::SizeType length, bool copy) { return doc_.Key(str, length, copy); }
    bool EndObject(rapidjson::SizeType count) { return doc_.EndObject(count); }
    bool StartArray() { return doc_.StartArray(); }
    bool EndArray(rapidjson::SizeType count) { return doc_.EndArray(count); }

private:
    rapidjson::Document& doc_;
};

}  // namespace

bool JsonReader::Parse(std::string_view text, std::string& buffer, rapidjson::Document& doc, std::string& error) {
    Normalise(text, buffer);
    rapidjson::Reader reader;
    rapidjson::InsituStringStream stream(buffer.data());
    auto generator = [&](rapidjson::Document& target) {
        NumberHandler handler(target);
        return !reader.Parse<kParseFlags>(stream, handler).IsError();
    };
    doc.Populate(generator);
    if (!reader.HasParseError()) return true;
    error = std::string(rapidjson::GetParseError_En(reader.GetParseErrorCode())) + " Offset: " +
            std::to_string(reader.GetErrorOffset());
    return false;
}
