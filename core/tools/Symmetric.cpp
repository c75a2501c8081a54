/*
 * Encrypts and decrypts byte arrays with AES-256 and DES in CBC mode, and makes MD5 hex digests
 * and Base64 text. The cipher methods all end in one helper, which fits the key and IV to the
 * cipher's lengths, runs OpenSSL's init, update and final steps, and gives nullopt if one fails.
 * The text overloads first reduce their input to ASCII bytes. The state kept between calls is the
 * DES cipher, fetched on first use.
 */
#include "core/tools/Symmetric.h"

#include <iconv.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cerrno>
#include <iostream>
#include <memory>

#include "core/tools/Utf8.h"

namespace {

// Gives one byte per decoded character, not per UTF-8 byte: "é1" is three bytes long but yields
// "?1". Text encrypted through this cannot get its non-ASCII characters back on decryption.
Symmetric::Bytes AsciiBytes(std::string_view text) {
    Symmetric::Bytes bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = Utf8::Next(text, i);
        bytes.push_back(cp < 0x80 ? static_cast<uint8_t>(cp) : static_cast<uint8_t>('?'));
    }
    return bytes;
}

// DES lives in OpenSSL's legacy provider; it is loaded into a private library
// context so that the rest of the process keeps the default set of ciphers.
const EVP_CIPHER* DesCbc() {
    // The static runs its initialiser once, even with several threads. A failure is remembered
    // too: the null cipher makes Run return nullopt on each later DES call.
    static const EVP_CIPHER* cipher = [] {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        // Loading a provider explicitly stops OpenSSL from loading the default one by itself in
        // this context, so both are named.
        if (!context || !OSSL_PROVIDER_load(context, "legacy") || !OSSL_PROVIDER_load(context, "default")) {
            return static_cast<EVP_CIPHER*>(nullptr);
        }
        return EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
    }();
    return cipher;
}

std::optional<Symmetric::Bytes> Run(const EVP_CIPHER* cipher, bool encrypt, const Symmetric::Bytes& data,
                                    std::string_view key, std::string_view iv) {
    if (!cipher) return std::nullopt;
    // AES-256 asks for a 32-byte key and a 16-byte IV, DES for 8 bytes each.
    const auto keyBytes = Symmetric::StringEncodeFixedLengthArray(key, EVP_CIPHER_get_key_length(cipher));
    const auto ivBytes = Symmetric::StringEncodeFixedLengthArray(iv, EVP_CIPHER_get_iv_length(cipher));
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, keyBytes.data(), ivBytes.data(), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding is on by default and adds up to one whole block: 16 bytes under AES encrypt to 32,
    // so the output needs that extra room.
    Symmetric::Bytes out(data.size() + static_cast<size_t>(EVP_CIPHER_get_block_size(cipher)));
    int written = 0;
    int last = 0;
    // Final writes behind what Update produced. When decrypting it also checks the padding, so a
    // wrong key or damaged data usually ends here as nullopt.
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(written + last));
    return out;
}

std::optional<std::string> Md5Hex(const uint8_t* data, size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr) != 1) return std::nullopt;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

// The UTF-8 text in another character set; a character the set lacks becomes '?'.
std::string Convert(std::string_view utf8, std::string_view charset) {
    // The copy supplies the terminating NUL that iconv_open needs and a string_view may lack.
    iconv_t cd = iconv_open(std::string(charset).c_str(), "UTF-8");
    // An unknown charset falls back to GB2312; if that is missing as well, the UTF-8 bytes are
    // returned unchanged.
    if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("GB2312", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(utf8);
    std::string out;
    char buffer[256];
    size_t i = 0;
    while (i < utf8.size()) {
        // Characters are converted one at a time, so a failure costs a single '?' and the next
        // character starts afresh.
        size_t start = i;
        Utf8::Next(utf8, i);
        char* in = const_cast<char*>(utf8.data() + start);
        size_t inLeft = i - start;
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        if (iconv(cd, &in, &inLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
            // Puts the converter back into its initial state after the failed character.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            out += '?';
        } else {
            out.append(buffer, dst);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

Symmetric::Bytes Symmetric::StringEncodeFixedLengthArray(std::string_view text, int length) {
    Bytes bytes = AsciiBytes(text);
    // Cuts or zero-fills at the end: for length 8, "abc" gains five zero bytes and "abcdefghij"
    // loses its last two. A length of zero or less gives an empty array.
    bytes.resize(length > 0 ? static_cast<size_t>(length) : 0, 0);
    return bytes;
}

std::optional<Symmetric::Bytes> Symmetric::AesEncrypt(const Bytes& data, std::string_view key, std::string_view iv) {
    return Run(EVP_aes_256_cbc(), true, data, key, iv);
}

std::optional<Symmetric::Bytes> Symmetric::AesEncrypt(std::string_view text, std::string_view key,
                                                      std::string_view iv) {
    return AesEncrypt(AsciiBytes(text), key, iv);
}

std::optional<Symmetric::Bytes> Symmetric::AesDecrypt(const Bytes& data, std::string_view key, std::string_view iv) {
    return Run(EVP_aes_256_cbc(), false, data, key, iv);
}

// Unlike AES, this depends on the legacy provider being installed; without it the result is
// nullopt.
std::optional<Symmetric::Bytes> Symmetric::DesEncrypt(const Bytes& data, std::string_view key, std::string_view iv) {
    return Run(DesCbc(), true, data, key, iv);
}

std::optional<Symmetric::Bytes> Symmetric::DesEncrypt(std::string_view text, std::string_view key,
                                                      std::string_view iv) {
    return DesEncrypt(AsciiBytes(text), key, iv);
}

std::optional<Symmetric::Bytes> Symmetric::DesDecrypt(const Bytes& data, std::string_view key, std::string_view iv) {
    return Run(DesCbc(), false, data, key, iv);
}

// The digest is taken over the converted bytes, so the same non-ASCII text can hash differently
// under another charset. A failed digest gives an empty string.
std::string Symmetric::GetMD5(std::string_view encypStr, std::string_view charset) {
    const std::string bytes = Convert(encypStr, charset);
    return Md5Hex(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()).value_or("");
}

// Hashes the bytes as given, without conversion. On failure the caller gets the input text back,
// not an empty string as from GetMD5.
std::string Symmetric::md5(std::string_view text) {
    if (auto hex = Md5Hex(reinterpret_cast<const uint8_t*>(text.data()), text.size())) return *hex;
    std::cerr << "md5: the digest could not be made\n";
    return std::string(text);
}

std::string Symmetric::Base64Encode(const Bytes& data) {
    // Every started group of three bytes takes four characters: 4 bytes give 8.
    std::string out(4 * ((data.size() + 2) / 3), '\0');
    // The encoder also writes a closing NUL, which lands on the string's own terminator.
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                                       static_cast<int>(data.size()));
    out.resize(static_cast<size_t>(length));
    return out;
}

std::optional<Symmetric::Bytes> Symmetric::Base64Decode(std::string_view text) {
    // The output size below is derived from whole groups of four, so other lengths are refused
    // first.
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes out(3 * (text.size() / 4));
    const int length = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // The block decoder counts the padding as zero bytes.
    size_t padding = 0;
    // For "TQ==" the decoder reports 3 bytes; two padding signs are taken off and one byte
    // remains.
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && padding < 2; --i) ++padding;
    out.resize(static_cast<size_t>(length) - padding);
    return out;
}
