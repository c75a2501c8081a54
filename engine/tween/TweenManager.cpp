/*
 * Moves tweens from pending_, where Adopt puts them, to active_ at the start of the next Update,
 * which steps them and then sweeps out the finished ones. The two lists own the tweens, while
 * byTarget_ holds raw pointers to them, so a tween must leave the index before it is freed or
 * handed to a sequence. Killing or completing a tween here takes nothing out of the lists, so
 * lookups have to ask IsActive as well.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace wf {

namespace {
// Engines by address; the manager itself is owned by the engine's hook, so it dies with the engine.
std::unordered_map<const Engine*, std::weak_ptr<TweenManager>>& Managers() {
    static std::unordered_map<const Engine*, std::weak_ptr<TweenManager>> managers;
    return managers;
}
}  // namespace

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::For(Engine& engine) {
    std::weak_ptr<TweenManager>& slot = Managers()[&engine];
    // An expired slot, as a destroyed engine leaves behind at a reused address, is filled anew
    // below. A bare reference can be returned because the hook's lambda holds the owning pointer.
    if (auto existing = slot.lock()) return *existing;
    auto manager = std::make_shared<TweenManager>();
    slot = manager;
    engine.AddHook(FramePhase::PostUpdate, [manager] { manager->Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    return *manager;
}

TweenManager& TweenManager::Current() {
    if (Engine* engine = Engine::Current()) return For(*engine);
    static TweenManager idle;
    Log::Error("Tween made without an engine: it will not run");
    return idle;
}

void TweenManager::Adopt(std::unique_ptr<Tween> tween) {
    tween->manager_ = this;
    tween->id_ = nextId_++;
    tween->nested_ = false;
    Index(*tween);
    pending_.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenManager::Release(Tween& tween) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& t) { return t.get() == &tween; });
    // Being in pending_ is not enough: the tween may have been stepped or ended by a direct call
    // since it was made.
    if (it == pending_.end() || tween.begun_ || tween.time_ > 0 || !tween.IsActive()) {
        Log::Error("Sequence: only a tween made this frame and not yet started can join a sequence");
        return nullptr;
    }
    std::unique_ptr<Tween> out = std::move(*it);
    pending_.erase(it);
    Unindex(*out);
    out->nested_ = true;
    return out;
}

void TweenManager::Index(Tween& tween) {
    if (tween.targetKey_) byTarget_[tween.targetKey_].push_back(&tween);
}

void TweenManager::Unindex(Tween& tween) {
    // Uses the stored key rather than target_, so the entry is found under the address it was
    // filed with, even if the object has gone since.
    if (!tween.targetKey_) return;
    auto it = byTarget_.find(tween.targetKey_);
    if (it == byTarget_.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), &tween), list.end());
    if (list.empty()) byTarget_.erase(it);
}

void TweenManager::Reindex(Tween& tween, Handle<Object> target) {
    // Must run while targetKey_ still holds the old address, or the old entry would stay behind.
    Unindex(tween);
    tween.target_ = target;
    tween.targetKey_ = target.Get();
    Index(tween);
}

// Returns a copy, so callers can run callbacks that change byTarget_ while they loop.
std::vector<Tween*> TweenManager::TweensOf(const Object* target) const {
    std::vector<Tween*> out;
    if (!target) return out;
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return out;
    // An address may be reused by a new object before the dead one's tweens are freed.
    for (Tween* t : it->second) {
        if (t->IsActive() && t->target_.Get() == target) out.push_back(t);
    }
    return out;
}

void TweenManager::Update(float scaledSeconds, float unscaledSeconds) {
    // A callback that calls Update again would otherwise step tweens twice in one frame and sweep
    // the list being walked.
    if (updating_) return;
    updating_ = true;
    for (auto& t : pending_) active_.push_back(std::move(t));
    pending_.clear();
    // Tweens made below go to pending_, so active_ keeps its size and order here.
    for (size_t i = 0; i < active_.size(); ++i) {
        Tween& t = *active_[i];
        if (t.IsDone()) continue;
        // Step is given the time to reach, not the time passed: a tween at 0.5 s, in a 0.02 s
        // frame at half speed, goes to 0.51, or to 0.52 when unscaled_ is set.
        t.Step(t.time_ + (t.unscaled_ ? unscaledSeconds : scaledSeconds), false);
    }
    Sweep();
    updating_ = false;
}

void TweenManager::Sweep() {
    auto finished = [](const std::unique_ptr<Tween>& t) { return t->IsDone(); };
    if (std::none_of(active_.begin(), active_.end(), finished)) return;
    // Done before the erase, because afterwards byTarget_ would point at freed tweens.
    for (auto& t : active_) {
        if (finished(t)) Unindex(*t);
    }
    // In order, so that of two tweens on one value the later made still applies last.
    active_.erase(std::remove_if(active_.begin(), active_.end(), finished), active_.end());
}

int TweenManager::CompleteAll(const Object* target) {
    int count = 0;
    for (Tween* t : TweensOf(target)) {
        // An earlier callback may have finished it already.
        if (!t->IsActive()) continue;
        t->Complete();
        ++count;
    }
    return count;
}

int TweenManager::Kill(const Object* target) {
    std::vector<Tween*> tweens = TweensOf(target);
    for (Tween* t : tweens) t->Kill();
    // TweensOf lists active tweens only, so its size is the number stopped.
    return static_cast<int>(tweens.size());
}

void TweenManager::KillAll() {
    for (auto& t : active_) t->Kill();
    for (auto& t : pending_) t->Kill();
}

bool TweenManager::Kill(TweenId id) {
    for (auto* list : {&active_, &pending_}) {
        for (auto& t : *list) {
            // A finished tween stays listed until the sweep, so a matching id alone does not mean
            // there is something to stop.
            if (t->id_ == id && t->IsActive()) {
                t->Kill();
                return true;
            }
        }
    }
    return false;
}

bool TweenManager::IsActive(TweenId id) const {
    for (const auto* list : {&active_, &pending_}) {
        for (const auto& t : *list) {
            if (t->id_ == id) return t->IsActive();
        }
    }
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (const auto* list : {&active_, &pending_}) {
        for (const auto& t : *list) count += t->IsActive() ? 1 : 0;
    }
    return count;
}

size_t TweenManager::ActiveCount(const Object* target) const { return TweensOf(target).size(); }

}  // namespace wf
