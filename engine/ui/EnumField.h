// EnumField: reads an enum field written in templates as the name of its value.
#pragma once

#include <array>
#include <string_view>

#include "engine/Fields.h"

namespace wf {

// `names[i]` is the name of the enum value i.
template <typename E, size_t N>
bool ReadEnumByName(E& out, const JsonValue& v, const std::array<std::string_view, N>& names) {
    if (!v.IsString()) return false;
    std::string_view name(v.GetString(), v.GetStringLength());
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

}  // namespace wf
