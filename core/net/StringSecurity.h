// StringSecurity: the digest of the request signature.
#pragma once

#include <string>
#include <string_view>

class StringSecurity {
public:
    // SHA-1 of the text's UTF-8 bytes as 40 lower-case hexadecimal digits.
    static std::string SHA1_Encrypt(std::string_view Source_String);
};
