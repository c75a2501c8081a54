/*
 * Turns JSON values into typed fields, and looks up component types by name and fields within a
 * type. The FieldTraits readers check a value's shape before they write, so a false return leaves
 * the target as it was. Types are registered by pointer in one map shared by the registry's
 * methods.
 */
#include <cmath>
#include <limits>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/OrderedMap.h"

namespace wf {

bool FieldTraits<bool>::Read(bool& out, const JsonValue& v) {
    if (!v.IsBool()) return false;
    out = v.GetBool();
    return true;
}

bool FieldTraits<int>::Read(int& out, const JsonValue& v) {
    // RapidJSON tests the stored number: 3.0 is refused because it is a double, and 3000000000
    // because it does not fit 32 bits, though the int64_t reader takes it.
    if (!v.IsInt()) return false;
    out = v.GetInt();
    return true;
}

bool FieldTraits<int64_t>::Read(int64_t& out, const JsonValue& v) {
    if (!v.IsInt64()) return false;
    out = v.GetInt64();
    return true;
}

bool FieldTraits<double>::Read(double& out, const JsonValue& v) {
    if (!v.IsNumber()) return false;
    out = v.GetDouble();
    return true;
}

bool FieldTraits<float>::Read(float& out, const JsonValue& v) {
    if (!v.IsNumber()) return false;
    out = static_cast<float>(v.GetDouble());
    return true;
}

bool FieldTraits<std::string>::Read(std::string& out, const JsonValue& v) {
    if (!v.IsString()) return false;
    // The explicit length keeps any NUL characters inside the string.
    out.assign(v.GetString(), v.GetStringLength());
    return true;
}

namespace {
// May leave `out` half written on failure, so callers pass a local buffer and copy it only on
// success.
bool ReadFloats(const JsonValue& v, float* out, rapidjson::SizeType count) {
    if (!v.IsArray() || v.Size() != count) return false;
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        if (!v[i].IsNumber()) return false;
        out[i] = static_cast<float>(v[i].GetDouble());
    }
    return true;
}
}  // namespace

bool FieldTraits<Vec2>::Read(Vec2& out, const JsonValue& v) {
    float f[2];
    if (!ReadFloats(v, f, 2)) return false;
    out = {f[0], f[1]};
    return true;
}

bool FieldTraits<Vec3>::Read(Vec3& out, const JsonValue& v) {
    float f[3];
    if (!ReadFloats(v, f, 3)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}

bool FieldTraits<Color>::Read(Color& out, const JsonValue& v) {
    // A string is judged as hex only: a bad one fails here and is not tried as an array, which
    // must hold exactly four numbers.
    if (v.IsString()) {
        auto c = Color::FromHex(std::string_view(v.GetString(), v.GetStringLength()));
        if (!c) return false;
        out = *c;
        return true;
    }
    float f[4];
    if (!ReadFloats(v, f, 4)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

std::string ComponentType::FieldNames() const {
    std::string out;
    for (const FieldInfo& f : fields) {
        if (!out.empty()) out += ", ";
        out += f.name;
    }
    return out.empty() ? "(none)" : out;
}

namespace {
OrderedMap<std::string, const ComponentType*>& Types() {
    // Built on first use, so registration during static initialisation finds a ready map.
    static OrderedMap<std::string, const ComponentType*> types;
    return types;
}
}  // namespace

bool ComponentRegistry::Add(const std::string& name, const ComponentType& type) {
    if (const ComponentType** existing = Types().Find(name)) {
        // Registering the same type again is harmless. The comparison is by address, so `type`
        // must be the one lasting object and not a copy.
        if (*existing == &type) return true;
        Log::Error("Component type name \"" + name + "\" is registered already for another type");
        return false;
    }
    Types().Insert(name, &type);
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const ComponentType** found = Types().Find(std::string(name));
    return found ? *found : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Types()) names.push_back(name);
    return names;
}

}  // namespace wf
