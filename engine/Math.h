// Math: the engine's small value types: 2D and 3D vectors, rectangles and RGBA colours.
// Plain aggregates with public fields; no matrices here (the renderer builds its own).
#pragma once

#include <optional>
#include <string_view>

namespace wf {

struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Vec3&) const = default;
};

// Axis-aligned rectangle: (x, y) is the lower-left corner, y grows upwards.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const Rect&) const = default;
};

// Colour with float channels in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    bool operator==(const Color&) const = default;

    // "#RRGGBB" or "#RRGGBBAA" (case-insensitive); nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);
};

}  // namespace wf
