// ObjectPath: a slash-separated path of object names, e.g. "View/Popup/Headline/Text",
// parsed once into its names. A name may hold any character but '/', so blanks,
// parentheses and "&" are plain name characters. A leading '/' makes the path
// absolute: it starts at the engine's root objects. An empty name ("A//B", a
// trailing '/') makes the path invalid, and looking it up finds nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wf {

class ObjectPath {
public:
    ObjectPath() = default;  // the empty relative path: the object itself
    // Implicit so that `Find("A/B")` reads naturally.
    ObjectPath(std::string_view text) { Parse(text); }  // NOLINT
    ObjectPath(const char* text) : ObjectPath(std::string_view(text)) {}  // NOLINT
    ObjectPath(const std::string& text) : ObjectPath(std::string_view(text)) {}  // NOLINT

    bool IsValid() const { return valid_; }
    bool IsAbsolute() const { return absolute_; }
    const std::vector<std::string>& Names() const { return names_; }
    // The text form ("/A/B" or "A/B"); an invalid path keeps the text it was parsed from.
    std::string ToString() const;

private:
    void Parse(std::string_view text);

    std::vector<std::string> names_;
    std::string invalidText_;
    bool absolute_ = false;
    bool valid_ = true;
};

}  // namespace wf
