/*
 * Reads UTF-8 text in a single scanner, Walk, which hands tags and visible characters to two
 * callbacks along with their source bytes. Decode, Parse, VisibleLength, VisiblePrefix and Strip
 * differ just in what their callbacks collect, so they agree on what counts as a tag and as one
 * character. No state is kept between calls.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <iterator>

namespace wf::richtext {

namespace {

enum class TagKind { None, BoldOpen, BoldClose, ColorOpen, ColorClose };

struct Tag {
    TagKind kind = TagKind::None;
    size_t length = 0;  // bytes, brackets included
    Color color;
};

// The tag starting at `at` (a '<'), or None.
Tag ReadTag(std::string_view s, size_t at) {
    // The body runs to the nearest '>', and must match a known tag exactly, case included. In
    // "1<2<b>" the first '<' gives the body "2<b", which is no tag, so Walk shows that '<' as text
    // and still finds <b> further on.
    size_t close = s.find('>', at);
    if (close == std::string_view::npos) return {};
    std::string_view body = s.substr(at + 1, close - at - 1);
    Tag tag;
    tag.length = close - at + 1;
    if (body == "b") {
        tag.kind = TagKind::BoldOpen;
    } else if (body == "/b") {
        tag.kind = TagKind::BoldClose;
    } else if (body == "/color") {
        tag.kind = TagKind::ColorClose;
    } else if (body.substr(0, 6) == "color=") {
        auto c = Color::FromHex(body.substr(6));
        // A colour that does not parse makes the whole tag ordinary text.
        if (!c) return {};
        tag.kind = TagKind::ColorOpen;
        tag.color = *c;
    } else {
        return {};
    }
    return tag;
}

// Walks the text: `onTag(tag, bytes)` for each tag, `onChar(codePoint, bytes)` for each visible character.
template <typename OnTag, typename OnChar>
void Walk(std::string_view s, bool rich, OnTag onTag, OnChar onChar) {
    size_t i = 0;
    while (i < s.size()) {
        if (rich && s[i] == '<') {
            Tag tag = ReadTag(s, i);
            if (tag.kind != TagKind::None) {
                onTag(tag, s.substr(i, tag.length));
                i += tag.length;
                continue;
            }
        }
        auto lead = static_cast<unsigned char>(s[i]);
        // Sequence length from the lead byte's high bits; 0 marks a byte that cannot start a
        // character.
        size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t cp = 0xFFFD;
        if (len == 1) {
            cp = lead;
        } else if (len > 1 && i + len <= s.size()) {
            // Keeps the lead byte's payload bits; each following byte adds six. For C3 A9: C3 & 1F
            // is 3, then 3 << 6 | 29 gives E9 (hex).
            cp = lead & (0xFF >> (len + 1));
            for (size_t k = 1; k < len; ++k) {
                auto b = static_cast<unsigned char>(s[i + k]);
                if ((b >> 6) != 0x2) {
                    cp = 0xFFFD;
                    // Consumes just the bytes before the bad one, which is then read again as a
                    // possible start, so a valid character after a broken sequence survives.
                    len = k;
                    break;
                }
                cp = (cp << 6) | (b & 0x3F);
            }
        } else {
            // A stray byte, or a sequence cut off by the end of the text, advances by one byte so
            // the loop always moves on.
            len = 1;
        }
        onChar(cp, s.substr(i, len));
        i += len;
    }
}

}  // namespace

// The inverse of Walk's decoding: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    Walk(utf8, false, [](const Tag&, std::string_view) {}, [&](char32_t cp, std::string_view) { out += cp; });
    return out;
}

std::vector<RichRun> Parse(std::string_view utf8, bool rich) {
    std::vector<RichRun> runs;
    // A depth rather than a flag, so in "<b><b>x</b>y</b>" the y is still bold.
    int bold = 0;
    std::vector<Color> colors;
    // Starts true so that the first character creates a run; `runs.back()` below relies on it.
    bool styleChanged = true;
    Walk(
        utf8, rich,
        [&](const Tag& tag, std::string_view) {
            switch (tag.kind) {
                case TagKind::BoldOpen: ++bold; break;
                case TagKind::BoldClose:
                    if (bold > 0) --bold;
                    break;
                case TagKind::ColorOpen: colors.push_back(tag.color); break;
                case TagKind::ColorClose:
                    if (!colors.empty()) colors.pop_back();
                    break;
                case TagKind::None: break;
            }
            styleChanged = true;
        },
        [&](char32_t cp, std::string_view) {
            if (styleChanged) {
                RichRun run;
                run.bold = bold > 0;
                if (!colors.empty()) run.color = colors.back();
                // Style is compared when a character arrives, not at the tag, so tags around
                // nothing leave no run: "a<b></b>b" is one run, "ab".
                if (runs.empty() || runs.back().bold != run.bold || runs.back().color != run.color) runs.push_back(run);
                styleChanged = false;
            }
            runs.back().text += cp;
        });
    return runs;
}

size_t VisibleLength(std::string_view utf8) {
    size_t n = 0;
    Walk(utf8, true, [](const Tag&, std::string_view) {}, [&](char32_t, std::string_view) { ++n; });
    return n;
}

std::string VisiblePrefix(std::string_view utf8, size_t count) {
    std::string out;
    size_t shown = 0;
    std::vector<TagKind> open;
    Walk(
        utf8, true,
        [&](const Tag& tag, std::string_view bytes) {
            // Once the count is reached, new openers are dropped but closers still pass, to end
            // what was kept. "<b>ab</b>c" with count 1 gives "<b>a</b>".
            if (shown >= count && tag.kind != TagKind::BoldClose && tag.kind != TagKind::ColorClose) return;
            TagKind opener = tag.kind == TagKind::BoldClose ? TagKind::BoldOpen : TagKind::ColorOpen;
            if (tag.kind == TagKind::BoldOpen || tag.kind == TagKind::ColorOpen) {
                open.push_back(tag.kind);
            } else {
                // A closing tag only when it closes something kept.
                auto it = std::find(open.rbegin(), open.rend(), opener);
                if (it == open.rend()) return;
                // Erases the element `it` refers to: a reverse iterator's base() lies one past it,
                // hence the next(). The match may sit below other open tags when tags cross.
                open.erase(std::next(it).base());
            }
            out += bytes;
        },
        [&](char32_t, std::string_view bytes) {
            if (shown < count) out += bytes;
            ++shown;
        });
    // Closes what is left innermost first, for text that never closed its tags.
    for (auto it = open.rbegin(); it != open.rend(); ++it) out += *it == TagKind::BoldOpen ? "</b>" : "</color>";
    return out;
}

std::string Strip(std::string_view utf8) {
    std::string out;
    Walk(utf8, true, [](const Tag&, std::string_view) {}, [&](char32_t, std::string_view bytes) { out += bytes; });
    return out;
}

}  // namespace wf::richtext
