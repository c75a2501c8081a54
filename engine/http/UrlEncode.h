// Percent-encoding of query values and form fields (RFC 3986): the unreserved
// characters A-Z a-z 0-9 - . _ ~ stay, every other byte (UTF-8 bytes of
// non-ASCII text included) becomes %XX in upper-case hex.
#pragma once

#include <string>
#include <string_view>

namespace wf {

std::string UrlEncode(std::string_view text);
// Decodes %XX (either case). A '%' not followed by two hex digits is kept as it
// is, and '+' stays '+': query values are encoded with %20 for a space.
std::string UrlDecode(std::string_view text);

}  // namespace wf
