/*
 * Joins a request's texts with the configured pieces, hashes them and compares the hexadecimal
 * result with what the client sent; the pieces are checked once, on construction.
 */
#include "server/Signature.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace wf::server {

Signature::Signature(std::array<std::string, 3> pieces) : pieces_(std::move(pieces)) {
    // Tests the member, since the argument has been moved from.
    if (!ValidPieces(pieces_)) throw std::invalid_argument("signature pieces must be 5, 3 and 18 characters");
}

std::string Signature::Sha1Hex(std::string_view text) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex(2 * SHA_DIGEST_LENGTH, '0');
    for (int i = 0; i < SHA_DIGEST_LENGTH; ++i) {
        // High half first: byte 0xaf becomes "af", and 20 bytes make 40 digits.
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 15];
    }
    return hex;
}

std::string Signature::Compute(std::string_view t, std::string_view id, std::string_view v) const {
    std::string source;
    // 26 is 5 + 3 + 18, the lengths of the pieces.
    source.reserve(t.size() + 26 + id.size() + v.size());
    source.append(t).append(pieces_[0]).append(pieces_[1]).append(pieces_[2]).append(id).append(v);
    return Sha1Hex(source);
}

bool Signature::Matches(std::string_view t, std::string_view id, std::string_view v,
                        std::string_view s) const {
    std::string expected = Compute(t, id, v);
    // CRYPTO_memcmp reads equally many bytes from both sides, so the lengths must agree first.
    if (s.size() != expected.size()) return false;
    return CRYPTO_memcmp(expected.data(), s.data(), expected.size()) == 0;
}

bool Signature::ValidPieces(const std::array<std::string, 3>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].size() != kPieceLengths[i]) return false;
        // As unsigned char, bytes from 0x80 up compare as large values, not negative ones.
        for (unsigned char c : pieces[i])
            if (c <= ' ' || c >= 0x7f) return false;
    }
    return true;
}

}  // namespace wf::server
