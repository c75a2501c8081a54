// TQ::Singleton<T>: the base of a component of which one copy lives across
// scene loads. The first T to wake keeps the place; a T that wakes while
// another lives destroys its own object.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace TQ {

template <typename T>
class Singleton : public wf::Component {
public:
    // The live instance; when there is none, the first T found among the
    // loaded objects (possibly none).
    static T* GetInstance() {
        if (!_instance.Get()) _instance = FindLoaded();
        return _instance.Get();
    }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* found = GetInstance();
        if (!found) found = self;
        wf::Engine* engine = GetEngine();
        if (found != self) {
            if (engine) engine->Destroy(&Owner());
            return;
        }
        _instance = self;
        if (engine) engine->DontDestroyOnLoad(&Owner());
    }

private:
    static T* FindLoaded() {
        wf::Engine* engine = wf::Engine::Current();
        if (!engine) return nullptr;
        for (size_t i = 0; i < engine->RootCount(); ++i) {
            if (T* t = engine->Root(i)->template GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }

    static inline wf::Handle<T> _instance;
};

}  // namespace TQ
