/*
 * Keeps the object tree in order: ownership, sibling order and the active flag derived from the
 * ancestors. An object's own flag, its parent's result and its destroying flag combine into the
 * hierarchy flag; a change is passed to the engine, then down to the children. A move takes the
 * owning pointer out of one list and hands it to the engine to attach elsewhere. Sizes and
 * rectangles are worked out through the parent chain on each call.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace wf {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Children and components go with their parent, without callbacks: the engine runs
// OnDisable/OnDestroy before it lets go of an object.
GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroying_) return;
    activeSelf_ = active;
    // A free-standing object only records its own flag; nothing is recomputed and no callback
    // runs.
    if (!engine_) return;
    // Roots count as having an active parent. Under an inactive parent the result stays false, so
    // the engine is not told.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroying_;
    if (now == activeInHierarchy_) return;
    // Stored before the engine is told, so callbacks see the new state and a nested call with the
    // same result returns above.
    activeInHierarchy_ = now;
    if (engine_) {
        Engine::BusyScope busy(*engine_);
        if (now) {
            engine_->ObjectActivated(*this);
        } else {
            engine_->ObjectDeactivated(*this);
        }
        // Callbacks may change this object's flag again or move children around, so
        // children follow the latest flag, and passes repeat until every child agrees.
        for (bool changed = true; changed;) {
            changed = false;
            // The size is read anew at each step because callbacks can add or remove children.
            for (size_t i = 0; i < children_.size(); ++i) {
                GameObject& child = *children_[i];
                bool expected = activeInHierarchy_ && child.activeSelf_ && !child.destroying_;
                if (child.activeInHierarchy_ != expected) {
                    child.RefreshActive(activeInHierarchy_);
                    changed = true;
                }
            }
        }
    } else {
        for (auto& child : children_) child->RefreshActive(activeInHierarchy_);
    }
}

// The list that owns this object. A free-standing object without a parent has none, so callers
// check for nullptr.
std::vector<std::unique_ptr<GameObject>>* GameObject::SiblingList() {
    if (parent_) return &parent_->children_;
    if (engine_) return &engine_->roots_;
    return nullptr;
}

int GameObject::SiblingIndex() const {
    auto* list = const_cast<GameObject*>(this)->SiblingList();
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = SiblingList();
    if (!list) return;
    int from = SiblingIndex();
    int last = static_cast<int>(list->size()) - 1;
    int to = index < 0 || index > last ? last : index;
    if (from == to) return;
    if (from < to) {
        // Shifts the siblings in between by one place: in [A, B, C, D], moving 0 to 2 gives [B, C,
        // A, D]. The other branch, moving 3 to 1, gives [A, D, B, C].
        std::rotate(list->begin() + from, list->begin() + from + 1, list->begin() + to + 1);
    } else {
        std::rotate(list->begin() + to, list->begin() + from, list->begin() + from + 1);
    }
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, int siblingIndex) {
    if (parent == parent_) {
        if (siblingIndex >= 0) SetSiblingIndex(siblingIndex);
        return;
    }
    // Also catches the object itself as parent. Without this check the subtree would own itself in
    // a cycle, cut off from the tree.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: \"" + name_ + "\" cannot become a child of its own descendant \"" + parent->name_ + "\"");
        return;
    }
    if (!engine_ || (parent && parent->engine_ != engine_)) {
        Log::Error("SetParent: \"" + name_ + "\" and its new parent are not objects of one engine");
        return;
    }
    if (destroying_) return;
    auto* from = SiblingList();
    auto it = std::find_if(from->begin(), from->end(), [&](const auto& p) { return p.get() == this; });
    // Ownership moves to `self` before the erase, which would otherwise destroy this object while
    // its own method runs.
    std::unique_ptr<GameObject> self = std::move(*it);
    from->erase(it);
    kept_ = false;
    engine_->Attach(std::move(self), parent, siblingIndex);
}

GameObject* GameObject::Find(const ObjectPath& path) const {
    if (!path.IsValid()) return nullptr;
    if (path.IsAbsolute()) return engine_ ? engine_->Find(path) : nullptr;
    return FindNames(path.Names(), 0);
}

// Commits to the first child of each name without backtracking: if two children are called A and
// only the second holds a B, A/B is not found. With no names left to follow, the result is this
// object.
GameObject* GameObject::FindNames(const std::vector<std::string>& names, size_t from) const {
    const GameObject* at = this;
    for (size_t i = from; i < names.size(); ++i) {
        const GameObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == names[i]) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

Vec2 GameObject::RootSize() { return {720, 1280}; }

Vec2 GameObject::Size() const { return transform_.SizeIn(parent_ ? parent_->Size() : RootSize()); }

Rect GameObject::LocalRect() const { return transform_.LocalRect(parent_ ? parent_->Size() : RootSize()); }

Vec3 GameObject::LocalPosition() const {
    Vec2 root = RootSize();
    // A root's parent rectangle is centred on the origin: its corner is at -360, -640 and it
    // measures 720 by 1280.
    Rect parentRect = parent_ ? parent_->LocalRect() : Rect{-root.x / 2, -root.y / 2, root.x, root.y};
    return transform_.LocalPosition(parentRect);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, const ComponentType& type) {
    Component* raw = component.get();
    // Owner and type are set before waking, since the component's callbacks may use them. `type`
    // is kept by address and must outlive the component.
    raw->owner_ = this;
    raw->type_ = &type;
    components_.push_back(std::move(component));
    if (engine_ && activeInHierarchy_) {
        Engine::BusyScope busy(*engine_);
        engine_->WakeComponent(*raw);
    }
    return raw;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (c->TypeName() == typeName) return c.get();
    }
    return nullptr;
}

}  // namespace wf
