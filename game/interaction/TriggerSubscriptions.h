#pragma once
// A subscription to a typed trigger's OnEnter and OnExit (see game/core/Subscriptions.h).

#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "game/core/Subscriptions.h"
#include "game/interaction/ComponentTrigger.h"

namespace Extensions::Event {

template <class T>
class TriggerSubscriptions final : public MainGame::Events::ISubscription {
public:
    TriggerSubscriptions(MainGame::Environment::ComponentTrigger<T>& trigger, std::function<void(T&)> enter,
                         std::function<void(T&)> exit)
        : _enter(std::move(enter)), _exit(std::move(exit)) {
        _onEnter = trigger.OnEnter.Connect([this](T& component) { _enter(component); });
        _onExit = trigger.OnExit.Connect([this](T& component) { _exit(component); });
    }
    // The handlers point at this object: it stays where it was made.
    TriggerSubscriptions(const TriggerSubscriptions&) = delete;
    TriggerSubscriptions& operator=(const TriggerSubscriptions&) = delete;

    void Unsubscribe() override {
        _onEnter.Reset();
        _onExit.Reset();
    }

private:
    std::function<void(T&)> _enter;
    std::function<void(T&)> _exit;
    // The handles hold the trigger weakly: a trigger destroyed first leaves them harmless.
    engine::Subscription _onEnter;
    engine::Subscription _onExit;
};

}  // namespace Extensions::Event
