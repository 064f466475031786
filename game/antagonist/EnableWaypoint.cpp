/*
 * Applies the stored flag to the way point and reports success.
 */
#include "game/antagonist/EnableWaypoint.h"

namespace MainGame::Events {

bool EnableWaypoint::TryInvoke() {
    _wayPoint->SetActive(_active);
    return true;
}

}  // namespace MainGame::Events
