// Fields: how a component type lists the values a template may set, so that the
// registry can create it by name, fill it from JSON and copy it when a tree is
// cloned (only listed fields are copied; everything else starts at its default).
//
//   class Spinner : public wf::Component {
//   public:
//       float speed = 90;
//       wf::Ref<wf::GameObject> target;  // written in templates as a path
//       static void Fields(wf::FieldList<Spinner>& f) {
//           f.Add("speed", &Spinner::speed).Add("target", &Spinner::target);
//       }
//   };
//   wf::ComponentRegistry::Register<Spinner>("Spinner");   // once, at start-up
//
// Field types read from JSON: bool, int, int64_t, float, double (NaN/Infinity
// allowed), std::string, Vec2 [x, y], Vec3 [x, y, z], Color ("#RRGGBB", "#RRGGBBAA"
// or [r, g, b, a]), Ref<T> (a path, see below) and std::vector of any of these.
// Other types (enums...): pass a reader to Add, or specialise wf::FieldTraits<V>.
//
// Ref<T>: a reference to an object (T = GameObject) or to the first component T of
// an object, written as an ObjectPath. A relative path starts at the root of the
// template holding it and is checked when the template loads; an absolute path
// ("/Canvas/Bar") is looked up among the engine's roots when the template is
// instantiated, before anything in it wakes. Cloning a tree points references
// inside it at the clones.
#pragma once

#include <cstdint>
#include <rapidjson/document.h>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace wf {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {}  // NOLINT: implicit on purpose

    T* Get() const { return target_.Get(); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    void Set(T* target) { target_ = target; }

    bool Fix(RefFixer& fixer) {
        GameObject* object = ObjectOf(target_.Get());
        ObjectPath path(path_);
        bool found = fixer.Fix(path_.empty() ? nullptr : &path, object);
        if constexpr (std::is_same_v<T, GameObject>) {
            target_ = object;
        } else {
            target_ = object ? object->template GetComponent<T>() : nullptr;
            if (object && !target_.Get()) found = false;
        }
        return found;
    }

private:
    static GameObject* ObjectOf(T* target) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return target;
        } else {
            return target ? &target->Owner() : nullptr;
        }
    }

    std::string path_;
    Handle<T> target_;
};

// Reads one field type from JSON: `Read` answers false on a value of the wrong shape,
// `kExpected` says what was wanted. `Fix`, when present, points references at objects.
// Specialise it for a type of your own to use that type in fields.
template <typename V>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
    static constexpr const char* kExpected = "true or false";
    static bool Read(bool& out, const JsonValue& v);
};
template <>
struct FieldTraits<int> {
    static constexpr const char* kExpected = "an integer";
    static bool Read(int& out, const JsonValue& v);
};
template <>
struct FieldTraits<int64_t> {
    static constexpr const char* kExpected = "an integer";
    static bool Read(int64_t& out, const JsonValue& v);
};
template <>
struct FieldTraits<float> {
    static constexpr const char* kExpected = "a number";
    static bool Read(float& out, const JsonValue& v);
};
template <>
struct FieldTraits<double> {
    static constexpr const char* kExpected = "a number";
    static bool Read(double& out, const JsonValue& v);
};
template <>
struct FieldTraits<std::string> {
    static constexpr const char* kExpected = "a string";
    static bool Read(std::string& out, const JsonValue& v);
};
template <>
struct FieldTraits<Vec2> {
    static constexpr const char* kExpected = "an array of 2 numbers";
    static bool Read(Vec2& out, const JsonValue& v);
};
template <>
struct FieldTraits<Vec3> {
    static constexpr const char* kExpected = "an array of 3 numbers";
    static bool Read(Vec3& out, const JsonValue& v);
};
template <>
struct FieldTraits<Color> {
    static constexpr const char* kExpected = "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
    static bool Read(Color& out, const JsonValue& v);
};
template <typename T>
struct FieldTraits<Ref<T>> {
    static constexpr const char* kExpected = "an object path (a string) or null";
    static bool Read(Ref<T>& out, const JsonValue& v) {
        if (v.IsNull()) {
            out = Ref<T>();
            return true;
        }
        if (!v.IsString()) return false;
        out.SetPath(std::string(v.GetString(), v.GetStringLength()));
        return true;
    }
    static bool Fix(Ref<T>& ref, RefFixer& fixer) { return ref.Fix(fixer); }
};
// std::vector<E>: an array of E; a bad item is reported at its own index.
template <typename E>
struct FieldTraits<std::vector<E>> {
    static constexpr const char* kExpected = "an array";
    static bool Fix(std::vector<E>& items, RefFixer& fixer)
        requires requires(E& e, RefFixer& f) { FieldTraits<E>::Fix(e, f); }
    {
        bool ok = true;
        for (E& e : items) ok = FieldTraits<E>::Fix(e, fixer) && ok;
        return ok;
    }
};

template <typename V>
bool ReadField(V& out, const JsonValue& v, FieldError& error) {
    if (FieldTraits<V>::Read(out, v)) return true;
    error = {"", FieldTraits<V>::kExpected, &v};
    return false;
}

template <typename E>
bool ReadField(std::vector<E>& out, const JsonValue& v, FieldError& error) {
    if (!v.IsArray()) {
        error = {"", "an array", &v};
        return false;
    }
    std::vector<E> items(v.Size());
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
        if (!ReadField(items[i], v[i], error)) {
            error.at = "/" + std::to_string(i) + error.at;
            return false;
        }
    }
    out = std::move(items);
    return true;
}

template <typename C>
class FieldList {
public:
    explicit FieldList(ComponentType& type) : type_(type) {}

    // A field read with FieldTraits<V>.
    template <typename V>
    FieldList& Add(std::string name, V C::*member) {
        FieldInfo& f = AddCopied(std::move(name), member);
        f.read = [member](Component& c, const JsonValue& v, FieldError& error) {
            return ReadField(static_cast<C&>(c).*member, v, error);
        };
        if constexpr (requires(V& value, RefFixer& fixer) { FieldTraits<V>::Fix(value, fixer); }) {
            f.fix = [member](Component& c, RefFixer& fixer) { return FieldTraits<V>::Fix(static_cast<C&>(c).*member, fixer); };
            type_.hasRefs = true;
        }
        return *this;
    }
    // A field with its own reader: `read(value, json)` answers false for a value of the
    // wrong shape, and `expected` says what was wanted.
    template <typename V, typename Reader>
    FieldList& Add(std::string name, V C::*member, std::string expected, Reader read) {
        FieldInfo& f = AddCopied(std::move(name), member);
        f.read = [member, read, expected](Component& c, const JsonValue& v, FieldError& error) {
            if (read(static_cast<C&>(c).*member, v)) return true;
            error = {"", expected, &v};
            return false;
        };
        return *this;
    }

private:
    template <typename V>
    FieldInfo& AddCopied(std::string name, V C::*member) {
        FieldInfo& f = type_.fields.emplace_back();
        f.name = std::move(name);
        f.copy = [member](Component& to, const Component& from) {
            static_cast<C&>(to).*member = static_cast<const C&>(from).*member;
        };
        return f;
    }

    ComponentType& type_;
};

template <typename T>
ComponentType& ComponentType::MutableOf() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from wf::Component");
    static ComponentType type = [] {
        ComponentType t;
        t.name = typeid(T).name();
        if constexpr (std::is_default_constructible_v<T>) {
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (requires(FieldList<T>& f) { T::Fields(f); }) {
            FieldList<T> list(t);
            T::Fields(list);
        }
        return t;
    }();
    return type;
}

template <typename T>
const ComponentType& ComponentType::Of() {
    return MutableOf<T>();
}

}  // namespace wf
