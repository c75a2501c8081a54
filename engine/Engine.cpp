/*
 * Drives a tree of objects frame by frame and calls their components' lifecycle methods. Enabling
 * a component queues it in toStart_; RunStarts calls Start and passes it to pendingUpdates_, which
 * RunUpdates merges into the sorted updates_. Callbacks may change a list while it is being
 * walked, so updates, hooks and routines that leave are only marked and get swept later. busy_
 * counts nested frames and tree walks: while it is above zero, immediate destroys are queued and
 * scene changes wait. Instantiating and scene loading share Clone and FixRefs, and activate
 * objects only afterwards.
 */
#include "engine/Engine.h"
#include "engine/http/HttpClient.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"

namespace wf {

namespace {
Engine* g_current = nullptr;

using CloneMap = std::unordered_map<const GameObject*, GameObject*>;

// Points references inside a cloned tree at the clones; references leaving it stay,
// and absolute paths are looked up among the engine's roots.
class CloneFixer : public RefFixer {
public:
    CloneFixer(const CloneMap& map, const Engine& engine) : map_(map), engine_(engine) {}
    bool Fix(const ObjectPath* path, GameObject*& object) override {
        // A target already set decides alone and the path is ignored. A target outside the cloned
        // tree is not in the map, so the clone shares it with the original.
        if (object) {
            auto it = map_.find(object);
            if (it != map_.end()) object = it->second;
            return true;
        }
        if (path && path->IsAbsolute()) {
            object = engine_.Find(*path);
            return object != nullptr;
        }
        // A null reference without an absolute path stays null and does not count as a failure.
        return true;
    }

private:
    const CloneMap& map_;
    const Engine& engine_;
};
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock) : clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()) {
    Time::Reset(clock_.get());
    Application::ClearQuit();
    g_current = this;
    // Replies of the shared HTTP client are delivered on the main thread, once per frame.
    AddHook(FramePhase::PreUpdate, [] { HttpClient::PollShared(); });
}

Engine::~Engine() {
    // The last root is read anew on each turn because OnDestroy may create further roots. One
    // already marked as destroying is popped directly: DestroyNow would return without removing it
    // and the loop would not end.
    while (!roots_.empty()) {
        GameObject& last = *roots_.back();
        if (last.destroying_) {
            roots_.pop_back();
        } else {
            DestroyNow(last);
        }
    }
    for (auto& e : routines_) e->routine.Release();
    routines_.clear();
    // A newer engine may have taken over the current slot and Time, so they are reset only if
    // still ours. This happens before clock_ is freed, as Time was given a bare pointer to it.
    if (g_current == this) {
        g_current = nullptr;
        Time::Reset(nullptr);
    }
}

Engine* Engine::Current() { return g_current; }

// ---- objects ----------------------------------------------------------------

void Engine::Attach(std::unique_ptr<GameObject> object, GameObject* parent, int siblingIndex) {
    GameObject& o = *object;
    o.parent_ = parent;
    auto& list = parent ? parent->children_ : roots_;
    // A negative or too large index appends: with three siblings, -1 and 5 both give position 3,
    // while 1 inserts before the second.
    size_t at = siblingIndex < 0 || static_cast<size_t>(siblingIndex) > list.size() ? list.size()
                                                                                       : static_cast<size_t>(siblingIndex);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(object));
    // Activity is refreshed last, when the object already has its parent and its place in the
    // list.
    o.RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    if (parent && parent->engine_ != this) {
        Log::Error("CreateObject: the parent of \"" + name + "\" belongs to another engine");
        return nullptr;
    }
    auto object = std::make_unique<GameObject>(std::move(name));
    object->engine_ = this;
    GameObject* raw = object.get();
    Attach(std::move(object), parent, -1);
    return raw;
}

// Builds a detached copy, parents before children, and records each original with its copy in
// `map` for FixRefs. Runtime state such as awake_, started_ and kept_ is not carried over, so the
// copy goes through its own lifecycle. Each new component draws a fresh order_, which makes clones
// of equal priority update in the order they are built here.
std::unique_ptr<GameObject> Engine::Clone(const GameObject& original, CloneMap& map) {
    auto copy = std::make_unique<GameObject>(original.name_);
    copy->engine_ = this;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_ = original.transform_;
    map.emplace(&original, copy.get());
    copy->components_.reserve(original.components_.size());
    for (const auto& c : original.components_) {
        const ComponentType& type = c->Type();
        if (!type.create) {
            Log::Error("Instantiate: component " + type.name + " of \"" + original.name_ + "\" cannot be created by name; left out");
            continue;
        }
        std::unique_ptr<Component> made = type.create();
        made->owner_ = copy.get();
        made->type_ = &type;
        made->enabled_ = c->enabled_;
        made->priority_ = c->priority_;
        // Copied object references may still point into the original tree at this stage; FixRefs
        // redirects them once the map is complete.
        for (const FieldInfo& f : type.fields) f.copy(*made, *c);
        copy->components_.push_back(std::move(made));
    }
    copy->children_.reserve(original.children_.size());
    for (const auto& child : original.children_) {
        auto clone = Clone(*child, map);
        clone->parent_ = copy.get();
        copy->children_.push_back(std::move(clone));
    }
    return copy;
}

void Engine::FixRefs(GameObject& clone, RefFixer& fixer) {
    for (const auto& c : clone.components_) {
        if (!c->Type().hasRefs) continue;
        for (const FieldInfo& f : c->Type().fields) {
            if (f.fix && !f.fix(*c, fixer)) {
                Log::Warning("Instantiate: field " + f.name + " of " + c->TypeName() + " on \"" + clone.name_ +
                             "\" names an object that does not exist");
            }
        }
    }
    for (const auto& child : clone.children_) FixRefs(*child, fixer);
}

GameObject* Engine::Instantiate(const Template& source, GameObject* parent) { return Instantiate(source.Root(), parent); }

GameObject* Engine::Instantiate(const std::shared_ptr<const Template>& source, GameObject* parent) {
    return source ? Instantiate(source->Root(), parent) : nullptr;
}

GameObject* Engine::Instantiate(const GameObject& original, GameObject* parent) {
    if (parent && parent->engine_ != this) {
        Log::Error("Instantiate: the parent of \"" + original.name_ + "\" belongs to another engine");
        return nullptr;
    }
    CloneMap map;
    auto clone = Clone(original, map);
    GameObject* raw = clone.get();
    CloneFixer fixer(map, *this);
    FixRefs(*raw, fixer);
    // Activation can run game code. While busy, a DestroyImmediate of the clone is only queued, so
    // `raw` is still valid when it is returned.
    BusyScope busy(*this);
    Attach(std::move(clone), parent, -1);
    return raw;
}

GameObject* Engine::Find(const ObjectPath& path) const {
    if (!path.IsValid() || path.Names().empty()) return nullptr;
    // Roots may share a name (a kept object and a scene's): each one is tried.
    for (const auto& root : roots_) {
        if (root->name_ != path.Names().front()) continue;
        // Matching goes on from the second name, as the root has used up the first: for
        // "Canvas/Bar" the search below "Canvas" starts at "Bar".
        if (GameObject* found = root->FindNames(path.Names(), 1)) return found;
    }
    return nullptr;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->engine_ != this || object->destroying_) return;
    // ApplySceneChange looks at kept_ on roots only, so a child would still go with its root if it
    // were not moved out first.
    if (object->parent_) object->SetParent(nullptr);
    object->kept_ = true;
}

// ---- component lifecycle ------------------------------------------------------

void Engine::WakeComponent(Component& c) {
    if (c.destroying_) return;
    if (!c.awake_) {
        // Set before the call, so that a nested wake from inside Awake, for example through
        // SetEnabled, does not run Awake again.
        c.awake_ = true;
        c.Awake();
    }
    // Everything is checked again because Awake may have disabled, deactivated or already enabled
    // this component; the live_ test prevents a second OnEnable.
    if (c.enabled_ && !c.live_ && !c.destroying_ && c.owner_->activeInHierarchy_) EnableComponent(c);
}

void Engine::EnableComponent(Component& c) {
    // Set before OnEnable, so that a component disabling itself there is seen as live and gets its
    // OnDisable.
    c.live_ = true;
    if (c.started_) {
        ListForUpdate(c);
    } else {
        toStart_.emplace_back(&c);
    }
    c.OnEnable();
}

void Engine::DisableComponent(Component& c) {
    c.live_ = false;
    // An entry in toStart_ is left behind; RunStarts skips it while live_ is false. If the
    // component is enabled again first, it is queued twice, and started_ makes the second entry
    // harmless.
    Unlist(c);
    c.OnDisable();
}

void Engine::SetComponentEnabled(Component& c, bool enabled) {
    if (c.destroying_) return;
    c.enabled_ = enabled;
    // On an inactive object only the flag changes; WakeComponent reads it when the object becomes
    // active.
    if (!c.owner_->activeInHierarchy_) return;
    BusyScope busy(*this);
    if (enabled) {
        WakeComponent(c);
    } else if (c.live_) {
        DisableComponent(c);
    }
}

void Engine::ObjectActivated(GameObject& o) {
    // The size and the active flag are read on each turn, since a callback may add components or
    // deactivate the object, which ends the walk.
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) WakeComponent(*o.components_[i]);
}

void Engine::ObjectDeactivated(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // Routines end when the object is deactivated, not when only the component is disabled:
        // SetComponentEnabled leaves them running.
        StopRoutines(c);
        if (c.live_) DisableComponent(c);
    }
}

void Engine::ListForUpdate(Component& c) {
    // updateSlot_ tells where the component is: kNotListed for nowhere, kPending for
    // pendingUpdates_, and zero or more for its index in updates_. This test keeps it from being
    // listed, and so updated, twice.
    if (c.updateSlot_ != Component::kNotListed) return;
    c.updateSlot_ = Component::kPending;
    pendingUpdates_.push_back(&c);
}

void Engine::Unlist(Component& c) {
    if (c.updateSlot_ == Component::kPending) {
        auto it = std::find(pendingUpdates_.begin(), pendingUpdates_.end(), &c);
        if (it != pendingUpdates_.end()) pendingUpdates_.erase(it);
    } else if (c.updateSlot_ >= 0) {
        // RunUpdates may be walking this list, so the slot is emptied instead of erased. Erasing
        // would shift later entries and make their stored indexes wrong.
        updates_[static_cast<size_t>(c.updateSlot_)] = nullptr;
        updateDirty_ = true;
    }
    c.updateSlot_ = Component::kNotListed;
}

// ---- destroying -----------------------------------------------------------------

void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->engine_ != this) return;
    // Handles let the entry outlive its target: if that is gone by the due time, RunDestroys finds
    // null and does nothing. A negative delay counts as zero. With scaled time at 5 s, a delay of
    // 2 makes the entry due at 7 s, so it waits longer while scaled time is slowed.
    destroys_.push_back({object, {}, Time::ScaledMicros() + SecondsToMicros(std::max(0.0f, delaySeconds))});
}

void Engine::Destroy(Component* component, float delaySeconds) {
    if (!component || component->GetEngine() != this) return;
    destroys_.push_back({{}, component, Time::ScaledMicros() + SecondsToMicros(std::max(0.0f, delaySeconds))});
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object || object->engine_ != this) return;
    if (IsBusy()) {
        Log::Warning("DestroyImmediate of \"" + object->name_ + "\" during a frame or a tree walk: destroyed at the end of the frame");
        Destroy(object);
        return;
    }
    DestroyNow(*object);
}

void Engine::DestroyImmediate(Component* component) {
    if (!component || component->GetEngine() != this) return;
    if (IsBusy()) {
        Log::Warning("DestroyImmediate of a " + component->TypeName() + " during a frame or a tree walk: destroyed at the end of the frame");
        Destroy(component);
        return;
    }
    DestroyNow(*component);
}

void Engine::DisableTree(GameObject& o) {
    if (o.activeInHierarchy_) {
        // Cleared before the callbacks, so that a component enabled from an OnDisable does not
        // wake again on this object.
        o.activeInHierarchy_ = false;
        ObjectDeactivated(o);
    }
    for (size_t i = 0; i < o.children_.size(); ++i) DisableTree(*o.children_[i]);
}

void Engine::DestroyTree(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // From here on the engine refuses to wake or enable the component or to start a routine on
        // it, even from its own OnDestroy.
        c.destroying_ = true;
        StopRoutines(c);
        Unlist(c);
        if (c.awake_) c.OnDestroy();
    }
    for (size_t i = 0; i < o.children_.size(); ++i) DestroyTree(*o.children_[i]);
}

void Engine::DestroyNow(GameObject& object) {
    if (object.destroying_) return;
    {
        BusyScope busy(*this);
        DisableTree(object);
        // Marked only now: OnDisable above still saw a living object.
        std::vector<GameObject*> stack{&object};
        // The whole subtree is marked before the first OnDestroy runs, so a callback that reaches
        // a relative finds it already marked, and a nested DestroyNow on it returns at once.
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->destroying_ = true;
            for (auto& child : o->children_) stack.push_back(child.get());
        }
        DestroyTree(object);
    }
    auto* list = object.SiblingList();
    // Callbacks may have changed the sibling list, so the object is looked up by address now
    // instead of by a position remembered earlier.
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list->end()) list->erase(it);  // frees the subtree
}

void Engine::DestroyNow(Component& c) {
    if (c.destroying_) return;
    {
        BusyScope busy(*this);
        StopRoutines(c);
        if (c.live_) DisableComponent(c);
        // Marked after OnDisable, as with whole objects, but before OnDestroy, where a second
        // destroy has to be ignored.
        c.destroying_ = true;
        Unlist(c);
        if (c.awake_) c.OnDestroy();
    }
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

// ---- scenes --------------------------------------------------------------------

void Engine::LoadScene(std::string name) {
    // The template is loaded before anything is torn down, so a wrong name leaves the current
    // scene and an earlier request untouched.
    auto scene = Resources::LoadTemplate("Scenes/" + name);
    if (!scene) {
        Log::Error("LoadScene: no scene \"" + name + "\" under " + Resources::Root() + "/Scenes");
        return;
    }
    LoadScene(std::move(scene), std::move(name));
}

void Engine::LoadScene(std::shared_ptr<const Template> scene, std::string name) {
    if (!scene) return;
    // There is one pending slot: a second request before the change replaces the first.
    pendingScene_ = std::move(scene);
    pendingSceneName_ = std::move(name);
    if (!inFrame_ && busy_ == 0) ApplySceneChange();
}

void Engine::ApplySceneChange() {
    if (!pendingScene_) return;
    std::shared_ptr<const Template> scene = std::move(pendingScene_);
    pendingScene_.reset();
    // Handles are collected first because destroying a root changes roots_, and its callbacks may
    // remove or add others.
    std::vector<Handle<GameObject>> leaving;
    for (const auto& root : roots_) {
        if (!root->kept_) leaving.emplace_back(root.get());
    }
    for (auto& h : leaving) {
        if (GameObject* o = h.Get()) DestroyNow(*o);
    }
    sceneName_ = pendingSceneName_;
    if (scene->Root().ComponentCount() > 0) {
        Log::Warning("Scene \"" + sceneName_ + "\": components of the top node are not used (the top node only holds the roots)");
    }
    // Every root is cloned and its references fixed before anything wakes.
    CloneMap map;
    std::vector<std::unique_ptr<GameObject>> clones;
    for (const auto& child : scene->Root().children_) clones.push_back(Clone(*child, map));
    // All roots share one map, so a reference from one root of the scene to another ends up at the
    // clone, not at the template.
    CloneFixer fixer(map, *this);
    BusyScope busy(*this);
    for (auto& clone : clones) {
        clone->parent_ = nullptr;
        roots_.push_back(std::move(clone));
    }
    // `clones` keeps its size after its pointers were moved out. With two kept roots and three
    // clones, roots_ holds five entries and the new ones start at index 2.
    size_t first = roots_.size() - clones.size();
    // The clones are already in roots_, so absolute paths can find them. Find tries roots in
    // order, so a kept root with the same path wins.
    for (size_t i = first; i < roots_.size(); ++i) FixRefs(*roots_[i], fixer);
    std::vector<Handle<GameObject>> arrived;
    for (size_t i = first; i < roots_.size(); ++i) arrived.emplace_back(roots_[i].get());
    // Handles stand in for indexes here, since activation can run code that adds or moves roots. A
    // LoadScene from that code stays pending, as the engine is busy.
    for (auto& h : arrived) {
        if (GameObject* o = h.Get()) o->RefreshActive(true);
    }
}

// ---- routines ------------------------------------------------------------------

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.IsValid()) return 0;
    if (!owner.owner_->activeInHierarchy_ || owner.destroying_) {
        Log::Error("StartRoutine: \"" + owner.owner_->name_ + "\" is not active; the routine does not run");
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = &owner;
    entry->routine = std::move(routine);
    // Marks this frame as used, so RunRoutines does not resume the routine a second time in the
    // frame it started.
    entry->lastFrame = Time::FrameCount();
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    ++owner.routineCount_;
    RoutineId id = e.id;
    // The entry lives on the heap, so `e` stays valid if the routine starts others and routines_
    // grows. The routine may already have finished on return; its id is then valid but no longer
    // running.
    Resume(e);
    return id;
}

void Engine::Resume(RoutineEntry& e) {
    // A routine may be waiting on a child, which may have its own child; the innermost one is
    // where execution stopped, so that one is resumed.
    auto h = e.routine.GetHandle();
    while (h.promise().child) h = h.promise().child;
    h.promise().wait = {};
    {
        BusyScope busy(*this);
        // While this is set, EndRoutine only marks the entry dead: a coroutine's frame must not be
        // destroyed while its body is executing. The check after the resume then releases it.
        e.running = true;
        h.resume();
        e.running = false;
    }
    if (e.dead || e.routine.IsDone()) EndRoutine(e);
}

void Engine::EndRoutine(RoutineEntry& e) {
    // This can run twice for a routine that stops itself, once from inside and once from Resume.
    // Clearing the owner keeps routineCount_ from being lowered twice.
    if (e.owner) --e.owner->routineCount_;
    e.owner = nullptr;
    e.dead = true;
    if (!e.running) e.routine.Release();
}

void Engine::StopRoutine(Component& owner, RoutineId id) {
    for (auto& e : routines_) {
        if (e->id == id && e->owner == &owner && !e->dead) EndRoutine(*e);
    }
}

void Engine::StopRoutines(Component& owner) {
    // The count spares most deactivations a search through the routines of every component.
    if (owner.routineCount_ == 0) return;
    for (auto& e : routines_) {
        if (e->owner == &owner && !e->dead) EndRoutine(*e);
    }
}

bool Engine::IsRoutineRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& e) { return e->id == id && !e->dead; });
}

size_t Engine::RoutineCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& e) { return !e->dead; }));
}

void Engine::RunRoutines() {
    const int64_t frame = Time::FrameCount();
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        // Routines started during this walk are appended and reached by the index loop, but their
        // lastFrame is already this frame, so they wait for the next one.
        if (e.dead || e.lastFrame == frame) continue;
        auto h = e.routine.GetHandle();
        while (h.promise().child) h = h.promise().child;
        const RoutineWait& w = h.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::NextFrame: ready = true; break;
            // Scaled and real waits differ only in the clock they compare. A wait until 1,500,000
            // microseconds is not ready at 1,490,000 and is resumed in the first frame at or past
            // the mark.
            case RoutineWait::Kind::ScaledUntil: ready = Time::ScaledMicros() >= w.untilMicros; break;
            case RoutineWait::Kind::RealUntil: ready = Time::UnscaledMicros() >= w.untilMicros; break;
            case RoutineWait::Kind::Until: ready = !w.predicate || w.predicate(); break;
        }
        if (!ready || e.dead) continue;  // a predicate may stop routines
        e.lastFrame = frame;
        Resume(e);
    }
    // Dead entries are erased only here, after the walk, because routines may be stopped while the
    // loop holds a reference to an entry.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& e) { return e->dead; }),
                    routines_.end());
}

// ---- the frame ------------------------------------------------------------------

HookId Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    HookId id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveHook(HookId id) {
    // The hook is emptied first, as RunHooks may be walking the list; during a frame, the erase is
    // left to the end of Step.
    for (auto& h : hooks_) {
        if (h.id == id) h.run = nullptr;
    }
    if (!inFrame_) {
        hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.run; }), hooks_.end());
    }
}

void Engine::RunHooks(FramePhase phase) {
    // The size is read on each turn, so a hook added for the phase now running is still called in
    // this walk.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].run) continue;
        auto run = hooks_[i].run;  // the list may grow while it runs
        run();
    }
}

void Engine::RunStarts() {
    // Starts may enable more components; those start in this phase too.
    for (int pass = 0; pass < 64 && !toStart_.empty(); ++pass) {
        std::vector<Handle<Component>> batch;
        // Taking the whole queue leaves toStart_ free to collect what these Starts enable. After
        // 64 passes the rest waits for the next frame, so components that keep enabling others
        // cannot hang this one.
        batch.swap(toStart_);
        for (auto& h : batch) {
            Component* c = h.Get();
            if (!c || !c->live_ || c->started_ || c->destroying_) continue;
            c->started_ = true;
            c->Start();
            // Start may have disabled its own component. One still live is merged by RunUpdates,
            // so its first Update comes in the same frame.
            if (c->live_) ListForUpdate(*c);
        }
    }
}

void Engine::RunUpdates() {
    if (updateDirty_ || !pendingUpdates_.empty()) {
        // Emptied slots go, newcomers join, and the sort settles the order. For example,
        // priorities 0, -10 and 0 with orders 5, 9 and 2 run as -10 first, then order 2, then
        // order 5. The slots are then renumbered, since Unlist relies on them.
        updates_.erase(std::remove(updates_.begin(), updates_.end(), nullptr), updates_.end());
        updates_.insert(updates_.end(), pendingUpdates_.begin(), pendingUpdates_.end());
        pendingUpdates_.clear();
        std::sort(updates_.begin(), updates_.end(), [](const Component* a, const Component* b) {
            return a->priority_ != b->priority_ ? a->priority_ < b->priority_ : a->order_ < b->order_;
        });
        for (size_t i = 0; i < updates_.size(); ++i) updates_[i]->updateSlot_ = static_cast<int>(i);
        updateDirty_ = false;
    }
    // Components leaving during the walk leave a null behind; newcomers wait for the next frame.
    for (size_t i = 0; i < updates_.size(); ++i) {
        if (Component* c = updates_[i]) c->Update();
    }
}

void Engine::RunDestroys() {
    for (int pass = 0; pass < 64 && !destroys_.empty(); ++pass) {
        const int64_t now = Time::ScaledMicros();
        std::vector<PendingDestroy> due;
        // Entries not yet due move to the front and due ones to the back, both in the order they
        // were queued. The due ones are taken out before any callback runs, because OnDestroy may
        // add to destroys_; those with no delay are handled in the next pass.
        auto split = std::stable_partition(destroys_.begin(), destroys_.end(),
                                           [&](const PendingDestroy& d) { return d.dueMicros > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(destroys_.end()));
        destroys_.erase(split, destroys_.end());
        if (due.empty()) break;
        for (auto& d : due) {
            if (GameObject* o = d.object.Get()) {
                DestroyNow(*o);
            } else if (Component* c = d.component.Get()) {
                DestroyNow(*c);
            }
        }
    }
}

void Engine::Step() {
    Time::BeginFrame();
    inFrame_ = true;
    ++busy_;
    RunHooks(FramePhase::Input);
    // While paused, scaled work such as queued destroys and a pending scene change also waits,
    // because those phases are inside this branch.
    if (!paused_ || Application::RunInBackground()) {
        RunHooks(FramePhase::PreUpdate);
        RunStarts();
        RunUpdates();
        RunRoutines();
        RunHooks(FramePhase::PostUpdate);
        --busy_;  // destroys and the scene change are this frame's own, safe points
        RunDestroys();
        RunHooks(FramePhase::Render);
        // inFrame_ is still set, so a scene requested by an OnDestroy or a Render hook was stored
        // and is applied here.
        ApplySceneChange();
        ++busy_;
    }
    --busy_;
    inFrame_ = false;
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.run; }), hooks_.end());
}

void Engine::Run() {
    int64_t next = clock_->NowMicros();
    while (!quitRequested_ && !Application::QuitRequested()) {
        Step();
        // Frame pacing: the target rate when vsync is off; otherwise vsync paces the
        // frames, with 240 per second as a ceiling where it is not honoured. While
        // paused without running in the background, ten frames a second keep the
        // window's events flowing.
        int rate = Application::TargetFrameRate();
        if (paused_ && !Application::RunInBackground()) {
            rate = 10;
        } else if (Application::VSyncCount() > 0 || rate <= 0) {
            rate = 240;
        }
        // Advancing from the previous target, not from the current time, evens out small delays:
        // at 60 frames per second each step is 16,666 microseconds.
        next += 1000000 / rate;
        int64_t now = clock_->NowMicros();
        // After a frame that ran too long, the schedule restarts from now instead of rushing
        // through several frames to catch up.
        if (next < now) next = now;
        clock_->SleepUntil(next);
    }
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // Keeps objects alive during the callbacks, since DestroyImmediate is queued while busy. The
    // roots are walked through handles because a callback may change roots_.
    BusyScope busy(*this);
    std::vector<Handle<GameObject>> roots;
    for (const auto& r : roots_) roots.emplace_back(r.get());
    for (auto& h : roots) {
        if (GameObject* o = h.Get()) NotifyPause(*o, paused);
    }
}

void Engine::NotifyPause(GameObject& o, bool paused) {
    if (!o.activeInHierarchy_) return;
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.live_) c.OnApplicationPause(paused);
    }
    for (size_t i = 0; i < o.children_.size(); ++i) NotifyPause(*o.children_[i], paused);
}

}  // namespace wf
