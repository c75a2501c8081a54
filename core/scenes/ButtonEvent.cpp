/*
 * Lets a template give a Direction by name, matched against the four strings listed here.
 */
#include "core/scenes/ButtonEvent.h"

#include <array>
#include <string_view>

#include "engine/ui/EnumField.h"

bool wf::FieldTraits<Direction>::Read(Direction& out, const wf::JsonValue& v) {
    static constexpr std::array<std::string_view, 4> kNames = {"up", "down", "left", "right"};
    return wf::ReadEnumByName(out, v, kNames);
}
