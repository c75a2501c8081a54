/*
 * Judges the shape of outside text without keeping state between calls. Each check gives its
 * verdict as a bool or an empty optional, while ForLog accepts any bytes and rewrites them.
 * IsGiftCode runs IsUtf8 first, so its own loop only has to rule out single bytes.
 */
#include "server/TextChecks.h"

#include <charconv>
#include <cstring>

namespace wf::server {

bool TextChecks::IsUtf8(std::string_view text) {
    auto at = reinterpret_cast<const unsigned char*>(text.data());
    auto end = at + text.size();
    while (at < end) {
        // Eight ASCII bytes at a time: a saved text is nearly all ASCII.
        std::uint64_t word;
        // The length test comes first so the copy never reads past the end, and memcpy allows an
        // unaligned address. The mask picks the top bit of all eight bytes: one non-ASCII byte
        // sends the block to the bytewise path.
        if (end - at >= 8 && (std::memcpy(&word, at, 8), (word & 0x8080808080808080ull) == 0)) {
            at += 8;
            continue;
        }
        unsigned char c = *at;
        if (c < 0x80) {
            ++at;
            continue;
        }
        int extra;
        std::uint32_t cp;
        if ((c & 0xe0) == 0xc0) {
            extra = 1;
            cp = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            cp = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // With extra = 3 and 3 bytes left, 3 <= 3 refuses the cut-off sequence before at[3] is
        // read.
        if (end - at <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            if ((at[i] & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (at[i] & 0x3f);
        }
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // The bytes C0 AF pass the bit tests but decode to 0x2f, below kMin[1] = 0x80, so this
        // overlong form is refused.
        if (cp < kMin[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        at += extra + 1;
    }
    return true;
}

bool TextChecks::IsPlayerId(std::string_view text) {
    if (text.empty() || text.size() > 128) return false;
    for (char c : text) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '+' || c == '=' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool TextChecks::IsGiftCode(std::string_view text) {
    if (text.empty() || text.size() > 64 || !IsUtf8(text)) return false;
    // Unsigned, because bytes of multi-byte characters could be negative as plain char and would
    // fall below the space.
    for (unsigned char c : text)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

std::optional<std::int64_t> TextChecks::ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops happily at the "x" of "12x", so the end must be compared too; ec catches
    // values outside 64 bits.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool TextChecks::IsSha1Hex(std::string_view text) {
    if (text.size() != 40) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string TextChecks::ForLog(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // Escaping the backslash keeps the output unambiguous: a typed \x0a becomes \x5cx0a,
        // unlike a real newline.
        if (c < 0x20 || c == 0x7f || c == '\\') {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace wf::server
