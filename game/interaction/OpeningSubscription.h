#pragma once
// A subscription to a passage's OnOpening and OnClosed (see game/core/Subscriptions.h).

#include <functional>

#include "engine/core/Event.h"
#include "game/core/Subscriptions.h"
#include "game/interaction/IOpening.h"

namespace Extensions::Event {

class OpeningSubscription final : public MainGame::Events::ISubscription {
public:
    OpeningSubscription(MainGame::Interaction::IOpening& opening, std::function<void()> opened,
                        std::function<void()> closed);
    // The handlers point at this object: it stays where it was made.
    OpeningSubscription(const OpeningSubscription&) = delete;
    OpeningSubscription& operator=(const OpeningSubscription&) = delete;

    void Unsubscribe() override;

private:
    std::function<void()> _opened;
    std::function<void()> _closed;
    engine::Subscription _onOpening;
    engine::Subscription _onClosed;
};

}  // namespace Extensions::Event
