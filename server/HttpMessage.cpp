#include "server/HttpMessage.h"

namespace wf::server {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string DecodeUrl(std::string_view text, bool plusAsSpace) {
    // Decoded text is never longer: written in place into a buffer of the input's size
    // (an uploaded form is 90 KB, so the per-character append of a string shows).
    std::string out(text.size(), '\0');
    char* to = out.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                *to++ = static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        *to++ = plusAsSpace && c == '+' ? ' ' : c;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

std::multimap<std::string, std::string> ParseQuery(std::string_view text) {
    std::multimap<std::string, std::string> params;
    std::size_t at = 0;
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
    path = DecodeUrl(target.substr(0, question), false);
    params = question == std::string_view::npos ? std::multimap<std::string, std::string>()
                                                : ParseQuery(target.substr(question + 1));
}

std::string HttpRequest::Param(const std::string& key) const {
    auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

}  // namespace wf::server
