#pragma once
// A multicast callback. Subscribe returns a token; Unsubscribe takes it back. Invoke calls the handlers that
// were subscribed when it began, in subscription order: a handler added or removed by another handler does
// not change that invoke. The list is copy-on-write, so an invoke allocates nothing.
//
// Connect subscribes and returns a Subscription: a move-only handle that unsubscribes when it is destroyed,
// reset or moved over. Owners hold handles instead of pairing Subscribe with a hand-written Unsubscribe, so a
// handler cannot outlive its owner. The handle refers to the event's handler list weakly: once the event is
// gone it does nothing, so the order in which an event's owner and a handle's owner die does not matter.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct EventToken {
    std::uint64_t id = 0;
    [[nodiscard]] explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

namespace detail {
// What a Subscription needs of an event without knowing its arguments.
class EventSource {
public:
    virtual ~EventSource() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventSource> source, EventToken token)
        : _source(std::move(source)), _token(token) {}
    Subscription(Subscription&& other) noexcept
        : _source(std::move(other._source)), _token(std::exchange(other._token, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _source = std::move(other._source);
            _token = std::exchange(other._token, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Unsubscribes now; a second call, or a call after the event died, does nothing.
    void Reset() noexcept {
        if (const auto source = _source.lock()) source->Remove(_token.id);
        _source.reset();
        _token = {};
    }

    // Whether the handle still owns a subscription (it may still be true after the event died).
    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(_token); }

private:
    std::weak_ptr<detail::EventSource> _source;
    EventToken _token;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) {
        if (!_state) _state = std::make_shared<State>();
        return _state->Add(std::move(handler));
    }

    [[nodiscard]] Subscription Connect(Handler handler) {
        const EventToken token = Subscribe(std::move(handler));
        return Subscription(std::weak_ptr<detail::EventSource>(_state), token);
    }

    // Removing an unknown or already removed token does nothing.
    void Unsubscribe(EventToken token) {
        if (_state && token) _state->Remove(token.id);
    }

    void Invoke(Args... args) const {
        if (!_state) return;
        std::shared_ptr<const List> snapshot = _state->handlers;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) (*entry.handler)(args...);
    }

    void Clear() {
        if (_state) _state->handlers.reset();
    }
    [[nodiscard]] std::size_t Count() const {
        return _state && _state->handlers ? _state->handlers->size() : 0;
    }
    [[nodiscard]] bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;

    // Shared so that handles can refer to it weakly; only the event owns it.
    struct State final : detail::EventSource {
        EventToken Add(Handler handler) {
            auto next = std::make_shared<List>(handlers ? *handlers : List{});
            const EventToken token{NextId()};
            next->push_back({token.id, std::make_shared<const Handler>(std::move(handler))});
            handlers = std::move(next);
            return token;
        }
        void Remove(std::uint64_t id) override {
            if (!handlers || id == 0) return;
            auto next = std::make_shared<List>(*handlers);
            std::erase_if(*next, [&](const Entry& e) { return e.id == id; });
            handlers = next->empty() ? nullptr : std::move(next);
        }
        std::shared_ptr<const List> handlers;
    };

    static std::uint64_t NextId() {
        static std::uint64_t next = 0;
        return ++next;
    }

    std::shared_ptr<State> _state;
};

}  // namespace engine
