#include "server/JsonText.h"

#include <rapidjson/document.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace wf::server {

namespace {

// Bytes an escape adds to each byte: the quote, the backslash and the control
// characters (\b \t \n \f \r by name, the others as \u00XX), as the replies' writer escapes.
constexpr std::array<unsigned char, 256> kExtra = [] {
    std::array<unsigned char, 256> extra{};
    for (int c = 0; c < 0x20; ++c) extra[c] = 5;
    for (unsigned char c : {'\b', '\t', '\n', '\f', '\r', '"', '\\'}) extra[c] = 1;
    return extra;
}();

}  // namespace

std::string JsonStringLiteral(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::size_t size = text.size() + 2;
    for (unsigned char c : text) size += kExtra[c];
    std::string out(size, '\0');
    char* to = out.data();
    *to++ = '"';
    std::size_t run = 0;  // start of the bytes copied as they are
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (kExtra[c] == 0) continue;
        std::memcpy(to, text.data() + run, i - run);
        to += i - run;
        run = i + 1;
        *to++ = '\\';
        switch (c) {
            case '"': *to++ = '"'; break;
            case '\\': *to++ = '\\'; break;
            case '\b': *to++ = 'b'; break;
            case '\t': *to++ = 't'; break;
            case '\n': *to++ = 'n'; break;
            case '\f': *to++ = 'f'; break;
            case '\r': *to++ = 'r'; break;
            default:
                *to++ = 'u';
                *to++ = '0';
                *to++ = '0';
                *to++ = kHex[c >> 4];
                *to++ = kHex[c & 15];
        }
    }
    std::memcpy(to, text.data() + run, text.size() - run);
    to += text.size() - run;
    *to = '"';
    return out;
}

std::string JsonStringText(std::string_view literal) {
    rapidjson::Document doc;
    doc.Parse(literal.data(), literal.size());
    if (doc.HasParseError() || !doc.IsString()) throw std::runtime_error("a stored save is not a JSON string");
    return std::string(doc.GetString(), doc.GetStringLength());
}

}  // namespace wf::server
