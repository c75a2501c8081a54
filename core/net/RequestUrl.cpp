/*
 * Turns an endpoint template into a signed address: Build hashes the raw values through Sign, then
 * passes them with the digest to Fill. Redacted works on a finished address.
 */
#include "core/net/RequestUrl.h"

#include "core/net/StringSecurity.h"
#include "engine/http/UrlEncode.h"

std::string RequestUrl::Fill(std::string_view url, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(url.size() + 96);
    for (size_t i = 0; i < url.size(); ++i) {
        // A placeholder is one digit between braces, so "{12}" is copied as text. The bound on i +
        // 2 keeps a "{" near the end from reading past the view.
        if (url[i] == '{' && i + 2 < url.size() && url[i + 2] == '}' && url[i + 1] >= '0' && url[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(url[i + 1] - '0');
            if (index < values.size()) {
                out += wf::UrlEncode(values.begin()[index]);
                i += 2;
                continue;
            }
        }
        // The loop walks the template alone, so an inserted value is not scanned for placeholders.
        out += url[i];
    }
    return out;
}

std::string RequestUrl::Sign(int64_t t, const std::array<std::string, 3>& pieces, std::string_view id,
                             std::string_view value) {
    std::string source = std::to_string(t);
    for (const std::string& piece : pieces) source += piece;
    source += id;
    source += value;
    return StringSecurity::SHA1_Encrypt(source);
}

std::string RequestUrl::Build(std::string_view url, std::string_view id, std::string_view value, int64_t t,
                              std::string_view version, int magicBottle, const std::array<std::string, 3>& pieces) {
    return Fill(url, {id, value, std::to_string(t), Sign(t, pieces, id, value), version, std::to_string(magicBottle)});
}

std::string RequestUrl::Redacted(std::string_view url) {
    std::string out(url);
    for (size_t at = out.find("s="); at != std::string::npos; at = out.find("s=", at + 1)) {
        // Accepts "s=" only right after "?" or "&", so "ts=5" is left alone: "?a=1&s=ab12&v=3"
        // becomes "?a=1&s=hidden&v=3".
        if (at == 0 || (out[at - 1] != '?' && out[at - 1] != '&')) continue;
        const size_t start = at + 2;
        const size_t end = out.find('&', start);
        out.replace(start, (end == std::string::npos ? out.size() : end) - start, "hidden");
    }
    return out;
}
