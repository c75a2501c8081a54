// RichText: UTF-8 text with the two markup tags the UI uses, <b>...</b> and
// <color=#rrggbb>...</color> (or #rrggbbaa), nested freely. Anything else in angle
// brackets is ordinary text; a closing tag with nothing open is dropped. "Visible
// characters" are the code points outside tags; a typing effect shows a prefix of
// them with every tag kept whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace wf {

struct RichRun {
    std::u32string text;
    bool bold = false;
    std::optional<Color> color;
};

namespace richtext {

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t codePoint);
// The text cut into runs of one style; `rich` false takes every character literally.
std::vector<RichRun> Parse(std::string_view utf8, bool rich = true);
size_t VisibleLength(std::string_view utf8);
// The first `count` visible characters with the tags around them, still-open tags closed.
std::string VisiblePrefix(std::string_view utf8, size_t count);
// The text without its tags.
std::string Strip(std::string_view utf8);

}  // namespace richtext
}  // namespace wf
