// Utf8: decoding of the UTF-8 texts the game holds, one code point at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace Utf8 {

// The code point that starts at `i`, advancing `i` past it. A malformed
// sequence gives U+FFFD and advances by one byte.
char32_t Next(std::string_view text, size_t& i);

}  // namespace Utf8
