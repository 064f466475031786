#include "game/interaction/EnvironmentDisposableSubscribtion.h"

#include <utility>

namespace Extensions::Event {

EnvironmentDisposableSubscribtion::EnvironmentDisposableSubscribtion(
    MainGame::Interaction::IEnvironmentDisposable& disposable, std::function<void()> action)
    : _disposable(disposable), _action(std::move(action)) {
    _token = _disposable.OnDisposed().Subscribe([this] { _action(); });
}

void EnvironmentDisposableSubscribtion::Unsubscribe() { _disposable.OnDisposed().Unsubscribe(_token); }

}  // namespace Extensions::Event
