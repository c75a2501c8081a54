/*
 * Walks a text from left to right, taking either a whole tag or one code point at a time.
 * TagLength alone decides what is a tag, and counting and cutting both step by it, so they agree
 * on what a letter is. Cutting also keeps a stack of the closing tags owed at the current
 * position.
 */
#include "engine/tween/TypingText.h"

#include <vector>

namespace wf {

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsColorOpen(std::string_view tag) {
    constexpr std::string_view head = "<color=#";
    if (tag.substr(0, head.size()) != head) return false;
    // Expects a tag that ends in '>', as TagLength passes it; the 1 taken off is that bracket.
    // "<color=#ff8800>" has 15 bytes, less 8 for the head and 1 for the end: 6 digits.
    std::string_view digits = tag.substr(head.size(), tag.size() - head.size() - 1);
    if (digits.size() != 6 && digits.size() != 8) return false;
    for (char c : digits) {
        if (!IsHex(c)) return false;
    }
    return true;
}

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
size_t CodePointLength(unsigned char lead) {
    // The result is at least 1, so the loops below always advance, even over malformed bytes.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

size_t TypingText::TagLength(std::string_view text) {
    if (text.empty() || text[0] != '<') return 0;
    // Stops at the first '>', so in "<<b>" the first '<' begins no known tag and counts as a
    // letter, and the tag is found one byte later.
    size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view tag = text.substr(0, close + 1);
    if (tag == "<b>" || tag == "</b>" || tag == "</color>" || IsColorOpen(tag)) return tag.size();
    return 0;
}

size_t TypingText::VisibleCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        size_t tag = TagLength(text.substr(i));
        if (tag) {
            i += tag;
            continue;
        }
        i += CodePointLength(static_cast<unsigned char>(text[i]));
        ++count;
    }
    return count;
}

// Prefix("<b>Hi</b> you", 1) gives "<b>H</b>", its end tag taken from the stack; with 2 the text's
// own "</b>" is copied and nothing is owed.
std::string TypingText::Prefix(std::string_view text, size_t count) {
    std::string out;
    std::vector<std::string_view> open;  // closing tags owed, innermost last
    size_t shown = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t tag = TagLength(text.substr(i));
        if (tag) {
            std::string_view t = text.substr(i, tag);
            bool closing = t[1] == '/';
            // Opening tags wait for a letter to show; closing tags right after the cut are kept.
            if (shown == count && !closing) break;
            if (closing) {
                // A closing tag that does not match the innermost open one is still copied, but
                // settles nothing.
                if (!open.empty() && open.back() == t) open.pop_back();
            } else {
                open.push_back(t == "<b>" ? "</b>" : "</color>");
            }
            out.append(t);
            i += tag;
            continue;
        }
        if (shown == count) break;
        size_t length = CodePointLength(static_cast<unsigned char>(text[i]));
        out.append(text.substr(i, length));
        i += length;
        ++shown;
    }
    // Only a cut text gets its tags closed; one read to its end keeps any tag it left open.
    if (i < text.size()) {
        for (auto it = open.rbegin(); it != open.rend(); ++it) out.append(*it);
    }
    return out;
}

}  // namespace wf
