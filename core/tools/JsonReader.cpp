#include "core/tools/JsonReader.h"

#include <rapidjson/error/en.h>

#include <charconv>
#include <cmath>
#include <cstdint>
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

}  // namespace

void JsonReader::Normalise(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size() + 16);
    bool inString = false;
    size_t run = 0;  // start of the stretch copied unchanged
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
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

namespace {

// Passes the parser's events on to the document, turning number tokens into
// values here: a token with ".", "e", "E" or a word is a double, any other an
// integer (a double when it exceeds 64 bits). A double beyond the largest
// finite value reads as an infinity, as IEEE rounding gives it.
class NumberHandler {
public:
    explicit NumberHandler(rapidjson::Document& doc) : doc_(doc) {}

    bool RawNumber(const char* str, rapidjson::SizeType length, bool) {
        const std::string_view token(str, length);
        if (token.find_first_of(".eEIN") == std::string_view::npos) {
            int64_t i = 0;
            if (std::from_chars(token.data(), token.data() + token.size(), i).ec == std::errc()) return doc_.Int64(i);
            uint64_t u = 0;
            if (std::from_chars(token.data(), token.data() + token.size(), u).ec == std::errc()) return doc_.Uint64(u);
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
        return doc_.Double(d);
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
    constexpr unsigned kFlags =
        rapidjson::kParseInsituFlag | rapidjson::kParseNanAndInfFlag | rapidjson::kParseNumbersAsStringsFlag;
    rapidjson::Reader reader;
    rapidjson::InsituStringStream stream(buffer.data());
    auto generator = [&](rapidjson::Document& target) {
        NumberHandler handler(target);
        return !reader.Parse<kFlags>(stream, handler).IsError();
    };
    doc.Populate(generator);
    if (!reader.HasParseError()) return true;
    error = std::string(rapidjson::GetParseError_En(reader.GetParseErrorCode())) + " Offset: " +
            std::to_string(reader.GetErrorOffset());
    return false;
}
