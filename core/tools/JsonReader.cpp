#include "core/tools/JsonReader.h"

#include <rapidjson/error/en.h>

namespace {

void AppendControl(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

}  // namespace

void JsonReader::Normalise(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size() + 16);
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inString) {
            if (c == '"') inString = true;
            // A NUL would end the in-place parse early and hide what follows it.
            out += c == '\0' ? '#' : c;
            continue;
        }
        if (c == '"') {
            inString = false;
            out += c;
        } else if (c == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            if (next == 'a') {
                AppendControl(out, 7);
            } else if (next == '0') {
                AppendControl(out, 0);
            } else {
                out += c;
                out += next;
            }
        } else if (static_cast<unsigned char>(c) < 0x20) {
            AppendControl(out, static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
}

bool JsonReader::Parse(std::string_view text, std::string& buffer, rapidjson::Document& doc, std::string& error) {
    Normalise(text, buffer);
    constexpr unsigned kFlags =
        rapidjson::kParseInsituFlag | rapidjson::kParseNanAndInfFlag | rapidjson::kParseFullPrecisionFlag;
    doc.ParseInsitu<kFlags>(buffer.data());
    if (!doc.HasParseError()) return true;
    error = std::string(rapidjson::GetParseError_En(doc.GetParseError())) + " Offset: " +
            std::to_string(doc.GetErrorOffset());
    return false;
}
