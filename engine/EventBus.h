// EventBus: publish/subscribe keyed by event name, on the main thread.
// A handler may subscribe or unsubscribe (itself or others) while an event is
// being dispatched: handlers added during a dispatch first hear the next event,
// handlers removed during a dispatch are not called again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

class EventBus;

// Scoped subscription: unsubscribes when destroyed or reset.
class Subscription {
public:
    Subscription() = default;
    Subscription(EventBus* bus, uint64_t id) : bus_(bus), id_(id) {}
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Reset();
    bool Active() const { return bus_ != nullptr; }

private:
    EventBus* bus_ = nullptr;
    uint64_t id_ = 0;
};

class EventBus {
public:
    using Handler = std::function<void(std::string_view name)>;

    // The game's one bus.
    static EventBus& Shared();

    // Hears only events named `name`.
    [[nodiscard]] Subscription Subscribe(std::string name, Handler handler);
    // Hears every event; the handler filters by name.
    [[nodiscard]] Subscription SubscribeAll(Handler handler);
    void Publish(std::string_view name);

    size_t HandlerCount() const;
    void Unsubscribe(uint64_t id);

private:
    struct Entry {
        uint64_t id;
        bool all;
        std::string name;
        Handler handler;
        bool alive;
    };
    void Compact();

    std::vector<Entry> entries_;
    uint64_t next_id_ = 1;
    int depth_ = 0;
};

}  // namespace wf
