// GameObject: a node of the object tree. It has a name, an active flag, a parent,
// ordered children (their sibling index is their place in the parent's list), a
// RectTransform and components. Parents own their children (std::unique_ptr);
// root objects are owned by their Engine, free-standing objects (the prototypes
// inside a Template) by whoever built them. Live objects are made by the Engine
// (CreateObject, Instantiate) and destroyed through it (Destroy, queued to the end
// of the frame); hold a Handle<GameObject> where an object may be gone later.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ObjectPath.h"
#include "engine/RectTransform.h"

namespace wf {

class Engine;

class GameObject : public Object {
public:
    // A free-standing object outside any engine (templates are built of these).
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }
    Engine* GetEngine() const { return engine_; }
    Handle<GameObject> GetHandle() { return Handle<GameObject>(this); }

    // Activity: the object is active in the hierarchy when it and all its ancestors are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Tree.
    GameObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Moves the object under `parent` (nullptr: a root of its engine) at `siblingIndex`
    // (-1 or past the end: last). Refused (error line) for its own descendants or another engine.
    void SetParent(GameObject* parent, int siblingIndex = -1);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const GameObject* ancestor) const;  // true for the object itself too
    // Follows `path` from this object, taking the first child of each name (inactive
    // ones included); an absolute path starts at the engine's roots. nullptr on a miss.
    GameObject* Find(const ObjectPath& path) const;
    // Kept across scene loads (see Engine::DontDestroyOnLoad).
    bool IsKept() const { return kept_; }
    bool IsDestroying() const { return destroying_; }

    // Size and local rectangle from the parents' rectangles; roots sit in a
    // RootSize() rectangle (the reference canvas, 720 x 1280).
    Vec2 Size() const;
    Rect LocalRect() const;
    Vec3 LocalPosition() const;
    static Vec2 RootSize();

    // Components. A component added to an active live object wakes (and is enabled) at once.
    template <typename T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        AttachComponent(std::move(component), ComponentType::Of<T>());
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component, const ComponentType& type);
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }
    // First component of the registered type name, or nullptr.
    Component* GetComponent(std::string_view typeName) const;

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Depth-first from this object; objects not active in the hierarchy are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    // This object, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

private:
    friend class Engine;
    friend class Template;

    std::vector<std::unique_ptr<GameObject>>* SiblingList();
    // Follows names[from...] down from this object.
    GameObject* FindNames(const std::vector<std::string>& names, size_t from) const;
    // Recomputes the hierarchy flag below a parent whose flag is `parentActive`,
    // running enable/disable callbacks where it changes.
    void RefreshActive(bool parentActive);

    std::string name_;
    RectTransform transform_;
    Engine* engine_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool kept_ = false;
    bool destroying_ = false;
};

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace wf

#include "engine/Fields.h"
