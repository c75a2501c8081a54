/*
 * Builds JSON by appending to one string as the calls arrive, with no tree in between. A stack of
 * counters, one per open object or array, decides whether a comma or a line break comes before the
 * next item, and a flag set by a key lets its value follow on the same line. The caller must close
 * what it opens and write a key before each value inside an object. The number and string forms
 * come from static functions that also work without a writer.
 */
#include "core/tools/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "core/tools/Utf8.h"

JsonWriter::JsonWriter(Form form) : form_(form) { counts_.reserve(8); }

void JsonWriter::NewLine(size_t depth) {
    out_ += '\n';
    out_.append(depth * 4, ' ');
}

// Key has already written the comma and line break for its member, so the value after it just
// clears the flag. A top-level value has no counter and gets no separator.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (counts_.empty()) return;
    if (counts_.back()++ > 0) out_ += ',';
    if (form_ == Form::Indented) NewLine(counts_.size());
}

void JsonWriter::Open(char bracket) {
    // This must come before the push: the new object or array counts as an item of the level
    // around it.
    BeforeValue();
    out_ += bracket;
    counts_.push_back(0);
}

void JsonWriter::Close(char bracket) {
    const int count = counts_.back();
    // Popped before the indent is made, so the bracket lines up with the parent level: closing an
    // object directly inside the root leaves size 1, which is four spaces.
    counts_.pop_back();
    // Only an empty array stays on one line; an empty object keeps its blank
    // member line: "{", a line feed, a line feed, the indent and "}".
    if (form_ == Form::Indented && (count > 0 || bracket == '}')) {
        if (count == 0) out_ += '\n';
        NewLine(counts_.size());
    }
    out_ += bracket;
}

void JsonWriter::StartObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::StartArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view name) {
    // The member is counted here and not again at its value, so a pair makes one item. A level
    // must be open, as back() needs a counter.
    if (counts_.back()++ > 0) out_ += ',';
    if (form_ == Form::Indented) NewLine(counts_.size());
    out_ += '"';
    out_ += name;
    out_ += form_ == Form::Indented ? "\": " : "\":";
    afterKey_ = true;
}

void JsonWriter::Int(int64_t value) {
    BeforeValue();
    // The longest value, "-9223372036854775808", has 20 characters, so the conversion cannot run
    // out of room.
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out_.append(buf, end);
}

void JsonWriter::Double(double value) {
    BeforeValue();
    AppendDouble(out_, value);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendString(out_, text, form_ == Form::Compact);
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::AppendDouble(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    // Round to 15 significant digits first; the notation depends on the rounded value.
    char sci[32];
    // One digit before the point and 14 after it make 15: 25 becomes "2.50000000000000e+01".
    const char* end = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14).ptr;
    const char* p = sci;
    // The sign goes out first and the rest handles the magnitude; negative zero ends as "-0.0".
    if (*p == '-') out += *p++;
    char digits[16];
    int count = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    while (count > 1 && digits[count - 1] == '0') --count;
    if (count == 1 && digits[0] == '0') exponent = 0;

    // Plain notation covers exponents -4 to 14. For 0.00025 the digits are "25" and the exponent
    // is -4, so three zeros follow "0.".
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out.append(digits, static_cast<size_t>(count));
            return;
        }
        const int whole = exponent + 1;
        // 1200 has digits "12" and four whole places: two zeros and ".0" are added. 12.5 has "125"
        // and two whole places, so the point splits the digits.
        if (count <= whole) {
            out.append(digits, static_cast<size_t>(count));
            out.append(static_cast<size_t>(whole - count), '0');
            out += ".0";
        } else {
            out.append(digits, static_cast<size_t>(whole));
            out += '.';
            out.append(digits + whole, static_cast<size_t>(count - whole));
        }
        return;
    }
    out += digits[0];
    if (count > 1) {
        out += '.';
        out.append(digits + 1, static_cast<size_t>(count - 1));
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

namespace {

void AppendUnit(std::string& out, unsigned unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    char esc[6] = {'\\', 'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15],
                   kHex[unit & 15]};
    out.append(esc, 6);
}

}  // namespace

void JsonWriter::AppendString(std::string& out, std::string_view utf8, bool dropSpaces) {
    out += '"';
    size_t i = 0;
    while (i < utf8.size()) {
        const char c = utf8[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Next moves i past the whole character, so this branch must not advance it again.
            const char32_t cp = Utf8::Next(utf8, i);
            if (cp >= 0x10000) {
                AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
                AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                AppendUnit(out, static_cast<unsigned>(cp));
            }
            continue;
        }
        ++i;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\a': out += "\\a"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            case ' ':
                if (!dropSpaces) out += c;
                break;
            // Control characters without a case above go out raw; JsonReader::Normalise escapes
            // them when the text is read back.
            default: out += c; break;
        }
    }
    out += '"';
}
