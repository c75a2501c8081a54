/*
 * Turns a JSON document into a tree of GameObjects, or into one logged error and a null result.
 * LoadFile reads the text and hands it to Parse, which runs a Parser used for that document alone.
 * Node walks the objects recursively, calling Rect and AddComponent, and Fields fills each
 * component through its type's field table. References to other objects are only collected during
 * the walk; FixRefs checks them once the whole tree stands. A failing step stores its message with
 * Fail and returns false, which every caller passes straight up to Run.
 */
#include "engine/Template.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace wf {

namespace {

// Words for the "found" part of an error line. RapidJSON has separate types for true and false,
// which both read as a boolean.
const char* KindOf(const JsonValue& v) {
    switch (v.GetType()) {
        case rapidjson::kNullType: return "null";
        case rapidjson::kFalseType:
        case rapidjson::kTrueType: return "a boolean";
        case rapidjson::kObjectType: return "an object";
        case rapidjson::kArrayType: return "an array";
        case rapidjson::kStringType: return "a string";
        case rapidjson::kNumberType: return "a number";
    }
    return "a value";
}

// JSON pointer step for a key ('~' and '/' escaped).
std::string Step(const std::string& pointer, std::string_view key) {
    std::string out = pointer + "/";
    // A single pass, so the '~' of an inserted escape is not escaped again: the key "a/b~" below
    // "/x" gives "/x/a~1b~0".
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}
std::string Step(const std::string& pointer, rapidjson::SizeType index) { return pointer + "/" + std::to_string(index); }

// The view points into the parsed document and is valid only as long as that lives.
std::string_view Key(const JsonValue::ConstMemberIterator& m) {
    return std::string_view(m->name.GetString(), m->name.GetStringLength());
}

// Relative references of a template are checked against its own root at load time;
// absolute ones wait for the engine's roots at instantiation.
class LoadFixer : public RefFixer {
public:
    explicit LoadFixer(const GameObject& root) : root_(root) {}
    // Returning true accepts the reference. A null path is accepted with `object` left as it was.
    // An absolute path is tested for its form alone and leaves `object` null, while a relative one
    // must be found below the root now.
    bool Fix(const ObjectPath* path, GameObject*& object) override {
        if (!path) return true;
        if (path->IsAbsolute()) {
            object = nullptr;
            return path->IsValid();
        }
        object = root_.Find(*path);
        return object != nullptr;
    }

private:
    const GameObject& root_;
};

}  // namespace

class Template::Parser {
public:
    explicit Parser(std::string source) : source_(std::move(source)) {}

    std::shared_ptr<Template> Run(std::string_view json) {
        rapidjson::Document doc;
        // Beyond strict JSON, the flags accept comments and the NaN and Inf literals; a trailing
        // comma is still a syntax error.
        doc.Parse<rapidjson::kParseNanAndInfFlag | rapidjson::kParseCommentsFlag>(json.data(), json.size());
        if (doc.HasParseError()) {
            size_t offset = doc.GetErrorOffset();
            size_t line = 1, column = 1;
            for (size_t i = 0; i < offset && i < json.size(); ++i) {
                if (json[i] == '\n') {
                    ++line;
                    column = 1;
                } else {
                    ++column;
                }
            }
            Log::Error("Template error in " + source_ + ": JSON syntax error at line " + std::to_string(line) +
                       ", column " + std::to_string(column) + ": " + rapidjson::GetParseError_En(doc.GetParseError()));
            return nullptr;
        }
        auto root = std::make_unique<GameObject>();
        // The references wait until Node has built everything, because a path may lead to an
        // object that comes later in the document. On failure `root` goes out of scope and takes
        // the partial tree with it.
        if (!Node(doc, "", *root) || !FixRefs(*root)) {
            Log::Error(error_);
            return nullptr;
        }
        auto result = std::make_shared<Template>();
        result->root_ = std::move(root);
        result->source_ = source_;
        return result;
    }

private:
    // A reference field noted by Fields for FixRefs. `pointer` and the wording in `found` are made
    // while the JSON value is at hand, so a late failure can still name its place. `component` is
    // not owned; it belongs to the tree being built.
    struct PendingRef {
        Component* component;
        const FieldInfo* field;
        std::string pointer;
        std::string found;
    };

    bool Fail(const std::string& pointer, const std::string& expected, const std::string& found) {
        // The empty pointer means the top of the document and is shown as "/".
        error_ = "Template error in " + source_ + " at " + (pointer.empty() ? "/" : pointer) + ": expected " +
                 expected + ", found " + found;
        return false;
    }
    bool Fail(const std::string& pointer, const std::string& expected, const JsonValue& found) {
        return Fail(pointer, expected, KindOf(found));
    }

    bool Node(const JsonValue& v, const std::string& ptr, GameObject& out) {
        if (!v.IsObject()) return Fail(ptr, "an object", v);
        // Looked up before the loop, so a missing name is reported whatever other keys the object
        // has.
        auto name = v.FindMember("name");
        if (name == v.MemberEnd()) return Fail(ptr, "a \"name\"", "none");
        // Keys are handled in the order they are written. A repeated key is handled again: a
        // second "name" replaces the first, while a second "children" adds to the list.
        for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
            std::string_view key = Key(m);
            std::string at = Step(ptr, key);
            const JsonValue& value = m->value;
            if (key == "name") {
                if (!value.IsString() || value.GetStringLength() == 0) return Fail(at, "a non-empty string", value);
                out.SetName(std::string(value.GetString(), value.GetStringLength()));
            } else if (key == "active") {
                if (!value.IsBool()) return Fail(at, "true or false", value);
                out.activeSelf_ = value.GetBool();
            } else if (key == "rect") {
                if (!Rect(value, at, out.transform_)) return false;
            } else if (key == "components") {
                if (!value.IsArray()) return Fail(at, "an array of components", value);
                for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
                    if (!AddComponent(value[i], Step(at, i), out)) return false;
                }
            } else if (key == "children") {
                if (!value.IsArray()) return Fail(at, "an array of objects", value);
                for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
                    auto child = std::make_unique<GameObject>();
                    child->parent_ = &out;
                    // The reference stays good after the push: if the vector grows, only the
                    // owning pointers move, not the child. The child is linked to its parent
                    // before its own content is read.
                    GameObject& c = *child;
                    out.children_.push_back(std::move(child));
                    if (!Node(value[i], Step(at, i), c)) return false;
                }
            } else {
                // Unknown keys are errors, so a misspelt one is reported instead of being silently
                // dropped. The pointer names the enclosing object, the message the key.
                return Fail(ptr, "only the keys name, active, rect, components, children",
                            "the key \"" + std::string(key) + "\"");
            }
        }
        return true;
    }

    bool Rect(const JsonValue& v, const std::string& ptr, RectTransform& rect) {
        if (!v.IsObject()) return Fail(ptr, "an object", v);
        for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
            std::string_view key = Key(m);
            std::string at = Step(ptr, key);
            const JsonValue& value = m->value;
            // Picks the target for the keys that hold a vector; null leaves localScale, rotation
            // and unknown keys to the branches below.
            Vec2* vec = key == "anchorMin"          ? &rect.anchorMin
                        : key == "anchorMax"        ? &rect.anchorMax
                        : key == "pivot"            ? &rect.pivot
                        : key == "sizeDelta"        ? &rect.sizeDelta
                        : key == "anchoredPosition" ? &rect.anchoredPosition
                                                    : nullptr;
            if (vec) {
                // Only anchoredPosition may carry a third number, which goes to rect.z: [10, 20,
                // 5] sets the position to (10, 20) and z to 5. With [10, 20], z keeps the value it
                // had.
                bool withZ = key == "anchoredPosition";
                if (!Numbers(value, withZ ? 3 : 2)) return Fail(at, withZ ? "[x, y] or [x, y, z]" : "[x, y]", value);
                *vec = {Number(value[0]), Number(value[1])};
                if (value.Size() == 3) rect.z = Number(value[2]);
            } else if (key == "localScale") {
                if (!Numbers(value, 3)) return Fail(at, "[x, y] or [x, y, z]", value);
                // A scale without a third number gets 1 for z, so [2, 3] becomes (2, 3, 1).
                rect.localScale = {Number(value[0]), Number(value[1]), value.Size() == 3 ? Number(value[2]) : 1.0f};
            } else if (key == "rotation") {
                if (!value.IsNumber()) return Fail(at, "a number (degrees)", value);
                rect.rotation = Number(value);
            } else {
                return Fail(ptr, "only the keys anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, localScale, rotation",
                            "the key \"" + std::string(key) + "\"");
            }
        }
        return true;
    }

    // An array of 2 numbers, or of up to `most` numbers.
    static bool Numbers(const JsonValue& v, rapidjson::SizeType most) {
        if (!v.IsArray() || v.Size() < 2 || v.Size() > most) return false;
        for (const auto& item : v.GetArray()) {
            if (!item.IsNumber()) return false;
        }
        return true;
    }
    // GetDouble converts integers too, but asserts on anything that is not a number, so callers
    // check with Numbers or IsNumber first.
    static float Number(const JsonValue& v) { return static_cast<float>(v.GetDouble()); }

    bool AddComponent(const JsonValue& v, const std::string& ptr, GameObject& owner) {
        if (!v.IsObject()) return Fail(ptr, "a component object", v);
        // The type is needed to create the component and to look up its fields, so it is fetched
        // first, even if "fields" is written before it.
        auto typeMember = v.FindMember("type");
        if (typeMember == v.MemberEnd()) return Fail(ptr, "a \"type\"", "none");
        const JsonValue& typeName = typeMember->value;
        if (!typeName.IsString()) return Fail(Step(ptr, "type"), "a component type name", typeName);
        std::string name(typeName.GetString(), typeName.GetStringLength());
        const ComponentType* type = ComponentRegistry::Find(name);
        // A registered type without a create function cannot be built here and gets the same error
        // as an unknown name.
        if (!type || !type->create) return Fail(Step(ptr, "type"), "a registered component type", "\"" + name + "\"");
        std::unique_ptr<Component> made = type->create();
        // Attached before its settings are read: the owner then holds the component, and the
        // reference serves for the rest of the method.
        Component& c = *owner.AttachComponent(std::move(made), *type);
        for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
            std::string_view key = Key(m);
            std::string at = Step(ptr, key);
            const JsonValue& value = m->value;
            if (key == "type") continue;
            if (key == "enabled") {
                if (!value.IsBool()) return Fail(at, "true or false", value);
                c.enabled_ = value.GetBool();
            } else if (key == "priority") {
                // IsInt is false for 1.0, which RapidJSON parses as a double, and for integers
                // outside the range of int.
                if (!value.IsInt()) return Fail(at, "an integer", value);
                c.priority_ = value.GetInt();
            } else if (key == "fields") {
                if (!Fields(value, at, c)) return false;
            } else {
                return Fail(ptr, "only the keys type, enabled, priority, fields", "the key \"" + std::string(key) + "\"");
            }
        }
        return true;
    }

    bool Fields(const JsonValue& v, const std::string& ptr, Component& c) {
        if (!v.IsObject()) return Fail(ptr, "an object of fields", v);
        const ComponentType& type = c.Type();
        for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
            std::string_view key = Key(m);
            std::string at = Step(ptr, key);
            const FieldInfo* field = type.FindField(key);
            if (!field) {
                return Fail(ptr, "fields of " + type.name + " (" + type.FieldNames() + ")",
                            "the field \"" + std::string(key) + "\"");
            }
            FieldError error;
            if (!field->read(c, m->value, error)) {
                // `error.at` extends the pointer to a spot inside the value:
                // "/components/0/fields/x" with "/2" names the third entry of an array.
                // `error.found` is the offending inner value; when it is null, the whole field
                // value is described.
                return Fail(at + error.at, error.expected, error.found ? *error.found : m->value);
            }
            if (field->fix) {
                // Completed with " nowhere" below: the string "A/B" reads as "A/B", which leads
                // nowhere. A value that is not a string gets the plural wording, without saying
                // which path failed.
                std::string found = m->value.IsString() ? "\"" + std::string(m->value.GetString()) + "\", which leads" : "paths, one leading";
                refs_.push_back({&c, field, at, found + " nowhere"});
            }
        }
        return true;
    }

    bool FixRefs(const GameObject& root) {
        LoadFixer fixer(root);
        for (const PendingRef& ref : refs_) {
            // Checked in the order the fields were read, stopping at the first reference that
            // fails.
            if (!ref.field->fix(*ref.component, fixer)) {
                return Fail(ref.pointer, "a path to an object below the template root (or an absolute path)",
                            ref.found);
            }
        }
        return true;
    }

    std::string source_;
    std::string error_;
    std::vector<PendingRef> refs_;
};

std::shared_ptr<Template> Template::Parse(std::string_view json, std::string source) {
    return Parser(std::move(source)).Run(json);
}

std::shared_ptr<Template> Template::LoadFile(const std::string& path) {
    std::string text;
    if (!Resources::ReadFile(path, text)) {
        Log::Error("Template error in " + path + ": the file cannot be read");
        return nullptr;
    }
    // The path doubles as the source name in error lines.
    return Parse(text, path);
}

}  // namespace wf
