/*
 * Turns the raw text of a request target into a decoded path and a multimap of parameters.
 * Splitting comes before decoding at each level, so an escaped "?", "&" or "=" stays part of the
 * text it was sent in.
 */
#include "server/HttpMessage.h"

#include <array>

namespace wf::server {

namespace {

// The value of a hexadecimal digit, -1 for any other byte.
constexpr std::array<signed char, 256> kHexValue = [] {
    std::array<signed char, 256> value{};
    value.fill(-1);
    for (int c = '0'; c <= '9'; ++c) value[c] = static_cast<signed char>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) value[c] = static_cast<signed char>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) value[c] = static_cast<signed char>(c - 'A' + 10);
    return value;
}();

// The cast keeps bytes above 127 from becoming negative indexes where char is signed.
int HexValue(char c) { return kHexValue[static_cast<unsigned char>(c)]; }

}  // namespace

std::string DecodeUrl(std::string_view text, bool plusAsSpace) {
    // Decoded text is never longer: written in place into a buffer of the input's size
    // (an uploaded form is 90 KB and more, so the per-character append of a string shows).
    std::string out(text.size(), '\0');
    char* to = out.data();
    const char* at = text.data();
    const char* end = at + text.size();
    const char space = plusAsSpace ? ' ' : '+';
    while (at < end) {
        char c = *at++;
        // The cursor is already past the percent sign, so both digits must still lie ahead; "%4"
        // at the end is copied as it is.
        if (c == '%' && end - at >= 2) {
            int high = HexValue(at[0]), low = HexValue(at[1]);
            // The value -1 has all bits set, so one bad digit makes the OR negative. "%41" gives 4
            // * 16 + 1 = 65, "A"; "%4G" stays unchanged.
            if ((high | low) >= 0) {
                *to++ = static_cast<char>(high * 16 + low);
                at += 2;
                continue;
            }
        }
        *to++ = c == '+' ? space : c;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

std::multimap<std::string, std::string> ParseQuery(std::string_view text) {
    std::multimap<std::string, std::string> params;
    std::size_t at = 0;
    // An empty text or a trailing "&" gives one last empty piece, dropped for its empty key; the
    // step to end + 1 then ends the loop.
    while (at <= text.size()) {
        std::size_t end = text.find('&', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view pair = text.substr(at, end - at);
        std::size_t eq = pair.find('=');
        std::string key = DecodeUrl(pair.substr(0, eq), true);
        if (!key.empty())
            params.emplace(std::move(key), eq == std::string_view::npos ? std::string()
                                                                         : DecodeUrl(pair.substr(eq + 1), true));
        at = end + 1;
    }
    return params;
}

void HttpRequest::SetTarget(std::string_view target) {
    std::size_t question = target.find('?');
    // A plus sign stays a plus in the path and means a space only in the query.
    path = DecodeUrl(target.substr(0, question), false);
    params = question == std::string_view::npos ? std::multimap<std::string, std::string>()
                                                : ParseQuery(target.substr(question + 1));
}

std::string HttpRequest::Param(const std::string& key) const {
    auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

}  // namespace wf::server
