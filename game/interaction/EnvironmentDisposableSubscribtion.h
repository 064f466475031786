/*
 * Keeps an action together with its connection, so an owner can end it through ISubscription.
 */
#pragma once
// A subscription to a one-shot object's OnDisposed (see game/core/Subscriptions.h).

#include <functional>

#include "engine/core/Event.h"
#include "game/core/Subscriptions.h"
#include "game/interaction/IEnvironmentDisposable.h"

namespace Extensions::Event {

class EnvironmentDisposableSubscribtion final : public MainGame::Events::ISubscription {
public:
    EnvironmentDisposableSubscribtion(MainGame::Interaction::IEnvironmentDisposable& disposable,
                                      std::function<void()> action);
    void Unsubscribe() override;

private:
    std::function<void()> _action;
    // Declared after `_action` so that it is destroyed first, since the connected handler calls
    // `_action`.
    engine::Subscription _subscription;
};

}  // namespace Extensions::Event
