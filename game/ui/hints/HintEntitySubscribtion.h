#pragma once
// A subscription to a hint entity's OnComplete (see game/core/Subscriptions.h).

#include <functional>

#include "engine/core/Event.h"
#include "game/core/Subscriptions.h"
#include "game/ui/hints/IHintEntity.h"

namespace Extensions::Event {

class HintEntitySubscribtion final : public MainGame::Events::ISubscription {
public:
    // `entity` must outlive the subscription or be unsubscribed before it goes.
    HintEntitySubscribtion(MainGame::Hints::IHintEntity& entity,
                           std::function<void(MainGame::Interaction::IInteractable&)> action)
        : _entity(entity), _action(std::move(action)) {
        _token = _entity.OnComplete().Subscribe([this](MainGame::Interaction::IInteractable& x) { _action(x); });
    }
    void Unsubscribe() override { _entity.OnComplete().Unsubscribe(_token); }

private:
    MainGame::Hints::IHintEntity& _entity;
    std::function<void(MainGame::Interaction::IInteractable&)> _action;
    engine::EventToken _token;
};

}  // namespace Extensions::Event
