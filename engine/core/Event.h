#pragma once
// A multicast callback. Subscribe returns a token; Unsubscribe takes it back. Invoke calls the handlers that
// were subscribed when it began, in subscription order: a handler added or removed by another handler does not
// change that invoke. The list is copy-on-write, so an invoke allocates nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct EventToken {
    std::uint64_t id = 0;
    [[nodiscard]] explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) {
        auto next = std::make_shared<List>(_handlers ? *_handlers : List{});
        const EventToken token{NextId()};
        next->push_back({token.id, std::make_shared<const Handler>(std::move(handler))});
        _handlers = std::move(next);
        return token;
    }

    // Removing an unknown or already removed token does nothing.
    void Unsubscribe(EventToken token) {
        if (!_handlers || !token) return;
        auto next = std::make_shared<List>(*_handlers);
        std::erase_if(*next, [&](const Entry& e) { return e.id == token.id; });
        _handlers = next->empty() ? nullptr : std::move(next);
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = _handlers;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) (*entry.handler)(args...);
    }

    void Clear() { _handlers.reset(); }
    [[nodiscard]] std::size_t Count() const { return _handlers ? _handlers->size() : 0; }
    [[nodiscard]] bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;

    static std::uint64_t NextId() {
        static std::uint64_t next = 0;
        return ++next;
    }

    std::shared_ptr<const List> _handlers;
};

}  // namespace engine
