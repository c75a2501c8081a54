// TextChecks: the shape rules for what arrives from outside (query values,
// form fields, admin arguments). Everything is checked before it is used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wf::server {

class TextChecks {
public:
    // Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
    static bool IsUtf8(std::string_view text);
    // Player ids: device ids ("Android_" + hex) and store ids (base64 letters,
    // "/" already turned into "1"), 1 to 128 characters of [A-Za-z0-9_+=-].
    static bool IsPlayerId(std::string_view text);
    // Gift codes: 1 to 64 printable characters, no spaces or control characters.
    static bool IsGiftCode(std::string_view text);
    // A decimal integer as the client writes it: optional "-", digits, no "+".
    static std::optional<std::int64_t> ParseInteger(std::string_view text);
    // 40 lower-case hexadecimal digits.
    static bool IsSha1Hex(std::string_view text);
    // A value from a request as it may go into a log line: control characters
    // and the backslash written as \xNN, so no value can start a line of its own.
    static std::string ForLog(std::string_view text);
};

}  // namespace wf::server
