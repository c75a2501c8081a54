// RequestUrl: filling the endpoint templates of AppInfo. Every value goes in
// percent-encoded; the signature is taken over the values as they are, before
// encoding, which is what the server recomputes after decoding the query.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class RequestUrl {
public:
    // `url` with each "{n}" replaced by the encoded n-th value; placeholders
    // without a value stay as they are.
    static std::string Fill(std::string_view url, std::initializer_list<std::string_view> values);

    // The signature: SHA-1 of t, the three pieces, id and value, joined with no separator.
    static std::string Sign(int64_t t, const std::array<std::string, 3>& pieces, std::string_view id,
                            std::string_view value);

    // A signed template filled: {0} id, {1} value, {2} t, {3} signature, {4} version, {5} magicBottle.
    static std::string Build(std::string_view url, std::string_view id, std::string_view value, int64_t t,
                             std::string_view version, int magicBottle, const std::array<std::string, 3>& pieces);

    // The address with the value of its `s` parameter hidden, for log lines.
    static std::string Redacted(std::string_view url);
};
