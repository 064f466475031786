/*
 * Wraps a hint entity's completion event as an ISubscription, so the handler can keep it in a
 * common list and end it through Unsubscribe.
 */
#pragma once
// A subscription to a hint entity's OnComplete (see game/core/Subscriptions.h).

#include <functional>

#include "engine/core/Event.h"
#include "game/core/Subscriptions.h"
#include "game/ui/hints/IHintEntity.h"

namespace Extensions::Event {

class HintEntitySubscribtion final : public MainGame::Events::ISubscription {
public:
    HintEntitySubscribtion(MainGame::Hints::IHintEntity& entity,
                           std::function<void(MainGame::Interaction::IInteractable&)> action)
        : _action(std::move(action)) {
        // The handler reaches _action through this, so the object must not move while subscribed.
        _subscription =
            entity.OnComplete().Connect([this](MainGame::Interaction::IInteractable& x) { _action(x); });
    }
    void Unsubscribe() override { _subscription.Reset(); }

private:
    std::function<void(MainGame::Interaction::IInteractable&)> _action;
    // Declared after _action, so it is destroyed first.
    engine::Subscription _subscription;
};

}  // namespace Extensions::Event
