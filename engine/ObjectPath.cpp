/*
 * Splits path text into names at each slash and joins them back, falling back to the original text
 * when the path is invalid.
 */
#include "engine/ObjectPath.h"

namespace wf {

void ObjectPath::Parse(std::string_view text) {
    if (text.empty()) return;
    const std::string_view whole = text;
    if (text.front() == '/') {
        absolute_ = true;
        text.remove_prefix(1);
    }
    while (true) {
        size_t slash = text.find('/');
        std::string_view name = text.substr(0, slash);
        // "A/" leaves an empty rest after its slash and "/" one after its prefix, so both end
        // here.
        if (name.empty()) {
            valid_ = false;
            names_.clear();
            invalidText_ = std::string(whole);
            return;
        }
        names_.emplace_back(name);
        if (slash == std::string_view::npos) return;
        text.remove_prefix(slash + 1);
    }
}

std::string ObjectPath::ToString() const {
    if (!valid_) return invalidText_;
    std::string out = absolute_ ? "/" : "";
    for (size_t i = 0; i < names_.size(); ++i) {
        if (i > 0) out += '/';
        out += names_[i];
    }
    return out;
}

}  // namespace wf
