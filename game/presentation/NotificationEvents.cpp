/*
 * Each action makes a single call on its notification and reports success at once, without waiting
 * for a phrase.
 */
#include "game/presentation/NotificationEvents.h"

namespace MainGame::Events {

bool AddNotificationPhrase::TryInvoke() {
    _notification->AddPhrase(_phrase);
    return true;
}

bool StartNotification::TryInvoke() {
    _notification->PlayNotification();
    return true;
}

bool StopNotification::TryInvoke() {
    _notification->Stop();
    return true;
}

}  // namespace MainGame::Events
