// EnumNames: the text names of the game's enumerations. Names are saved in the
// player's JSON and shown in log lines, so each enumeration that crosses the
// save or the log has a table here (specialise EnumNames<E>::entries).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;  // static constexpr std::pair<int, std::string_view> entries[] = {...};

// The name of a value; a value outside the table is written as its number,
// so a log line still shows what it was given.
template <typename E>
std::string NameOf(E value) {
    const int v = static_cast<int>(value);
    for (const auto& [n, name] : EnumNames<E>::entries) {
        if (n == v) return std::string(name);
    }
    return std::to_string(v);
}

// The value named exactly `name`, or nothing.
template <typename E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& [n, text] : EnumNames<E>::entries) {
        if (text == name) return static_cast<E>(n);
    }
    return std::nullopt;
}

template <typename E>
constexpr int EnumCount() {
    return static_cast<int>(std::size(EnumNames<E>::entries));
}
