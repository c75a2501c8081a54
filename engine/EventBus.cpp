/*
 * Handlers sit in one vector in subscription order, and publishing calls the matching ones
 * synchronously. Removal marks an entry dead first and erases it once no dispatch is running,
 * which a depth counter tells.
 */
#include "engine/EventBus.h"

#include <algorithm>

namespace wf {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Gives up the subscription held so far; overwriting the id first would leave the old
        // handler registered.
        Reset();
        bus_ = other.bus_;
        id_ = other.id_;
        // Leaves one owner, so the moved-from object's destructor does not unsubscribe the id.
        other.bus_ = nullptr;
    }
    return *this;
}

void Subscription::Reset() {
    if (bus_) bus_->Unsubscribe(id_);
    bus_ = nullptr;
}

EventBus& EventBus::Shared() {
    static EventBus bus;
    return bus;
}

Subscription EventBus::Subscribe(std::string name, Handler handler) {
    uint64_t id = next_id_++;
    entries_.push_back({id, false, std::move(name), std::move(handler), true});
    return Subscription(this, id);
}

Subscription EventBus::SubscribeAll(Handler handler) {
    uint64_t id = next_id_++;
    entries_.push_back({id, true, {}, std::move(handler), true});
    return Subscription(this, id);
}

void EventBus::Publish(std::string_view name) {
    ++depth_;
    // Only the handlers present when the event started hear it; indexes stay
    // valid because removal during a dispatch only marks entries dead.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].alive) continue;
        if (!entries_[i].all && entries_[i].name != name) continue;
        Handler handler = entries_[i].handler;  // the entry may move if a handler subscribes
        handler(name);
    }
    --depth_;
    // When a handler publishes, depth goes 1, 2, 1: the inner call erases nothing, so the outer
    // loop's indexes still hold.
    if (depth_ == 0) Compact();
}

void EventBus::Unsubscribe(uint64_t id) {
    for (auto& e : entries_) {
        if (e.id == id) e.alive = false;
    }
    if (depth_ == 0) Compact();
}

// Dead entries may still be stored during a dispatch, so the vector's size would count too many.
size_t EventBus::HandlerCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

void EventBus::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
                   entries_.end());
}

}  // namespace wf
