// Handle: a weak reference to a GameObject or a Component. Callbacks, tweens and
// routines that may outlive what they point at hold a Handle and call Get(), which
// answers nullptr once the target has been destroyed. Copying a Handle is cheap; it
// never keeps its target alive (the tree owns objects, parents own children).
#pragma once

#include <memory>
#include <type_traits>

namespace wf {

// Base of GameObject and Component: carries the life token that handles watch.
// A copy is a new thing with a token of its own.
class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }

    const std::shared_ptr<char>& LifeToken() const { return life_; }

protected:
    ~Object() = default;

private:
    std::shared_ptr<char> life_;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target) {  // NOLINT: implicit, so `Handle<Button> h = button;` reads naturally
        if (target) life_ = target->LifeToken();
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // The target, or nullptr once it has been destroyed (or for an empty handle).
    T* Get() const { return life_.expired() ? nullptr : target_; }
    bool IsAlive() const { return !life_.expired(); }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        target_ = nullptr;
        life_.reset();
    }
    // Two handles are equal when they watch the same living target (dead handles equal each other).
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace wf
