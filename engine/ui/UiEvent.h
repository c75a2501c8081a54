// UiEvent: the listener list of a widget event (a button's click, a toggle's
// value change). Listeners run in the order added; adding or removing listeners
// from inside a listener is safe (the change counts from the next Invoke).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace wf {

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    uint64_t AddListener(Listener listener) {
        Own().push_back({nextId_, std::make_shared<Listener>(std::move(listener))});
        return nextId_++;
    }
    void RemoveListener(uint64_t id) {
        std::erase_if(Own(), [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { Own().clear(); }
    size_t ListenerCount() const { return listeners_ ? listeners_->size() : 0; }

    void Invoke(Args... args) const {
        if (!listeners_ || listeners_->empty()) return;
        // A snapshot, so listeners may change the list.
        std::vector<Entry> snapshot = *listeners_;
        for (const Entry& e : snapshot) (*e.run)(args...);
    }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Listener> run;
    };
    std::vector<Entry>& Own() {
        if (!listeners_) listeners_ = std::make_shared<std::vector<Entry>>();
        return *listeners_;
    }
    std::shared_ptr<std::vector<Entry>> listeners_;
    uint64_t nextId_ = 1;
};

}  // namespace wf
