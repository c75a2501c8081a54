/*
 * Connects a component to the engine of its owning object, which keeps the update lists and the
 * routines. Without an engine, SetEnabled only stores the flag for later, and the stop calls do
 * nothing. StartRoutine then logs an error and returns 0, an id that no routine gets.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace wf {

namespace {
uint64_t g_nextOrder = 1;
}

Component::Component() : order_(g_nextOrder++) {}
Component::~Component() = default;

Engine* Component::GetEngine() const { return owner_ ? owner_->GetEngine() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    if (Engine* e = GetEngine()) {
        e->SetComponentEnabled(*this, enabled);
    } else {
        enabled_ = enabled;
    }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetUpdatePriority(int priority) {
    if (priority_ == priority) return;
    priority_ = priority;
    // Only a listed or pending component needs the lists sorted again; an unlisted one is sorted
    // by its current priority when it is next listed.
    if (updateSlot_ != kNotListed) {
        if (Engine* e = GetEngine()) e->ComponentPriorityChanged();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    Engine* e = GetEngine();
    if (!e) {
        Log::Error("StartRoutine: the component is not on a live object; the routine does not run");
        return 0;
    }
    return e->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (Engine* e = GetEngine()) e->StopRoutine(*this, id);
}

void Component::StopAllRoutines() {
    if (Engine* e = GetEngine()) e->StopRoutines(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    Engine* e = GetEngine();
    return e && e->IsRoutineRunning(id);
}

}  // namespace wf
