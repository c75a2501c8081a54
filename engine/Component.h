// Component: behaviour attached to a GameObject, with a fixed lifecycle driven by
// the engine (override what you need; each moment has one meaning):
//   Awake      once, when the object is first active in the hierarchy (even if the
//              component itself is disabled). Every Awake of a freshly loaded scene
//              or instantiated template runs before any Start.
//   OnEnable   each time the component becomes enabled on an active object.
//   Start      once, before the component's first Update (the next update phase).
//   Update     every frame while enabled on an active object, in UpdatePriority()
//              order (lower first; equal priorities in creation order).
//   OnDisable  each time it stops being enabled on an active object (also before destroy).
//   OnDestroy  once, when it or its object is destroyed, if it had woken.
//   OnApplicationPause(paused)  the window was minimised / lost focus (true) or came back (false).
// Components of templates are created by type name; see ComponentRegistry.h and Fields.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <rapidjson/fwd.h>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace wf {

class Component;
class Engine;
class GameObject;
class ObjectPath;
using JsonValue = rapidjson::Value;

// Points object references of a freshly built or cloned tree at the right objects.
class RefFixer {
public:
    virtual ~RefFixer() = default;
    // `object` holds the current target (or nullptr) and receives the fixed one; `path`
    // is null for a reference set in code. False when the path leads nowhere.
    virtual bool Fix(const ObjectPath* path, GameObject*& object) = 0;
};

// Where and why a field value was refused: `at` is a JSON pointer below the field
// ("" or "/2" for an array item), `expected` what was wanted there, `found` the value.
struct FieldError {
    std::string at;
    std::string expected;
    const JsonValue* found = nullptr;
};

// One field a template may set on a component.
struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const JsonValue&, FieldError&)> read;
    std::function<void(Component& to, const Component& from)> copy;
    std::function<bool(Component&, RefFixer&)> fix;  // empty unless the field holds object references
};

// What the engine knows of one component type: its name, how to make one, its fields.
class ComponentType {
public:
    std::string name;  // the registered name (the C++ type name until registered)
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    bool hasRefs = false;

    const FieldInfo* FindField(std::string_view fieldName) const;
    std::string FieldNames() const;  // "a, b, c" for error messages

    // The descriptor of T, built on first use (defined in Fields.h).
    template <typename T>
    static const ComponentType& Of();

private:
    friend class ComponentRegistry;
    template <typename T>
    static ComponentType& MutableOf();
};

class Component : public Object {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Owner() const { return *owner_; }
    Engine* GetEngine() const;
    const ComponentType& Type() const { return *type_; }
    const std::string& TypeName() const { return type_->name; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsStarted() const { return started_; }

    int UpdatePriority() const { return priority_; }
    void SetUpdatePriority(int priority);

    // Shortcuts to the owner's lookups.
    template <typename T>
    T* GetComponent() const;

    // Runs `routine` at once up to its first wait; 0 (and an error line) on an inactive object.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    Handle<Component> GetHandle() { return Handle<Component>(this); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Engine;
    friend class GameObject;
    friend class Template;

    static constexpr int kNotListed = -1;
    static constexpr int kPending = -2;

    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    uint64_t order_ = 0;  // creation order, breaks update-priority ties
    int priority_ = 0;
    int updateSlot_ = kNotListed;
    int routineCount_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroying_ = false;
};

}  // namespace wf
