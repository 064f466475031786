/*
 * Forwards an opening's two events to stored handlers until unsubscribed.
 */
#include "game/interaction/OpeningSubscription.h"

#include <utility>

namespace Extensions::Event {

OpeningSubscription::OpeningSubscription(MainGame::Interaction::IOpening& opening,
                                         std::function<void()> opened, std::function<void()> closed)
    : _opened(std::move(opened)), _closed(std::move(closed)) {
    // The lambda calls through the member, so both handlers are moved into place before either
    // event is connected.
    _onOpening = opening.OnOpening().Connect([this] { _opened(); });
    _onClosed = opening.OnClosed().Connect([this] { _closed(); });
}

void OpeningSubscription::Unsubscribe() {
    _onOpening.Reset();
    _onClosed.Reset();
}

}  // namespace Extensions::Event
