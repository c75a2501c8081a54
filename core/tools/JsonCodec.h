// JsonCodec: writes and reads records by their member tables. A record type
// is made JSON-able by one specialisation of JsonMembers<T> listing its
// members in saved order; the writer and the reader both walk that list.
//
// Value forms: int as digits, double by JsonWriter, bool, text, enumeration
// as its name, record as an object, map with enumeration keys as an object
// keyed by names, map with integer keys as an array of {"Key","Value"}
// objects ({} when empty), optional as the value or null, vector as an array.
// Reading is lenient about form (either map form, enumeration numbers, JSON
// null for text, maps and records, integral doubles for ints) and strict
// about values: a wrong kind, a fraction or an out-of-range number for an
// int, or an unknown enumeration name fails the whole read.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "core/state/EnumNames.h"
#include "core/tools/JsonWriter.h"
#include "engine/OrderedMap.h"

// Ties a JSON key to a pointer to member, so one table entry serves both reading and writing. The
// name is only a view, so its text must outlive the table; a string literal does.
template <typename T, typename M>
struct JsonMemberDef {
    std::string_view name;
    M T::*field;
};

// Deduces the record and member types from the pointer. Each entry may have a different M, which
// is why the tables are tuples and not arrays.
template <typename T, typename M>
constexpr JsonMemberDef<T, M> JsonMember(std::string_view name, M T::*field) {
    return {name, field};
}

// Specialise: static constexpr auto members = std::make_tuple(JsonMember("L", &T::L), ...);
template <typename T>
struct JsonMembers;

// Why a read failed, and where (innermost segment first while unwinding).
struct JsonReadError {
    std::string message;
    std::vector<std::string> path;

    // Returns false so that a reader can record the failure and leave in a single return
    // statement.
    bool Fail(std::string text) {
        message = std::move(text);
        return false;
    }
    // Called after Fail, once per nesting level on the way out; it adds to the path and leaves the
    // message alone.
    bool At(std::string segment) {
        path.push_back(std::move(segment));
        return false;
    }
    // "message Path 'BuffDatas[3].Value.S'."
    std::string Text() const;
};

namespace JsonCodec {

// True only for types with a JsonMembers specialisation, since the primary template is declared
// without a body. The specialisation must be visible before the type is first read or written.
template <typename T>
concept Record = requires { JsonMembers<T>::members; };

// An enumeration without a name table fails this test, and as enumerations are not integral types
// either, it ends at the static_assert in Write and Read.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

// Lets the if constexpr chains in Write and Read recognise a map whatever its key, value and third
// template argument are.
template <typename T>
struct IsOrderedMap : std::false_type {};
template <typename K, typename V, typename H>
struct IsOrderedMap<wf::OrderedMap<K, V, H>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

std::string KindName(const rapidjson::Value& v);
bool WrongKind(const rapidjson::Value& v, std::string_view wanted, JsonReadError& error);
bool ReadInt64(const rapidjson::Value& v, int64_t min, int64_t max, int64_t& out, JsonReadError& error);
bool ReadEnumValue(const rapidjson::Value& v, int& out, bool (*byName)(std::string_view, int&),
                   JsonReadError& error);
bool ParseIntKey(std::string_view text, int64_t min, int64_t max, int64_t& out);

// Hands the value back as an int, which gives every enumeration the same function signature.
// ReadEnumValue can then take it as a plain function pointer and need not be a template.
template <NamedEnum E>
bool EnumByName(std::string_view name, int& out) {
    auto value = ParseEnum<E>(name);
    if (!value) return false;
    out = static_cast<int>(*value);
    return true;
}

// The value's name, or an empty view for a value outside the table.
template <NamedEnum E>
std::string_view NameView(E value) {
    // The first entry with the number wins, and the returned view points into the static table, so
    // nothing is copied.
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.first == static_cast<int>(value)) return entry.second;
    }
    return {};
}

// Declared ahead because the calls are recursive: records and maps read and write their members
// through these two, which in turn call the record and map functions.
template <typename V>
void Write(JsonWriter& w, const V& value);
template <typename V>
bool Read(const rapidjson::Value& v, V& out, JsonReadError& error);

template <Record T>
constexpr size_t MemberCount = std::tuple_size_v<std::remove_cvref_t<decltype(JsonMembers<T>::members)>>;

// Copies the names out of the tuple into an array, because a tuple cannot be indexed with a value
// known only at run time, as the key search in ReadRecord needs.
template <Record T>
constexpr auto MemberNames = []<size_t... I>(std::index_sequence<I...>) {
    return std::array<std::string_view, sizeof...(I)>{std::get<I>(JsonMembers<T>::members).name...};
}(std::make_index_sequence<MemberCount<T>>{});

template <Record T>
void WriteRecord(JsonWriter& w, const T& record) {
    w.StartObject();
    // The comma fold runs strictly left to right, so keys come out in table order and each key is
    // directly followed by its value.
    std::apply(
        [&](const auto&... member) {
            ((w.Key(member.name), Write(w, record.*(member.field))), ...);
        },
        JsonMembers<T>::members);
    w.EndObject();
}

template <Record T, size_t... I>
bool ReadMemberAt(size_t index, const rapidjson::Value& v, T& record, JsonReadError& error,
                  std::index_sequence<I...>) {
    bool ok = true;
    ((I == index ? (ok = Read(v, record.*(std::get<I>(JsonMembers<T>::members).field), error), true) : false) ||
     ...);
    return ok;
}

// Members whose keys are absent keep the values the record already had, whereas a JSON null resets
// the whole record to its defaults. On failure, members read earlier stay changed, so the caller
// should discard the record.
template <Record T>
bool ReadRecord(const rapidjson::Value& v, T& record, JsonReadError& error) {
    if (v.IsNull()) {
        record = T{};
        return true;
    }
    if (!v.IsObject()) return WrongKind(v, "object", error);
    constexpr size_t count = MemberCount<T>;
    // Keys usually come in member order, so the search starts after the last match.
    size_t cursor = 0;
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
        const std::string_view key(it->name.GetString(), it->name.GetStringLength());
        size_t index = count;
        for (size_t step = 0; step < count; ++step) {
            // Wraps round so that every member is tried once. With 3 members and the last one just
            // matched, cursor is 3 and the candidates are 0, 1, 2. With no members the loop body
            // never runs, so there is no division by zero.
            const size_t candidate = (cursor + step) % count;
            if (MemberNames<T>[candidate] == key) {
                index = candidate;
                break;
            }
        }
        if (index == count) continue;  // not a member: ignored
        cursor = index + 1;
        if (!ReadMemberAt(index, it->value, record, error, std::make_index_sequence<count>{})) {
            // Only the failing path pays for copying the key into a string.
            return error.At(std::string(key));
        }
    }
    return true;
}

template <typename K>
void WriteKey(JsonWriter& w, const K& key) {
    if constexpr (NamedEnum<K>) {
        w.Key(NameOf(key));
    } else {
        w.Key(std::to_string(key));
    }
}

// Names are tried first and digits second, so an enumeration key written as a number is accepted
// too, even one without a name. key is left alone on failure, and the caller words the error.
template <typename K>
bool ReadObjectKey(std::string_view text, K& key) {
    int64_t number = 0;
    if constexpr (NamedEnum<K>) {
        int value = 0;
        if (EnumByName<K>(text, value)) {
            key = static_cast<K>(value);
            return true;
        }
        if (!ParseIntKey(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), number)) {
            return false;
        }
    } else {
        if (!ParseIntKey(text, std::numeric_limits<K>::min(), std::numeric_limits<K>::max(), number)) return false;
    }
    key = static_cast<K>(number);
    return true;
}

template <typename Map>
void WriteMap(JsonWriter& w, const Map& map) {
    using K = typename Map::value_type::first_type;
    // This is an ordinary if, so both forms are compiled for every key type; WriteKey therefore
    // needs its integer branch although an integer-keyed map gets here only when empty.
    if (NamedEnum<K> || map.empty()) {
        w.StartObject();
        for (const auto& [key, value] : map) {
            WriteKey(w, key);
            Write(w, value);
        }
        w.EndObject();
        return;
    }
    // An integer-keyed map holding 5 -> 2 becomes [{"Key":5,"Value":2}]. Entries follow the map's
    // own order in both forms.
    w.StartArray();
    for (const auto& [key, value] : map) {
        w.StartObject();
        w.Key("Key");
        Write(w, key);
        w.Key("Value");
        Write(w, value);
        w.EndObject();
    }
    w.EndArray();
}

// Only null empties the map. Otherwise entries are inserted into whatever it already holds, unlike
// a vector, which is replaced. A failed read leaves the entries inserted before the failure.
template <typename Map>
bool ReadMap(const rapidjson::Value& v, Map& map, JsonReadError& error) {
    using K = typename Map::value_type::first_type;
    using V = typename Map::value_type::second_type;
    if (v.IsNull()) {
        map.clear();
        return true;
    }
    if (v.IsObject()) {
        // Room is reserved for the present entries plus the incoming ones, since the map may not
        // be empty.
        map.reserve(map.size() + v.MemberCount());
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            const std::string_view name(it->name.GetString(), it->name.GetStringLength());
            K key{};
            if (!ReadObjectKey(name, key)) {
                error.Fail("Could not convert key '" + std::string(name) + "' of a map.");
                return error.At(std::string(name));
            }
            // Each value is read into a fresh local, so a half-read entry never reaches the map
            // and nothing carries over from the entry before.
            V value{};
            if (!Read(it->value, value, error)) return error.At(std::string(name));
            map.Insert(key, std::move(value));
        }
        return true;
    }
    if (!v.IsArray()) return WrongKind(v, "object or array", error);
    map.reserve(map.size() + v.Size());
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
        const rapidjson::Value& entry = v[i];
        // The entry's place is only spelled out when the read fails.
        const auto where = [i] { return "[" + std::to_string(i) + "]"; };
        if (!entry.IsObject()) {
            WrongKind(entry, "object", error);
            return error.At(where());
        }
        // The writer puts Key first and Value second; other orders are searched for.
        auto keyIt = entry.MemberEnd();
        auto valueIt = entry.MemberEnd();
        // The usual layout is recognised without searching by name. In the other branch further
        // fields are ignored, and a missing one leaves its iterator at MemberEnd for the check
        // below.
        if (entry.MemberCount() == 2 && entry.MemberBegin()->name == "Key" && (entry.MemberBegin() + 1)->name == "Value") {
            keyIt = entry.MemberBegin();
            valueIt = keyIt + 1;
        } else {
            keyIt = entry.FindMember("Key");
            valueIt = entry.FindMember("Value");
        }
        if (keyIt == entry.MemberEnd() || valueIt == entry.MemberEnd()) {
            error.Fail("Map entry without Key or Value.");
            return error.At(where());
        }
        K key{};
        V value{};
        if (!Read(keyIt->value, key, error)) {
            // The inner segment goes first, because Text joins the path backwards: a bad key in
            // entry 3 is reported as [3].Key.
            error.At("Key");
            return error.At(where());
        }
        if (!Read(valueIt->value, value, error)) {
            error.At("Value");
            return error.At(where());
        }
        map.Insert(key, std::move(value));
    }
    return true;
}

template <typename V>
void Write(JsonWriter& w, const V& value) {
    // bool is itself an integral type, so it must be tested before the integer branch or it would
    // be written as a number.
    if constexpr (std::is_same_v<V, bool>) {
        w.Bool(value);
    } else if constexpr (std::is_integral_v<V>) {
        w.Int(static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        w.Double(static_cast<double>(value));
    } else if constexpr (std::is_same_v<V, std::string>) {
        w.String(value);
    } else if constexpr (NamedEnum<V>) {
        // A value without a name is written as its number, which reads back.
        if (const std::string_view name = NameView(value); !name.empty()) {
            w.String(name);
        } else {
            w.Int(static_cast<int64_t>(value));
        }
    } else if constexpr (Record<V>) {
        WriteRecord(w, value);
    } else if constexpr (IsOrderedMap<V>::value) {
        WriteMap(w, value);
    } else if constexpr (IsOptional<V>::value) {
        if (value) {
            Write(w, *value);
        } else {
            w.Null();
        }
    } else if constexpr (IsVector<V>::value) {
        w.StartArray();
        for (const auto& item : value) Write(w, item);
        w.EndArray();
    } else {
        // The condition depends on V, so it fires only when an unsupported type is really used and
        // not whenever the header is included.
        static_assert(sizeof(V) == 0, "no JSON form for this member type");
    }
}

// Picks the reader by the type of out. On false, error is filled in and out may be partly changed,
// so it should not be used.
template <typename V>
bool Read(const rapidjson::Value& v, V& out, JsonReadError& error) {
    if constexpr (std::is_same_v<V, bool>) {
        // Only true and false are taken; 0 and 1 are refused.
        if (!v.IsBool()) return WrongKind(v, "boolean", error);
        out = v.GetBool();
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        // ReadInt64 works in int64, which cannot hold the upper limit of a 64-bit unsigned type;
        // narrower unsigned types fit.
        static_assert(std::is_signed_v<V> || sizeof(V) < sizeof(int64_t), "64-bit unsigned members are not read");
        int64_t number = 0;
        if (!ReadInt64(v, std::numeric_limits<V>::min(), std::numeric_limits<V>::max(), number, error)) return false;
        out = static_cast<V>(number);
        return true;
    } else if constexpr (std::is_floating_point_v<V>) {
        // Integer tokens are accepted as well and converted to floating point, but null is not.
        if (!v.IsNumber()) return WrongKind(v, "number", error);
        out = static_cast<V>(v.GetDouble());
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (v.IsNull()) {
            out.clear();
            return true;
        }
        if (!v.IsString()) return WrongKind(v, "string", error);
        // The length is passed explicitly so that text containing a zero character is not cut
        // short.
        out.assign(v.GetString(), v.GetStringLength());
        return true;
    } else if constexpr (NamedEnum<V>) {
        int value = 0;
        if (!ReadEnumValue(v, value, &EnumByName<V>, error)) return false;
        out = static_cast<V>(value);
        return true;
    } else if constexpr (Record<V>) {
        return ReadRecord(v, out, error);
    } else if constexpr (IsOrderedMap<V>::value) {
        return ReadMap(v, out, error);
    } else if constexpr (IsOptional<V>::value) {
        if (v.IsNull()) {
            out.reset();
            return true;
        }
        // Starts from a default value, so members missing from the JSON take their defaults and
        // not those of an earlier value.
        out.emplace();
        return Read(v, *out, error);
    } else if constexpr (IsVector<V>::value) {
        if (v.IsNull()) {
            out.clear();
            return true;
        }
        if (!v.IsArray()) return WrongKind(v, "array", error);
        // Cleared before resizing so that every element starts fresh. With resize alone, old
        // records would survive and keep their values for any key the JSON leaves out.
        out.clear();
        out.resize(v.Size());
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
            if (!Read(v[i], out[i], error)) return error.At("[" + std::to_string(i) + "]");
        }
        return true;
    } else {
        static_assert(sizeof(V) == 0, "no JSON form for this member type");
    }
}

}  // namespace JsonCodec
