/*
 * Joins a pair of callbacks to a pool's get and return events for as long as the two connection
 * handles are held; Unsubscribe drops both handles and keeps the callbacks.
 */
#pragma once
// A subscription to a pool's OnGet and OnReturn (see game/core/Subscriptions.h).

#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "game/core/Subscriptions.h"
#include "game/core/spawn/SimplePooler.h"

namespace MainGame::Spawn {

template <class T>
class PoolSubscriptions final : public Events::ISubscription {
public:
    PoolSubscriptions(IPool<T>& pool, std::function<void(T&)> get, std::function<void(T&)> ret)
        : _get(std::move(get)), _return(std::move(ret)) {
        // Both handlers capture this, so the object has to stay at its address while they are
        // connected.
        _onGet = pool.OnGet.Connect([this](T& obj) { _get(obj); });
        _onReturn = pool.OnReturn.Connect([this](T& obj) { _return(obj); });
    }

    void Unsubscribe() override {
        _onGet.Reset();
        _onReturn.Reset();
    }

private:
    std::function<void(T&)> _get;
    std::function<void(T&)> _return;
    engine::Subscription _onGet;
    engine::Subscription _onReturn;
};

}  // namespace MainGame::Spawn
