// ComponentRegistry: component types by name, so templates can name them.
// Register every type a template may use once at start-up, before loading
// templates: `ComponentRegistry::Register<Button>("Button");`. The fields a template
// may set come from the type's static Fields function (see Fields.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace wf {

class ComponentRegistry {
public:
    // A name taken by another type is refused with an error line.
    template <typename T>
    static bool Register(std::string name) {
        ComponentType& type = ComponentType::MutableOf<T>();
        if (!Add(name, type)) return false;
        type.name = std::move(name);
        return true;
    }
    // The type registered under `name`, or nullptr.
    static const ComponentType* Find(std::string_view name);
    static std::vector<std::string> Names();

private:
    static bool Add(const std::string& name, const ComponentType& type);
};

}  // namespace wf
