/*
 * Hashes the bytes with OpenSSL's one-shot SHA1 and writes each digest byte as two digits, high
 * half first: 0xA7 becomes "a7".
 */
#include "core/net/StringSecurity.h"

#include <openssl/sha.h>

std::string StringSecurity::SHA1_Encrypt(std::string_view Source_String) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(Source_String.data()), Source_String.size(), digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(2 * SHA_DIGEST_LENGTH, '0');
    for (int i = 0; i < SHA_DIGEST_LENGTH; ++i) {
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 15];
    }
    return out;
}
