/*
 * Holds the parts of the JSON reader that do not depend on the member type: error texts,
 * range-checked integers, enumeration values and integer map keys. The templates in the header
 * call these and pass in the limits or the name lookup of the concrete type. Failures are recorded
 * in the caller's JsonReadError and returned as false, except in ParseIntKey, whose caller words
 * the error.
 */
#include "core/tools/JsonCodec.h"

#include "core/tools/JsonWriter.h"

std::string JsonReadError::Text() const {
    std::string where;
    // Segments were added from the inside out, so they are joined backwards: S, Value, [3],
    // BuffDatas becomes BuffDatas[3].Value.S. An index gets no dot before it.
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (!where.empty() && (*it)[0] != '[') where += '.';
        where += *it;
    }
    return message + " Path '" + where + "'.";
}

namespace JsonCodec {

std::string KindName(const rapidjson::Value& v) {
    switch (v.GetType()) {
        case rapidjson::kNullType: return "null";
        case rapidjson::kFalseType:
        case rapidjson::kTrueType: return "boolean";
        case rapidjson::kObjectType: return "object";
        case rapidjson::kArrayType: return "array";
        case rapidjson::kStringType: return "string";
        case rapidjson::kNumberType: return "number";
    }
    return "value";
}

bool WrongKind(const rapidjson::Value& v, std::string_view wanted, JsonReadError& error) {
    return error.Fail("Unexpected " + KindName(v) + " where " + std::string(wanted) + " was expected.");
}

namespace {

std::string NumberText(const rapidjson::Value& v) {
    if (v.IsInt64()) return std::to_string(v.GetInt64());
    if (v.IsUint64()) return std::to_string(v.GetUint64());
    std::string text;
    JsonWriter::AppendDouble(text, v.GetDouble());
    return text;
}

}  // namespace

// Both limits are inclusive. out may already be overwritten when the range check fails, so it
// counts only on true.
bool ReadInt64(const rapidjson::Value& v, int64_t min, int64_t max, int64_t& out, JsonReadError& error) {
    if (!v.IsNumber()) return WrongKind(v, "integer", error);
    const auto outOfRange = [&] { return error.Fail("Value " + NumberText(v) + " is out of range for an integer."); };
    if (v.IsInt64()) {
        out = v.GetInt64();
    } else if (v.IsUint64()) {
        return outOfRange();  // above every int64
    } else {
        // A fraction token with a whole value (1.0, 1E+2) is taken; a real fraction is not.
        const double d = v.GetDouble();
        if (!std::isfinite(d) || d != std::trunc(d)) {
            return error.Fail("Value " + NumberText(v) + " is not an integer.");
        }
        // The upper bound is exclusive because the largest int64 has no exact double; 2^63 itself
        // would overflow the cast below.
        if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return outOfRange();
        out = static_cast<int64_t>(d);
    }
    if (out < min || out > max) return outOfRange();
    return true;
}

// A number is accepted without a look at the name table, so values written as numbers for want of
// a name can be read again.
bool ReadEnumValue(const rapidjson::Value& v, int& out, bool (*byName)(std::string_view, int&),
                   JsonReadError& error) {
    if (v.IsString()) {
        const std::string_view name(v.GetString(), v.GetStringLength());
        if (byName(name, out)) return true;
        return error.Fail("Requested value '" + std::string(name) + "' was not found.");
    }
    int64_t number = 0;
    if (!v.IsNumber()) return WrongKind(v, "enumeration name", error);
    if (!ReadInt64(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), number, error)) {
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

bool ParseIntKey(std::string_view text, int64_t min, int64_t max, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Requiring ptr to reach the end refuses trailing text such as "12a". With int32 limits,
    // "3000000000" parses as an int64 but fails the max test.
    return ec == std::errc() && ptr == end && !text.empty() && out >= min && out <= max;
}

}  // namespace JsonCodec
