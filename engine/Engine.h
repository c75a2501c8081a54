// Engine: the object world and the main loop. It owns the root objects, the
// lists of components to start and update, the running routines, the queue of
// delayed destroys and the pending scene change. One frame (Step) runs:
//   1. time        Time advances from the injected Clock
//   2. Input       hooks (the window's events, pointer input)
//   3. PreUpdate   hooks (e.g. the HTTP client's Poll, so replies are seen this frame)
//   4. starts      Start of every component enabled since the last start phase
//   5. updates     Update of every started, enabled component, by UpdatePriority()
//   6. routines    each waiting routine whose wait is over is resumed once
//   7. PostUpdate  hooks (tweens, layout)
//   8. destroys    queued destroys that are due (scaled time)
//   9. Render      hooks (nothing hooked: null rendering, as in tests)
//  10. scene       a scene asked for with LoadScene replaces the current one
// The render runs before the scene change so that a new scene is first drawn
// after its components have started and updated once.
// Objects are never freed during a frame or a tree walk: Destroy queues, and
// DestroyImmediate called at such a time queues too (with a warning).
// One engine runs at a time; Engine::Current() is the latest one constructed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace wf {

class Template;

enum class FramePhase { Input, PreUpdate, PostUpdate, Render };
using HookId = uint64_t;

class Engine {
public:
    // `clock` null: real time (SystemClock).
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    // Destroys every object (OnDisable and OnDestroy run).
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    Clock& GetClock() { return *clock_; }

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Clones a template's root (or any object, live or not) under `parent` (nullptr: a new
    // root). The whole clone exists before anything in it wakes; Start runs in the next start phase.
    GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // For `Instantiate(Resources::LoadTemplate("UIPrefabs/Row"), list)`: nullptr for a null template.
    GameObject* Instantiate(const std::shared_ptr<const Template>& source, GameObject* parent = nullptr);
    // Follows `path` from the roots ("Canvas/Bar", leading '/' optional); inactive objects count.
    GameObject* Find(const ObjectPath& path) const;
    size_t RootCount() const { return roots_.size(); }
    GameObject* Root(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }

    // Queues the destroy of `object` (its subtree with it) once `delaySeconds` of scaled
    // time have passed; applied in the destroy phase of a frame.
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component, float delaySeconds = 0);
    // Destroys now when no frame or tree walk is running; otherwise queues (warning line).
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    // Keeps the object across scene loads; a child is first moved to the roots.
    void DontDestroyOnLoad(GameObject* object);

    // Scenes: "Scenes/<name>" under the resource root. Asked during a frame, the change
    // happens at its end; asked between frames, at once. An unknown scene is an error
    // line and the current scene stays.
    void LoadScene(std::string name);
    // Same with a template at hand (tests); the top node's children become the roots.
    void LoadScene(std::shared_ptr<const Template> scene, std::string name);
    const std::string& SceneName() const { return sceneName_; }

    // Main loop.
    void Step();
    // Steps until Quit; holds the target frame rate with the clock (see Application).
    void Run();
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Window minimised / focus lost (true) or back (false): components hear
    // OnApplicationPause; while paused with run-in-background off, Step only runs Input hooks.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    // Hooks run in the order added within their phase; removing one during a frame is safe.
    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    // Routines (used through Component::StartRoutine).
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(Component& owner, RoutineId id);
    void StopRoutines(Component& owner);
    bool IsRoutineRunning(RoutineId id) const;
    size_t RoutineCount() const;

    // Component lifecycle plumbing used by GameObject and Component.
    void WakeComponent(Component& c);
    void SetComponentEnabled(Component& c, bool enabled);
    void ComponentPriorityChanged() { updateDirty_ = true; }
    void ObjectActivated(GameObject& o);
    void ObjectDeactivated(GameObject& o);
    // True during a frame or a tree walk: the tree must not lose objects now.
    bool IsBusy() const { return busy_ > 0; }

private:
    friend class GameObject;
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> run;
    };
    struct RoutineEntry {
        RoutineId id;
        Component* owner;
        Routine routine;
        int64_t lastFrame;
        bool running = false;
        bool dead = false;
    };
    struct PendingDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
        int64_t dueMicros;
    };
    // Keeps the engine busy for a scope.
    struct BusyScope {
        explicit BusyScope(Engine& e) : engine(e) { ++engine.busy_; }
        ~BusyScope() { --engine.busy_; }
        Engine& engine;
    };

    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void RunDestroys();
    void ApplySceneChange();

    void Attach(std::unique_ptr<GameObject> object, GameObject* parent, int siblingIndex);
    std::unique_ptr<GameObject> Clone(const GameObject& original, std::unordered_map<const GameObject*, GameObject*>& map);
    void FixRefs(GameObject& clone, RefFixer& fixer);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void ListForUpdate(Component& c);
    void Unlist(Component& c);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void DisableTree(GameObject& o);
    void DestroyTree(GameObject& o);
    void Resume(RoutineEntry& entry);
    void EndRoutine(RoutineEntry& entry);
    void NotifyPause(GameObject& o, bool paused);

    std::unique_ptr<Clock> clock_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Handle<Component>> toStart_;
    std::vector<Component*> updates_;
    std::vector<Component*> pendingUpdates_;
    bool updateDirty_ = false;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<PendingDestroy> destroys_;
    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;
    std::shared_ptr<const Template> pendingScene_;
    std::string pendingSceneName_;
    std::string sceneName_;
    int busy_ = 0;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
};

// Shortcuts for game code: Find among the current engine's roots; Destroy through the object's engine.
inline GameObject* Find(const ObjectPath& path) { return Engine::Current() ? Engine::Current()->Find(path) : nullptr; }
inline void Destroy(GameObject* object, float delaySeconds = 0) {
    if (object && object->GetEngine()) object->GetEngine()->Destroy(object, delaySeconds);
}
inline void Destroy(Component* component, float delaySeconds = 0) {
    if (component && component->GetEngine()) component->GetEngine()->Destroy(component, delaySeconds);
}

}  // namespace wf
