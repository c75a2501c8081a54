// TypingText: the shown part of a rich text being typed letter by letter. Tags
// (<b>, </b>, <color=#rrggbb>, <color=#rrggbbaa>, </color>) are never cut: they
// cost no time, and tags still open at the cut are closed, so every step is a
// well-formed rich text. A letter is one UTF-8 code point; a '<' that starts no
// such tag is a letter.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wf {

class TypingText {
public:
    // Letters of `text`, tags not counted.
    static size_t VisibleCount(std::string_view text);
    // The first `count` letters of `text` with their tags whole; the whole text when
    // count reaches VisibleCount.
    static std::string Prefix(std::string_view text, size_t count);
    // Length in bytes of the tag starting at text[0], or 0 when none starts there.
    static size_t TagLength(std::string_view text);
};

}  // namespace wf
