/*
 * Connects an action to a disposable's OnDisposed and holds that connection until Unsubscribe
 * resets it.
 */
#include "game/interaction/EnvironmentDisposableSubscribtion.h"

#include <utility>

namespace Extensions::Event {

EnvironmentDisposableSubscribtion::EnvironmentDisposableSubscribtion(
    MainGame::Interaction::IEnvironmentDisposable& disposable, std::function<void()> action)
    : _action(std::move(action)) {
    // The handler captures this, so the object must stay at its address while connected.
    _subscription = disposable.OnDisposed().Connect([this] { _action(); });
}

void EnvironmentDisposableSubscribtion::Unsubscribe() {
    _subscription.Reset();
}

}  // namespace Extensions::Event
