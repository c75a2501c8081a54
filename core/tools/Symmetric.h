// Symmetric: AES-256 and DES byte ciphers (CBC, PKCS #7) and MD5 digests.
// Keys and IVs come from two configured strings (never built in), cut or
// zero-filled to the cipher's sizes. Cipher results are empty on an error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Symmetric {
public:
    using Bytes = std::vector<uint8_t>;

    // The text's ASCII bytes (a non-ASCII character becomes '?'), cut to
    // `length` or filled up to it with zero bytes.
    static Bytes StringEncodeFixedLengthArray(std::string_view text, int length);

    // AES-256: a 32-byte key and a 16-byte IV from the strings. The text forms
    // take the text's ASCII bytes.
    static std::optional<Bytes> AesEncrypt(const Bytes& data, std::string_view key, std::string_view iv);
    static std::optional<Bytes> AesEncrypt(std::string_view text, std::string_view key, std::string_view iv);
    static std::optional<Bytes> AesDecrypt(const Bytes& data, std::string_view key, std::string_view iv);

    // DES: an 8-byte key and an 8-byte IV from the strings.
    static std::optional<Bytes> DesEncrypt(const Bytes& data, std::string_view key, std::string_view iv);
    static std::optional<Bytes> DesEncrypt(std::string_view text, std::string_view key, std::string_view iv);
    static std::optional<Bytes> DesDecrypt(const Bytes& data, std::string_view key, std::string_view iv);

    // MD5 of the text's bytes in the named character set (GB2312 when the name
    // is not known), as lower-case hexadecimal.
    static std::string GetMD5(std::string_view encypStr, std::string_view charset);
    // MD5 of the UTF-8 bytes as 32 lower-case hexadecimal digits; the input
    // itself when the digest cannot be made.
    static std::string md5(std::string_view text);

    static std::string Base64Encode(const Bytes& data);
    static std::optional<Bytes> Base64Decode(std::string_view text);
};
