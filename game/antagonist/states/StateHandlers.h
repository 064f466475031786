#pragma once
// The event handlers of one state object. An event raised before a state was disposed may still reach it
// (a dispatch calls the handlers subscribed when it began), so a handler runs only while its state is not
// disposed; and it keeps the machine's states alive while it runs, so a transition it starts does not free
// its own state under it.
//
//   _handlers.Add(body.OnPathComplete, [this] { PathComplete(); });
//   ...
//   void Dispose() { _handlers.Dispose(); ... }

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/antagonist/states/AntagonistStateMachine.h"

namespace MainGame::AntagonistBrain::States {

class StateHandlers {
public:
    explicit StateHandlers(AntagonistStateMachine& machine)
        : _machine(&machine), _disposed(std::make_shared<bool>(false)) {}
    ~StateHandlers() { Dispose(); }
    StateHandlers(const StateHandlers&) = delete;
    StateHandlers& operator=(const StateHandlers&) = delete;

    // Subscribes `handler` to `event` until Dispose.
    template <class... A, class F>
    void Add(engine::Event<A...>& event, F handler) {
        _subscriptions.push_back(event.Connect(
            [machine = _machine, disposed = _disposed, handler = std::move(handler)](A... args) {
                if (*disposed) return;
                const auto hold = machine->KeepStates();
                handler(args...);
            }));
    }

    // Unsubscribes every handler; deliveries of dispatches already running do nothing. Repeatable.
    void Dispose() {
        *_disposed = true;
        _subscriptions.clear();
    }
    [[nodiscard]] bool Disposed() const { return *_disposed; }

private:
    AntagonistStateMachine* _machine;
    std::shared_ptr<bool> _disposed;  // shared with the handlers, which may outlive this object
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::AntagonistBrain::States
